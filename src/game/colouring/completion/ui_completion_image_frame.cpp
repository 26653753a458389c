/*
 * Prepares and plays the entrance of the picture's frame. Initialize sets the starting state,
 * slightly enlarged, transparent and inactive, and must come before Play, which shrinks and fades
 * in the frame together and then sends the gleam across.
 */
#include "game/colouring/completion/ui_completion_image_frame.h"

#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/placement.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cMaxHeight = 420;
constexpr float cStartScale = 1.05f;
constexpr Seconds cAppearDuration = 0.5s;
constexpr Seconds cGleamDuration = 1.8s;

}  // namespace

void UICompletionImageFrame::Initialize(float aspectRatio) {
    _refs.aspectRatioFitter.SetAspectRatio(aspectRatio);
    _refs.target.GetTransform().SetScale(cStartScale);
    _refs.canvasGroup.SetAlpha(0);
    _refs.target.SetActive(false);

    const float width = GetTransform().Size().x;
    // The height is never less than the width, so the 420 cap matters only for narrower rooms. A
    // width of 400 gives 420 at an aspect of 0.5, and 400 at an aspect of 2.
    WithHeight(*this, std::max(width, std::min(width / aspectRatio, cMaxHeight)));
}

void UICompletionImageFrame::Play() {
    _refs.target.SetActive(true);
    Sequence::Create(*this)
        .Chain(Tween::Scale(_refs.target.GetTransform(), 1, {cAppearDuration}))
        .Group(Tween::Alpha(_refs.canvasGroup, 1, {cAppearDuration}))
        .Chain(Tween::AnchoredPositionX(_refs.gleam.GetTransform(), _refs.gleamFinalPosition,
                                        {.duration = cGleamDuration, .startDelay = cAppearDuration}))
        .ChainCallback([this] { _refs.gleam.SetActive(false); });
}

}  // namespace Tindra

/*
 * Show and Hide may interrupt each other: each path that ends a fade early stops the tween first,
 * and both ways of hiding finish in OnCompleteHide.
 */
#include "game/critterhunt/meta/loading_overlay.h"

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr int cFrameCount = 12;
constexpr Seconds cSpinDuration{0.8};
constexpr Seconds cFadeDuration{0.4};

}  // namespace

void LoadingSpinnerBehaviour::OnUpdate() {
    constexpr Seconds cStep = cSpinDuration / cFrameCount;
    // A slow frame makes up for missed jumps: a step is about 0.067 s, so 0.15 s turns the spinner
    // by 60 degrees and keeps the rest.
    for (_dt += Seconds(Time::UnscaledDelta()); _dt > cStep; _dt -= cStep)
        GetTransform().SetRotation(GetTransform().Rotation() - 360.0f / cFrameCount);
}

void LoadingOverlay::Show() {
    // A fade left running would go on lowering the alpha and then switch the object off.
    _fade.Stop();
    _canvasGroup.SetAlpha(1);
    GetObject().SetActive(true);
    _loading.SetEnabled(true);
}

void LoadingOverlay::Hide() {
    if (!GetObject().IsActiveInHierarchy()) return HideImmediate();
    _fade = Tween::Alpha(_canvasGroup, 0, {cFadeDuration}).OnComplete(*this, [this] { OnCompleteHide(); });
}

void LoadingOverlay::HideImmediate() {
    _fade.Stop();
    OnCompleteHide();
}

void LoadingOverlay::OnCompleteHide() {
    GetObject().SetActive(false);
    _loading.SetEnabled(false);
}

}  // namespace Tindra

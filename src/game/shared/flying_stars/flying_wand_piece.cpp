/*
 * Plays two sequences in turn: the spark glides to its target while its group fades in, then it
 * grows while its image fades out. The two fades work on different alphas, and both are reset for
 * a reused spark, the image's in `OnSpawned` and the group's in `FlyAsync`.
 */
#include "game/shared/flying_stars/flying_wand_piece.h"

#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr Seconds cFlightDuration = 1s;
constexpr Seconds cFadeInDuration = 0.7s;
constexpr Seconds cDissolveDuration = 0.2s;
constexpr float cDissolvedScale = 1.6f;

}  // namespace

void FlyingWandPiece::OnSpawned() {
    _refs.image.SetColor(Color::White());
}

void FlyingWandPiece::FlyTo(Handle<Object>, Vec2 fromRectPosition, Vec2 targetRectPosition) {
    GetTransform().SetLocalPosition(fromRectPosition);
    Start(FlyAsync(targetRectPosition));
}

Task<> FlyingWandPiece::FlyAsync(Vec2 target) {
    _refs.content.SetScale(1);
    _refs.canvasGroup.SetAlpha(0);
    // The fade runs alongside the glide and ends after 0.7 of its 1 second, so the spark is fully
    // opaque for the last 0.3.
    co_await Sequence::Create(*this)
        .Chain(Tween::LocalPosition(GetTransform(), target, {cFlightDuration, Ease::InOutCubic}))
        .Group(Tween::Alpha(_refs.canvasGroup, 1, {cFadeInDuration, Ease::InCirc}))
        .Play();
    co_await Sequence::Create(*this)
        .Chain(Tween::Scale(_refs.content, cDissolvedScale, {cDissolveDuration, Ease::OutQuad}))
        .Group(Tween::Tint(_refs.image, Color::White().WithAlpha(0), {cDissolveDuration, Ease::OutSine}))
        .Play();
    Arrive();
}

}  // namespace Tindra

/*
 * Runs a flight as one coroutine of three steps: a short burst to a random point around the
 * origin, a curved flight in which the image fades, and a shrink to nothing. `FlyTo` stores the
 * receiver before it starts the coroutine, because `Arrive` notifies that receiver at the end.
 * Stars are reused, so each flight first restores the scale and alpha that the last one changed.
 */
#include "game/shared/flying_stars/flying_star.h"

#include <glm/trigonometric.hpp>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "platform/random.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr float cBurstRadius = 25;
constexpr Seconds cBurstDuration = 0.33s;
constexpr Seconds cFlightDuration = 1s;
// The curve's bulge along either axis, as a share of the distance.
constexpr float cMinOffset = 0.1f;
constexpr float cMaxOffset = 0.3f;
constexpr Seconds cEndAnimationDuration = 0.25s;
constexpr float cEndAnimationImmediateScale = 1.5f;
constexpr float cEndAnimationTargetScale = 0;

float Random(float min, float max) {
    return Platform::Get<Platform::IRandom>().Range(min, max);
}

Vec2 RandomControlPoint(Vec2 start, Vec2 end) {
    const float distance = glm::distance(start, end);
    const float offsetX = Random(distance * cMinOffset, distance * cMaxOffset);
    const float offsetY = Random(distance * cMinOffset, distance * cMaxOffset);
    // The control point lies beyond the target along x, so the star swings past it and back. From
    // (0, 0) to (100, 0) the side is -1, and offsets of 10 and 30 give (110, 30).
    const float side = start.x >= end.x ? 1 : -1;
    return {end.x - side * offsetX, start.y - side * offsetY};
}

}  // namespace

void FlyingStar::FlyTo(Handle<Object> receiver, Vec2 fromRectPosition, Vec2 targetRectPosition) {
    Construct(std::move(receiver));
    GetTransform().SetLocalPosition(fromRectPosition);
    Start(FlyAsync(targetRectPosition));
}

Task<> FlyingStar::FlyAsync(Vec2 target) {
    Transform& self = GetTransform();
    _refs.content.SetScale(1);
    _refs.image.SetAlpha(1);

    const Vec2 start = GetRandomPointOnCircleEdge(self.LocalPosition(), cBurstRadius);
    // `OutBack` carries the star a little past the point before it settles there.
    co_await Tween::LocalPosition(self, start, {cBurstDuration, Ease::OutBack}).Play();

    const Vec2 control = RandomControlPoint(start, target);
    co_await Tween::Progress(*this, {cFlightDuration, Ease::InOutSine}, [=, this](float progress) {
        _refs.image.SetAlpha(1 - progress);
        GetTransform().SetLocalPosition(GetBezierPoint(start, control, target, progress));
    }).Play();

    _refs.content.SetScale(cEndAnimationImmediateScale);
    co_await Tween::Scale(_refs.content, cEndAnimationTargetScale, {cEndAnimationDuration, Ease::InQuad})
        .Play();
    Arrive();
}

Vec2 FlyingStar::GetRandomPointOnCircleEdge(Vec2 origin, float radius) {
    const float angle = glm::radians(Random(0, 360));
    return origin + radius * Vec2(std::cos(angle), std::sin(angle));
}

Vec2 FlyingStar::GetBezierPoint(Vec2 start, Vec2 control, Vec2 end, float progress) {
    const float rest = 1 - progress;
    // The three weights add up to 1, so the curve starts exactly at `start` and ends exactly at
    // `end`. At a progress of 0.5 they are 0.25, 0.5 and 0.25.
    return rest * rest * start + 2 * progress * rest * control + progress * progress * end;
}

}  // namespace Tindra

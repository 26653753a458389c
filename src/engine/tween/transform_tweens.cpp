/*
 * Makes the tweens that move, size, turn and scale a `Transform`. Most hand a getter and a setter
 * to `Tween::Property`. The punch and the shakes share `Swing`, which adds a fading offset to the
 * value found at the first showing, and differ in the offset they give for each turning point.
 */
#include <cmath>
#include <optional>

#include "engine/tween/tween.h"

namespace Engine {
namespace {

void SetScale(Transform& target, Vec2 scale) {
    target.SetScale(scale);
}

// The setter reads the whole position again and replaces one coordinate, so tweens of X and Y can
// run on the same transform without undoing each other.
Tween AnchoredCoordinate(Transform& target, int axis, TweenRange<float> range, TweenSettings settings) {
    const auto get = [axis](const Transform& transform) { return transform.AnchoredPosition()[axis]; };
    const auto set = [axis](Transform& transform, float value) {
        Vec2 position = transform.AnchoredPosition();
        position[axis] = value;
        transform.SetAnchoredPosition(position);
    };
    return Tween::Property(target, get, set, range, std::move(settings));
}

// Swings from rest through a row of turning points, on alternating sides, and back to rest. `reach` gives the
// full offset for each of them.
template <class Getter, class Setter, class Reach>
Tween Swing(Transform& target, Getter get, Setter set, const ShakeSettings& shake, Reach reach) {
    using Value = decltype(reach(0));
    // A full swing has two legs, so a frequency of 10 over 0.5 s gives 10. At least two are
    // needed, one out and one back; this also keeps the divisor of the fade above zero.
    const int legs = std::max(2, static_cast<int>(std::lround(2 * shake.frequency * shake.duration.count())));
    const auto turningPoint = [=](int index) {
        // Both ends are at rest. The index may also pass `legs` by one, when the amount is exactly
        // 1.
        if (index <= 0 || index >= legs) return Value(0);
        // Odd points swing out in full. Even ones go the other way, by less as the asymmetry
        // grows: 0 gives -1, 0.25 gives -0.75, and 1 leaves them at rest.
        const float side = index % 2 == 1 ? 1 : shake.asymmetry - 1;
        // With 5 legs the four turning points get 1, 0.75, 0.5 and 0.25 of the reach.
        const float fade =
            shake.falloff ? static_cast<float>(legs - index) / static_cast<float>(legs - 1) : 1;
        return reach(index) * side * fade;
    };
    // Linear over the whole, because each leg is eased by itself.
    const TweenSettings settings{.duration = shake.duration,
                                 .ease = Ease::Linear,
                                 .cycles = shake.cycles,
                                 .startDelay = shake.startDelay,
                                 .endDelay = shake.endDelay,
                                 .unscaledTime = shake.unscaledTime};
    return Tween::Progress(
        target, settings, [=, &target, rest = std::optional<Value>()](float amount) mutable {
            // Read at the first showing rather than at creation, so after the start delay, and
            // then kept: reading it again in mid-swing would add offset to offset.
            if (!rest) rest = std::invoke(get, target);
            // With 4 legs, an amount of 0.625 gives 2.5: leg 2, half of the way in time from
            // turning point 2 to 3.
            const float along = amount * static_cast<float>(legs);
            const int leg = static_cast<int>(along);
            const float eased = Evaluate(shake.easeBetweenShakes, along - static_cast<float>(leg));
            std::invoke(set, target, *rest + Lerp(turningPoint(leg), turningPoint(leg + 1), eased));
        });
}

}  // namespace

Tween Tween::Position(Transform& target, TweenRange<Vec2> range, TweenSettings settings) {
    return Property(target, &Transform::Position, &Transform::SetPosition, range, std::move(settings));
}

Tween Tween::LocalPosition(Transform& target, TweenRange<Vec2> range, TweenSettings settings) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, range,
                    std::move(settings));
}

Tween Tween::AnchoredPosition(Transform& target, TweenRange<Vec2> range, TweenSettings settings) {
    return Property(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, range,
                    std::move(settings));
}

Tween Tween::AnchoredPositionX(Transform& target, TweenRange<float> range, TweenSettings settings) {
    return AnchoredCoordinate(target, 0, range, std::move(settings));
}

Tween Tween::AnchoredPositionY(Transform& target, TweenRange<float> range, TweenSettings settings) {
    return AnchoredCoordinate(target, 1, range, std::move(settings));
}

Tween Tween::SizeDelta(Transform& target, TweenRange<Vec2> range, TweenSettings settings) {
    return Property(target, &Transform::SizeDelta, &Transform::SetSizeDelta, range, std::move(settings));
}

Tween Tween::Rotation(Transform& target, TweenRange<float> degrees, TweenSettings settings) {
    return Property(target, &Transform::Rotation, &Transform::SetRotation, degrees, std::move(settings));
}

Tween Tween::Scale(Transform& target, TweenRange<Vec2> range, TweenSettings settings) {
    return Property(target, &Transform::Scale, SetScale, range, std::move(settings));
}

Tween Tween::Scale(Transform& target, float to, TweenSettings settings) {
    return Scale(target, Vec2(to), std::move(settings));
}

// The reach is the same at every turning point, so the scale swings along one line and only side
// and fade vary.
Tween Tween::PunchScale(Transform& target, Vec2 strength, const ShakeSettings& settings) {
    return Swing(target, &Transform::Scale, SetScale, settings, [strength](int) { return strength; });
}

Tween Tween::ShakePosition(Transform& target, Vec2 strength, const ShakeSettings& settings) {
    // Turning by the golden angle never repeats a direction, and needs no random numbers.
    constexpr float cGoldenAngle = 2.39996f;
    return Swing(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, settings,
                 [strength](int index) {
                     // Points 2 and 3 share an angle, as do 4 and 5. As their sides are opposite,
                     // the target crosses its rest position between them before it turns to a new
                     // direction.
                     const int thereAndBack = index / 2;
                     const float angle = cGoldenAngle * static_cast<float>(thereAndBack);
                     return strength * Vec2(std::cos(angle), std::sin(angle));
                 });
}

// As with the punch, the reach is constant; here the swinging value is a single float.
Tween Tween::ShakeRotation(Transform& target, float degrees, const ShakeSettings& settings) {
    return Swing(target, &Transform::Rotation, &Transform::SetRotation, settings,
                 [degrees](int) { return degrees; });
}

}  // namespace Engine

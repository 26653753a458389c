// Moves a value over time. A tween runs from its creation until it ends, is stopped or loses its target.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween_settings.h"
#include "engine/tween/tween_target.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class Timeline;

// A handle: copies name the same tween, and dropping them all leaves it running. Every operation is safe on
// an empty or finished one.
class Tween {
public:
    Tween() = default;

    bool IsAlive() const;
    Seconds Elapsed() const;

    // Leaves the value where it is, and calls no completion callback.
    void Stop() const;
    // Jumps to the end (of the present cycle, when endless) and calls the completion callbacks.
    void Complete() const;

    // Called at the end, unless `owner` is gone by then.
    Tween OnComplete(TweenTarget owner, std::function<void()> callback) const;

    // Ends in the animation phase once the tween has finished or been stopped. Cancelling the token stops the
    // tween. That throws `OperationCancelled`, and so does a target that is gone by the end of the wait.
    Task<> Play(CancellationToken token = {}) const;

    static Tween Position(Transform& target, TweenRange<Vec2> range, TweenSettings settings);
    static Tween LocalPosition(Transform& target, TweenRange<Vec2> range, TweenSettings settings);
    static Tween AnchoredPosition(Transform& target, TweenRange<Vec2> range, TweenSettings settings);
    static Tween AnchoredPositionX(Transform& target, TweenRange<float> range, TweenSettings settings);
    static Tween AnchoredPositionY(Transform& target, TweenRange<float> range, TweenSettings settings);
    static Tween SizeDelta(Transform& target, TweenRange<Vec2> range, TweenSettings settings);
    static Tween Rotation(Transform& target, TweenRange<float> degrees, TweenSettings settings);
    static Tween Scale(Transform& target, TweenRange<Vec2> range, TweenSettings settings);
    static Tween Scale(Transform& target, float to, TweenSettings settings);

    static Tween Alpha(CanvasGroup& target, TweenRange<float> range, TweenSettings settings);
    static Tween Alpha(Graphic& target, TweenRange<float> range, TweenSettings settings);
    static Tween Tint(Graphic& target, TweenRange<Color> range, TweenSettings settings);
    static Tween FillAmount(Image& target, TweenRange<float> range, TweenSettings settings);
    static Tween Value(Slider& target, TweenRange<float> range, TweenSettings settings);

    // A punch swings along its strength; a shake of the position swings every way.
    static Tween PunchScale(Transform& target, Vec2 strength, const ShakeSettings& settings);
    static Tween ShakePosition(Transform& target, Vec2 strength, const ShakeSettings& settings);
    static Tween ShakeRotation(Transform& target, float degrees, const ShakeSettings& settings);

    // Moves nothing: something to hang a callback on, or a gap in a sequence.
    static Tween Delay(TweenTarget owner, Seconds duration, bool unscaledTime = false);

    // Calls `show` with the eased progress, from 0 to 1, for as long as `owner` lives.
    static Tween Progress(TweenTarget owner, TweenSettings settings, std::function<void(float)> show);

    // `Tween::Custom(*this, 0.0f, 10.0f, {1s}, [this](float value) { ... })`.
    template <class T, class Setter>
    static Tween Custom(TweenTarget owner, T from, T to, TweenSettings settings, Setter set) {
        return Progress(std::move(owner), std::move(settings),
                        [=](float amount) { set(amount == 1 ? to : Lerp(from, to, amount)); });
    }

    // `Tween::Property<float>(camera, &Camera::Zoom, &Camera::SetZoom, 2, {1s})`; lambdas that take the
    // target first will do as well.
    template <class T, class Target, class Getter, class Setter>
    static Tween Property(Target& target, Getter get, Setter set, TweenRange<T> range,
                          TweenSettings settings) {
        return Progress(target, std::move(settings), [&target, get, set, range](float amount) mutable {
            if (!range.from) range.from = std::invoke(get, target);
            std::invoke(set, target, amount == 1 ? range.to : Lerp(*range.from, range.to, amount));
        });
    }

protected:
    // Hands the timeline to the tween system.
    explicit Tween(const std::shared_ptr<Timeline>& timeline);

private:
    friend class Sequence;

    std::weak_ptr<Timeline> _timeline;
};

}  // namespace Engine

// Tweens and callbacks on one timeline, which stops, completes and is awaited as a single tween.
#pragma once

#include "engine/tween/tween.h"

namespace Engine {

struct SequenceSettings {
    Ease ease = Ease::Linear;  // Of the whole timeline.
    int cycles = 1;
    CycleMode cycleMode = CycleMode::Restart;
    bool unscaledTime = false;  // Holds for the members too.
};

// Fill it in the frame of its creation, with tweens that are as fresh and not endless. A member whose own
// target is gone is passed over.
class Sequence final : public Tween {
public:
    Sequence() = default;

    // It runs for as long as `owner` lives, so its callbacks may use the owner.
    static Sequence Create(TweenTarget owner, const SequenceSettings& settings = {});

    // After everything added so far.
    Sequence Chain(const Tween& tween) const;
    Sequence ChainDelay(Seconds duration) const;
    Sequence ChainCallback(std::function<void()> callback) const;

    // Together with what was chained or inserted last.
    Sequence Group(const Tween& tween) const;

    Sequence Insert(Seconds at, const Tween& tween) const;
    Sequence InsertCallback(Seconds at, std::function<void()> callback) const;

private:
    class Track;

    explicit Sequence(const std::shared_ptr<Track>& track);

    std::weak_ptr<Track> _track;
};

}  // namespace Engine

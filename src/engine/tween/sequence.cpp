/*
 * Plays several timelines as one by seeking each to the track's time less its own start. All the
 * adding methods end in `Insert`, which passes the member to `Track::Add`; that lengthens the
 * track and notes the start that `Group` uses. When the track is gone, the tween handed over is
 * stopped.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/tween/timeline.h"

namespace Engine {

class Sequence::Track final : public Timeline {
public:
    using Timeline::Timeline;

    Seconds End() const { return Settings().duration; }
    Seconds LastStart() const { return _lastStart; }

    // The checks come first, so a refused timeline changes nothing. A member of 2 s added at 0.5 s
    // takes the end to 2.5 s, unless it is later already. Members with equal starts keep the order
    // in which they were added.
    void Add(Seconds start, std::shared_ptr<Timeline> timeline) {
        if (std::isinf(timeline->TotalDuration().count()) || timeline->IsMember()) {
            throw std::invalid_argument("A sequence takes no endless tween, nor one of another sequence");
        }
        timeline->BecomeMember(*this);
        SetDuration(std::max(End(), start + timeline->TotalDuration()));
        _members.insert(std::ranges::upper_bound(_members, start, {}, &Member::start),
                        {start, std::move(timeline)});
        _lastStart = start;
    }

private:
    struct Member {
        Seconds start;
        std::shared_ptr<Timeline> timeline;
    };

    // Going just beyond the end keeps rounding from leaving the last member short of its own.
    void Show(float amount) override {
        MoveTo(amount >= 1 ? End() + cBeyond : End() * std::max(amount, 0.0f));
    }
    // Just below zero, because at exactly 0 a member that starts there counts as begun. This way
    // even a callback at 0 leaves its end and can run again in the next cycle.
    void Rewind() override { MoveTo(-cBeyond); }

    // Backwards the members take their turns in reverse, so that the earliest has the last word.
    void MoveTo(Seconds time) {
        const bool forwards = time >= std::exchange(_cursor, time);
        const std::size_t count = _members.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy, since a callback raised by `Seek` may add a member and move the vector's
            // storage.
            const Member member = _members[forwards ? i : count - 1 - i];
            member.timeline->Seek(time - member.start);
        }
    }

    static constexpr Seconds cBeyond{1e-6};

    std::vector<Member> _members;  // By their start.
    Seconds _lastStart{0};
    Seconds _cursor{0};
};

Sequence::Sequence(const std::shared_ptr<Track>& track) : Tween(track), _track(track) {}

Sequence Sequence::Create(TweenTarget owner, const SequenceSettings& settings) {
    return Sequence(
        std::make_shared<Track>(std::move(owner), TweenSettings{.ease = settings.ease,
                                                                .cycles = settings.cycles,
                                                                .cycleMode = settings.cycleMode,
                                                                .unscaledTime = settings.unscaledTime}));
}

Sequence Sequence::Chain(const Tween& tween) const {
    const auto track = _track.lock();
    return Insert(track ? track->End() : Seconds(0), tween);
}

Sequence Sequence::ChainDelay(Seconds duration) const {
    const auto track = _track.lock();
    return track ? Chain(Delay(track->Target(), duration)) : *this;
}

Sequence Sequence::ChainCallback(std::function<void()> callback) const {
    const auto track = _track.lock();
    return track ? InsertCallback(track->End(), std::move(callback)) : *this;
}

// Callbacks and delays count as well: after a tween of 1 s and a chained callback, the grouped
// tween starts at 1 s, not at 0.
Sequence Sequence::Group(const Tween& tween) const {
    const auto track = _track.lock();
    return Insert(track ? track->LastStart() : Seconds(0), tween);
}

Sequence Sequence::Insert(Seconds at, const Tween& tween) const {
    const auto track = _track.lock();
    const auto member = tween._timeline.lock();
    if (track && member) {
        track->Add(at, member);
    } else {
        // The tween was registered when it was made, so without this it would play on its own.
        tween.Stop();
    }
    return *this;
}

// The callback is the completion of a delay of no length. Placed beyond the end, it lengthens the
// track.
Sequence Sequence::InsertCallback(Seconds at, std::function<void()> callback) const {
    const auto track = _track.lock();
    if (!track) return *this;
    return Insert(at, Delay(track->Target(), Seconds(0)).OnComplete(track->Target(), std::move(callback)));
}

}  // namespace Engine

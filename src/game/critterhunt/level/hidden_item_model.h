// One hidden pet: whether it counts as found or highlighted, and whether it looks so yet.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/reactive_property.h"
#include "engine/tasks/waits.h"

namespace Tindra {

// Keeps two pairs of flags, one pair for found and one for highlighted, so that the game's count
// can run ahead of what the player sees. Collect and Highlight share Mark, which sets the counted
// flag and, after the delay, the displayed one. A pet restored as found starts with both flags of
// that pair set. No method here turns a flag back to false.
class HiddenItemModel final : public Engine::Tracked {
public:
    using Flag = Engine::ReactiveProperty<bool>;

    HiddenItemModel(int id, bool isFound, bool isHighlighted)
        : _id(id),
          _isFound(isFound),
          _isHighlighted(isHighlighted),
          _isDisplayedFound(isFound),
          _isDisplayedHighlighted(isHighlighted) {}

    int Id() const { return _id; }
    const Flag& IsFound() const { return _isFound; }
    const Flag& IsHighlighted() const { return _isHighlighted; }
    const Flag& IsDisplayedFound() const { return _isDisplayedFound; }
    const Flag& IsDisplayedHighlighted() const { return _isDisplayedHighlighted; }

    // Each counts at once, and shows after the delay.
    Engine::Task<> Collect(Engine::Seconds delay) { return Mark(&_isFound, &_isDisplayedFound, delay); }
    Engine::Task<> Highlight(Engine::Seconds delay) {
        return Mark(&_isHighlighted, &_isDisplayedHighlighted, delay);
    }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::Task<> Mark(Flag* counted, Flag* displayed, Engine::Seconds delay) {
        counted->Set(true);
        // With a delay of 0.5 s the pet counts as found for half a second before it looks so. A
        // zero delay skips the wait altogether.
        if (delay != Engine::Seconds::zero()) co_await Engine::Delay(delay);
        displayed->Set(true);
    }

    int _id;
    Flag _isFound, _isHighlighted, _isDisplayedFound, _isDisplayedHighlighted;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra

// A value that tells its listeners when it really changes, so its owner may set it every frame.
#pragma once

#include <utility>

#include "engine/core/event.h"

namespace Orvane {

template <class T>
class ObservableVariable final {
public:
    explicit ObservableVariable(T valueByDefault = T{}) : _value(std::move(valueByDefault)) {}

    const T& Value() const { return _value; }

    // Forcing raises Changed once more, whether or not the value changed.
    void SetValue(T newValue, bool forceChangedEventInvoke = false) {
        if (!(_value == newValue)) {
            _value = std::move(newValue);
            ForceChangedEventInvoke();
        }
        if (forceChangedEventInvoke) ForceChangedEventInvoke();
    }

    void ForceChangedEventInvoke() { Changed.Raise(T(_value)); }

    Engine::Event<T> Changed;

private:
    T _value;
};

}  // namespace Orvane

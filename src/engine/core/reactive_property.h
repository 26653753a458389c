// A value that tells its subscribers when it changes. A stream without a current value is an `Event`.
#pragma once

#include "engine/core/event.h"

namespace Engine {

// Hand out a const reference to let others read and subscribe but not set.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    // An equal value is no change.
    void Set(T value) {
        if (value == _value) return;
        _value = std::move(value);
        Notify();
    }

    // Tells the subscribers again, as after a change inside the value.
    void Notify() {
        const T current = _value;
        _changed.Raise(current);
    }

    // Calls the handler with the current value at once, and then with every change.
    Subscription Subscribe(std::function<void(const T&)> handler) const {
        auto subscription = _changed.Subscribe(handler);
        handler(T(_value));
        return subscription;
    }

    // The changes alone, without the current value.
    const Event<const T&>& OnChanged() const { return _changed; }

private:
    T _value{};
    Event<const T&> _changed;
};

}  // namespace Engine

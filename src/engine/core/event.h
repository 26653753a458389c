// Events, and the subscriptions that disconnect from them when destroyed.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

struct Slot {
    bool connected = true;
};

// The part of an event that does not depend on its arguments.
class SlotList {
public:
    using Slots = std::vector<std::weak_ptr<Slot>>;

    void Add(const std::shared_ptr<Slot>& slot);
    void Clear();
    bool Any() const;
    std::shared_ptr<const Slots> Snapshot() const { return _slots; }

private:
    std::shared_ptr<Slots> _slots;  // Copied on write, so that raising allocates nothing.
};

}  // namespace Detail

// Owns a handler. It may outlive its event, and be reset from inside the handler.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::Slot> slot) : _slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Reset();
    explicit operator bool() const { return _slot && _slot->connected; }

private:
    std::shared_ptr<Detail::Slot> _slot;
};

// Several subscriptions that end together: `_subscriptions += event.Subscribe(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> _subscriptions;
};

// Calls a snapshot of its handlers in subscription order, skipping those disconnected meanwhile. A handler's
// exception reaches the raiser. Hand out a `const Event&` to let others subscribe but not raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Handler handler) const {
        auto slot = std::make_shared<HandlerSlot>();
        slot->handler = std::move(handler);
        _slots.Add(slot);
        return Subscription(std::move(slot));
    }

    void Raise(Args... args) {
        const auto snapshot = _slots.Snapshot();
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            const auto slot = entry.lock();
            if (slot && slot->connected) static_cast<HandlerSlot&>(*slot).handler(args...);
        }
    }

    bool HasHandlers() const { return _slots.Any(); }
    void DisconnectAll() { _slots.Clear(); }

private:
    struct HandlerSlot : Detail::Slot {
        Handler handler;
    };

    mutable Detail::SlotList _slots;
};

// Empties a one-shot callback's slot and then calls what it held, so that the callback may fill it again.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& slot, Args&&... args) {
    if (const auto callback = std::exchange(slot, nullptr)) callback(std::forward<Args>(args)...);
}

}  // namespace Engine

/*
 * Keeps an event's handlers as weak references whose owners are the subscriptions. Ending a
 * subscription marks its slot as disconnected, and the stale entry stays in the list until Add
 * clears it out.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace Engine {

namespace Detail {
namespace {

bool IsConnected(const std::weak_ptr<Slot>& entry) {
    const auto slot = entry.lock();
    return slot && slot->connected;
}

}  // namespace

void SlotList::Add(const std::shared_ptr<Slot>& slot) {
    if (!_slots) {
        _slots = std::make_shared<Slots>();
    } else if (_slots.use_count() > 1) {
        // Someone else holds a snapshot, such as a running Raise, so the list is copied to keep
        // that iteration valid.
        _slots = std::make_shared<Slots>(*_slots);
    }
    // Dead entries are cleared only when the list is full, just before it would have to grow.
    if (_slots->size() == _slots->capacity()) std::erase_if(*_slots, std::not_fn(IsConnected));
    _slots->push_back(slot);
}

void SlotList::Clear() {
    const auto slots = std::exchange(_slots, nullptr);
    if (!slots) return;
    for (const auto& entry : *slots) {
        if (const auto slot = entry.lock()) slot->connected = false;
    }
}

bool SlotList::Any() const {
    return _slots && std::ranges::any_of(*_slots, IsConnected);
}

}  // namespace Detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The old slot moves into a local subscription, whose destructor disconnects it.
    const Subscription previous(std::exchange(_slot, std::move(other._slot)));
    return *this;
}

Subscription::~Subscription() {
    Reset();
}

void Subscription::Reset() {
    if (const auto slot = std::exchange(_slot, nullptr)) slot->connected = false;
}

void Subscriptions::operator+=(Subscription subscription) {
    _subscriptions.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    // The member is emptied first, so code that runs while the handlers are destroyed finds an
    // empty list.
    const auto ended = std::exchange(_subscriptions, {});
}

}  // namespace Engine

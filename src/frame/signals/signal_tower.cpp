/*
 * Keeps, for each signal type, a list of weak references to its receivers, so registering does not
 * keep a receiver alive.
 */
#include "frame/signals/signal_tower.h"

#include <algorithm>

namespace Orvane {

void SignalTower::Clear() {
    _signalObservers.clear();
}

void SignalTower::Add(std::type_index signal, const std::shared_ptr<void>& observer) {
    Observers& observers = _signalObservers[signal];
    // A second registration is ignored, so a receiver hears each signal once.
    if (std::ranges::none_of(observers, [&](const auto& entry) { return entry.lock() == observer; })) {
        observers.push_back(observer);
    }
}

void SignalTower::Remove(std::type_index signal, const std::shared_ptr<void>& observer) {
    if (const auto found = _signalObservers.find(signal); found != _signalObservers.end()) {
        // Takes the chance to drop dead receivers of this signal too.
        std::erase_if(found->second,
                      [&](const auto& entry) { return entry.expired() || entry.lock() == observer; });
    }
}

// Returns a copy, so receivers may register or unregister during a send without disturbing the
// loop in FireSignal.
SignalTower::Observers SignalTower::ObserversOf(std::type_index signal) const {
    const auto found = _signalObservers.find(signal);
    return found == _signalObservers.end() ? Observers{} : found->second;
}

}  // namespace Orvane

/*
 * Ends a flight in a fixed order: the receiver is notified, then `OnComplete` is raised, and the
 * guard despawns the star last, even after an exception.
 */
#include "game/shared/flying_stars/base_flying_star.h"

#include "engine/core/scope_guard.h"

namespace Tindra {

using namespace Engine;

void BaseFlyingStar::Arrive() {
    const ScopeGuard despawn([this] { Pool::Despawn(GetObject()); });
    if (auto* notifier = _receiver ? _receiver->Find<IFlyingStarNotifier>() : nullptr)
        notifier->NotifyReceiver();
    FireCompleteEvent();
}

void BaseFlyingStar::OnDespawned() {
    _receiver = nullptr;
    OnComplete.DisconnectAll();
}

}  // namespace Tindra

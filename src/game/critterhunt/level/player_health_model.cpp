/*
 * Takes one health for each miss and refills it on request, telling the progress provider of both.
 */
#include "game/critterhunt/level/player_health_model.h"

#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"

namespace Tindra {

void PlayerHealthModel::Initialize(IHogPlayerProgressProvider& progressProvider, int health) {
    _progressProvider = &progressProvider;
    const bool isInfinite = health == cInfiniteHealth;
    _isInfiniteHealth.Set(isInfinite);
    _maxHealth = isInfinite ? DefaultHealth : health;
    // Misses are what is saved, so a level of 5 health with 2 misses resumes at 3.
    _health.Set(isInfinite ? DefaultHealth : health - progressProvider.GetLevelProgressData().MissedClicks);
}

void PlayerHealthModel::ConfirmMissClick() {
    // At zero a further miss is neither counted nor saved, so the health does not go negative
    // here.
    if (_isInfiniteHealth.Value() || _health.Value() == 0) return;
    _health.Set(_health.Value() - 1);
    _progressProvider->LoseHealth();
}

void PlayerHealthModel::RestoreHealth() {
    if (_isInfiniteHealth.Value()) return;
    _health.Set(_maxHealth);
    _progressProvider->RestoreHealth();
}

}  // namespace Tindra

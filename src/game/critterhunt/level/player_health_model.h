// The health that misses cost, which is saved with the level as the number of misses.
#pragma once

#include "engine/core/reactive_property.h"

namespace Tindra {

class IHogPlayerProgressProvider;

class IPlayerHealthModel {
public:
    virtual ~IPlayerHealthModel() = default;

    virtual const Engine::ReactiveProperty<bool>& IsInfiniteHealth() const = 0;
    virtual const Engine::ReactiveProperty<int>& Health() const = 0;

    virtual void Initialize(IHogPlayerProgressProvider& progressProvider, int health) = 0;
    // Both do nothing while the health is infinite.
    virtual void ConfirmMissClick() = 0;
    virtual void RestoreHealth() = 0;
};

class PlayerHealthModel final : public IPlayerHealthModel {
public:
    static constexpr int DefaultHealth = 5;

    const Engine::ReactiveProperty<bool>& IsInfiniteHealth() const override { return _isInfiniteHealth; }
    const Engine::ReactiveProperty<int>& Health() const override { return _health; }

    void Initialize(IHogPlayerProgressProvider& progressProvider, int health) override;
    void ConfirmMissClick() override;
    void RestoreHealth() override;

private:
    Engine::ReactiveProperty<bool> _isInfiniteHealth;
    Engine::ReactiveProperty<int> _health{DefaultHealth};
    int _maxHealth = DefaultHealth;
    IHogPlayerProgressProvider* _progressProvider = nullptr;
};

}  // namespace Tindra

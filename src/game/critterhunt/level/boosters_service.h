// The hints and bones that the player holds in this visit, and the way to use one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reactive_property.h"
#include "engine/scope/resolver.h"
#include "engine/tasks/task.h"
#include "game/critterhunt/common/hog_messages.h"

namespace Tindra {

class IBoosterHandler;

namespace BoosterIds {
constexpr const char* cHint = HintUsedMsg::BoosterId;
constexpr const char* cBone = BoneUsedMsg::BoosterId;
}  // namespace BoosterIds

// How a use was paid for. It only travels to the message that reports the use.
namespace BoosterCosts {
constexpr const char* cRegular = "Regular";
constexpr const char* cAds = "Ads";
constexpr const char* cUnlimited = "Unlimited";
}  // namespace BoosterCosts

class IBoostersService {
public:
    using Counts = Engine::OrderedMap<std::string, int>;

    virtual ~IBoostersService() = default;

    // Throws for an id that was never added.
    virtual const Engine::ReactiveProperty<int>& operator[](const std::string& id) const = 0;
    virtual const Engine::ReactiveProperty<bool>& IsBoostersInfinite() const = 0;

    virtual void AddBooster(const std::string& id, int count) = 0;
    // Also takes them from the player's inventory.
    virtual void RemoveBooster(const std::string& id, int count) = 0;
    virtual void Initialize(const Counts& boostersCount) = 0;

    // Spends nothing on a booster that cannot be used, or is in use. The task may be dropped.
    virtual Engine::Task<> UseBooster(const std::string& boosterId, const std::string& boosterCost) = 0;
    virtual void SetBoostersInfinity(bool isInfinite) = 0;
    virtual bool CanUseBooster(const std::string& boosterId) = 0;
};

class BoostersService final : public IBoostersService, public Engine::IInitializable {
public:
    explicit BoostersService(const std::vector<IBoosterHandler*>& handlers);

    // Reads the inventory, once for the scene.
    void Initialize() override;

    const Engine::ReactiveProperty<int>& operator[](const std::string& id) const override {
        return _boosters.at(id);
    }
    const Engine::ReactiveProperty<bool>& IsBoostersInfinite() const override { return _isBoostersInfinite; }
    void AddBooster(const std::string& id, int count) override;
    void RemoveBooster(const std::string& id, int count) override;
    void Initialize(const Counts& boostersCount) override;
    Engine::Task<> UseBooster(const std::string& boosterId, const std::string& boosterCost) override;
    void SetBoostersInfinity(bool isInfinite) override { _isBoostersInfinite.Set(isInfinite); }
    bool CanUseBooster(const std::string& boosterId) override;

    auto begin() const { return _boosters.begin(); }
    auto end() const { return _boosters.end(); }

private:
    Engine::OrderedMap<std::string, Engine::ReactiveProperty<int>> _boosters;
    Engine::OrderedMap<std::string, std::string> _boostersConsumablesMapping;
    Engine::OrderedMap<std::string, IBoosterHandler*> _registeredHandlers;
    Engine::ReactiveProperty<bool> _isBoostersInfinite;
};

}  // namespace Tindra

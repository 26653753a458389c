// The pets of the level under way, and how many of them are found.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/critterhunt/level/hidden_item_model.h"

namespace Tindra {

class IHogPlayerProgressProvider;

class ILevelModel {
public:
    static constexpr int cNoItem = -1;

    virtual ~ILevelModel() = default;

    // From 0 to 1.
    virtual const Engine::ReactiveProperty<float>& NormalizedProgress() const = 0;
    virtual const Engine::ReactiveProperty<int>& RequiredItemsCount() const = 0;
    virtual const Engine::ReactiveProperty<int>& CollectedItemsCount() const = 0;
    // Found since the level was loaded or restarted.
    virtual int SessionCollectedItems() const = 0;
    // In the order of their ids.
    virtual std::span<const std::unique_ptr<HiddenItemModel>> Items() const = 0;

    virtual void Initialize(IHogPlayerProgressProvider& progressProvider, int itemsCount) = 0;
    virtual void Clear() = 0;

    // These three are about the pets that are neither found nor highlighted. The list is reused by the next
    // call.
    virtual const std::vector<int>& GetAllHiddenItemIds() = 0;
    virtual int GetRandomHiddenItemId() = 0;
    virtual bool HasAnyHiddenNotHighlightedItem() const = 0;

    // Both save at once, and ignore a pet that is found or not in the level. The task ends when the change
    // shows, and may be dropped. The last pet wins the level inside the call.
    virtual Engine::Task<> CollectItem(int id, Engine::Seconds delay) = 0;
    virtual Engine::Task<> HighlightItem(int id, Engine::Seconds delay) = 0;
};

class LevelModel final : public ILevelModel {
public:
    const Engine::ReactiveProperty<float>& NormalizedProgress() const override { return _normalizedProgress; }
    const Engine::ReactiveProperty<int>& RequiredItemsCount() const override { return _requiredItemsCount; }
    const Engine::ReactiveProperty<int>& CollectedItemsCount() const override { return _collectedItemsCount; }
    int SessionCollectedItems() const override { return _sessionCollectedItems; }
    std::span<const std::unique_ptr<HiddenItemModel>> Items() const override { return _items; }

    void Initialize(IHogPlayerProgressProvider& progressProvider, int itemsCount) override;
    void Clear() override { _items.clear(); }

    const std::vector<int>& GetAllHiddenItemIds() override;
    int GetRandomHiddenItemId() override;
    bool HasAnyHiddenNotHighlightedItem() const override;
    Engine::Task<> CollectItem(int id, Engine::Seconds delay) override;
    Engine::Task<> HighlightItem(int id, Engine::Seconds delay) override;

private:
    bool IsStillToFind(int id) const;
    void SetCollectedItemsCount(int count);

    Engine::ReactiveProperty<float> _normalizedProgress;
    Engine::ReactiveProperty<int> _requiredItemsCount;
    Engine::ReactiveProperty<int> _collectedItemsCount;
    int _sessionCollectedItems = 0;
    std::vector<std::unique_ptr<HiddenItemModel>> _items;
    std::vector<int> _idsBuffer;
    IHogPlayerProgressProvider* _progressProvider = nullptr;
};

}  // namespace Tindra

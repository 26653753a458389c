/*
 * Holds the level's pets, picks among those still hidden, and records finds and highlights.
 * Initialize rebuilds the pets from the saved progress, and until then every id is ignored.
 * Collecting and highlighting check the id first, then save through the progress provider, and
 * then change the pet.
 */
#include "game/critterhunt/level/level_model.h"

#include "frame/utils/collection_extensions.h"
#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

bool IsHidden(const std::unique_ptr<HiddenItemModel>& item) {
    return !item->IsFound().Value() && !item->IsHighlighted().Value();
}

}  // namespace

void LevelModel::Initialize(IHogPlayerProgressProvider& progressProvider, int itemsCount) {
    _progressProvider = &progressProvider;
    const LevelProgressData& saved = progressProvider.GetLevelProgressData();
    Clear();
    for (int id = 0; id < itemsCount; ++id) {
        _items.push_back(std::make_unique<HiddenItemModel>(id, saved.FoundPetIds.contains(id),
                                                           saved.HighlightedPetIds.contains(id)));
    }
    _sessionCollectedItems = 0;
    _requiredItemsCount.Set(itemsCount);
    // Comes after the pets are in place, because the progress is worked out from their number.
    SetCollectedItemsCount(saved.CountFoundAmong(itemsCount));
}

const std::vector<int>& LevelModel::GetAllHiddenItemIds() {
    _idsBuffer.clear();
    for (const auto& item : _items) {
        if (IsHidden(item)) _idsBuffer.push_back(item->Id());
    }
    return _idsBuffer;
}

int LevelModel::GetRandomHiddenItemId() {
    // This refills the shared buffer, so a list obtained earlier from GetAllHiddenItemIds changes
    // with it.
    const std::vector<int>& ids = GetAllHiddenItemIds();
    return ids.empty() ? cNoItem : CollectionExtensions::GetRandom(ids);
}

bool LevelModel::HasAnyHiddenNotHighlightedItem() const {
    return std::ranges::any_of(_items, IsHidden);
}

Task<> LevelModel::CollectItem(int id, Seconds delay) {
    if (!IsStillToFind(id)) return {};
    _progressProvider->FindItem(id);
    SetCollectedItemsCount(_collectedItemsCount.Value() + 1);
    ++_sessionCollectedItems;
    return _items[id]->Collect(delay);
}

Task<> LevelModel::HighlightItem(int id, Seconds delay) {
    if (!IsStillToFind(id)) return {};
    _progressProvider->HighlightItem(id);
    return _items[id]->Highlight(delay);
}

bool LevelModel::IsStillToFind(int id) const {
    // An id is also the index into the list, as Initialize numbers the pets from 0. A highlighted
    // pet still passes, so it can be collected.
    return id >= 0 && id < std::ssize(_items) && !_items[id]->IsFound().Value();
}

void LevelModel::SetCollectedItemsCount(int count) {
    _collectedItemsCount.Set(count);
    // With 3 found of 12 this gives 0.25. A level without pets gives 0 rather than dividing by
    // zero.
    _normalizedProgress.Set(_items.empty() ? 0
                                           : static_cast<float>(count) / static_cast<float>(_items.size()));
}

}  // namespace Tindra

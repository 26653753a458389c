// The picture catalogue as the game asks for it: any picture by id, the categories, the packs and My Works.
#pragma once

#include <unordered_set>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "game/catalogue/records/category_data.h"
#include "game/catalogue/view_data/pack_data.h"

namespace Tindra {

class MatchParser;

// Each list has the most recently played first.
struct MyWorkCategories {
    CategoryViewDataPtr InProgress = std::make_shared<CategoryViewData>("MyWork-InProgress");
    CategoryViewDataPtr Finished = std::make_shared<CategoryViewData>("MyWork-Finished");
    CategoryViewDataPtr Overall = std::make_shared<CategoryViewData>("MyWork-Overall");
};

// Follow every set-up with that of the `DailyExplorerDataProvider`, which ends by calling `SetupProgress`.
class MatchesProvider final {
public:
    MatchesProvider();

    Engine::Task<> InitAsync(Engine::CancellationToken token);
    // Builds the lists again. A picture keeps its view data, and a failure leaves the old lists in place.
    Engine::Task<> SetupMatchesAsync(Engine::CancellationToken token);
    void SetupWithRealData(const std::vector<CategoryData>& categories,
                           std::vector<PackGroupDataPtr> packGroups);
    // Attaches the player's progress and builds My Works, once every list has named its pictures.
    void SetupProgress();
    // Ends a set-up under way. There can be no other until the next `InitAsync`.
    void Clear();

    std::vector<CategoryViewDataPtr> Categories() const;
    const std::vector<PackGroupDataPtr>& PackGroups() const { return _packGroups; }
    const MyWorkCategories& CachedMyWorkCategories() const { return _cachedMyWorkCategories; }

    // Made on demand for a picture that no list names. Null, with an error, if the catalogue lacks it.
    MatchViewDataPtr GetMatchViewDataForKey(const std::string& key);
    // For a batch, which reads the tables once.
    MatchViewDataPtr GetMatchViewDataForKey(const std::string& key, const MatchInfoMaps& info);
    MatchViewDataPtr operator[](const std::string& key) { return GetMatchViewDataForKey(key); }
    bool ContainsMatch(const std::string& matchTypeID) const { return _matchViewCache.contains(matchTypeID); }
    bool IsAvailable(const std::string& matchTypeID) const { return ContainsMatch(matchTypeID); }

    // Also runs by itself whenever the library or the colouring scene has loaded.
    void UpdateProgressData();
    // Puts received pictures at the head of a category, which is made if there is none.
    CategoryViewDataPtr UpdateCategory(const std::string& categoryId, const std::vector<MatchData>& matches);
    // Marks a received picture as new, if the first category or its own lists it.
    void AddMatchFromInternalCache(const std::string& matchTypeID);

    const std::unordered_set<std::string>& BonusMatchesShowedThisSession() const { return _bonusShowed; }
    void AddBonusMatchShowedThisSession(std::string matchId) { _bonusShowed.insert(std::move(matchId)); }
    void ResetBonusMatchShowedThisSession() { _bonusShowed.clear(); }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    void OnSceneLoaded(const std::string& sceneName);
    CategoryViewDataPtr GetOrAddCategory(const std::string& key);
    void ConstructMyWorkCategoriesTuple();
    std::vector<MatchViewDataPtr> GetViewDataListFromMatchProgress(
        std::vector<Orvane::MatchProgressPtr> records) const;

    MatchViewCache _matchViewCache;
    Engine::OrderedMap<std::string, CategoryViewDataPtr> _categoryViewCache;
    std::vector<PackGroupDataPtr> _packGroups;
    MyWorkCategories _cachedMyWorkCategories;
    std::unordered_set<std::string> _bonusShowed;
    std::shared_ptr<MatchParser> _parser;
    Engine::Subscription _sceneLoaded;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra

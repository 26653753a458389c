/*
 * Keeps the pictures' view data in one cache by id, and builds the categories, packs and My Works
 * on top of it. A set-up parses the catalogue, then fills the categories and the packs, passing
 * the cache to both. Progress comes after that, because records are attached only to pictures
 * already cached, and My Works leaves out the rest. Loading one of two scenes attaches the
 * progress again without building any list.
 */
#include "game/catalogue/matches_provider.h"

#include <ranges>

#include "config_game/config_matches_catalog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/log/logger.h"
#include "engine/scene/scenes.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_names.h"
#include "frame/utils/standard_containers_extension.h"
#include "game/catalogue/parser/match_parser.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Orvane;
using StandardContainersExtension::TryFind;

const Engine::Logger cLog{"MatchesProvider"};

}  // namespace

MatchesProvider::MatchesProvider() : _parser(std::make_shared<MatchParser>()) {}

Engine::Task<> MatchesProvider::InitAsync(Engine::CancellationToken token) {
    // The handler holds a bare `this`, so the subscription is kept in a member, which `Clear`
    // resets. It starts before the catalogue is parsed, so a scene may load while the cache is
    // still empty.
    _sceneLoaded = Engine::Scenes::Current().OnLoaded.Subscribe(
        [this](const std::string& name) { OnSceneLoaded(name); });
    // `Clear` leaves the parser null, and this is the place that makes set-ups possible again.
    _parser = std::make_shared<MatchParser>();
    co_await SetupMatchesAsync(token);
}

Engine::Task<> MatchesProvider::SetupMatchesAsync(Engine::CancellationToken token) {
    // The local pointer keeps the parser alive during the wait, since `Clear` may let go of the
    // member in the meantime.
    const auto parser = _parser;
    if (!parser) throw std::logic_error("The picture catalogue has been cleared");
    co_await parser->ParseAsync(token);
    // Nothing waits once the lists begin to change. A parse that throws never gets this far.
    SetupWithRealData(parser->Categories(), parser->PackGroups());
}

void MatchesProvider::SetupWithRealData(const std::vector<CategoryData>& categories,
                                        std::vector<PackGroupDataPtr> packGroups) {
    const auto info = MatchInfoMaps::Read();
    // Only the categories are dropped. `_matchViewCache` has to stay, as it carries the pictures'
    // view data over from the set-up before.
    _categoryViewCache.clear();
    for (const CategoryData& category : categories) {
        GetOrAddCategory(category.CategoryLocKey)
            ->SyncWith(category.Matches, _matchViewCache, info, category.HidePaintedMatches);
    }
    _packGroups = std::move(packGroups);
    for (const auto& group : _packGroups) {
        for (const auto& pack : group->Packs) pack->CreateInternalCategory(_matchViewCache, info);
    }
}

void MatchesProvider::SetupProgress() {
    UpdateProgressData();
    ConstructMyWorkCategoriesTuple();
}

void MatchesProvider::Clear() {
    // The tasks are told to end first, before the parser and the caches are emptied.
    _tasks.EndAll();
    _sceneLoaded.Reset();
    // The member is null before the parser's own `Clear` runs, so a later `SetupMatchesAsync`
    // throws instead of using an emptied parser.
    if (const auto parser = std::exchange(_parser, nullptr)) parser->Clear();
    _matchViewCache.clear();
    _categoryViewCache.clear();
}

std::vector<CategoryViewDataPtr> MatchesProvider::Categories() const {
    std::vector<CategoryViewDataPtr> categories;
    categories.reserve(_categoryViewCache.size());
    for (const auto& [key, category] : _categoryViewCache) categories.push_back(category);
    return categories;
}

MatchViewDataPtr MatchesProvider::GetMatchViewDataForKey(const std::string& key) {
    // A cached picture costs no reading of the tables. The overload looks again because batch
    // callers enter there directly.
    if (auto cached = TryFind(_matchViewCache, key)) return cached;
    return GetMatchViewDataForKey(key, MatchInfoMaps::Read());
}

MatchViewDataPtr MatchesProvider::GetMatchViewDataForKey(const std::string& key, const MatchInfoMaps& info) {
    if (auto cached = TryFind(_matchViewCache, key)) return cached;
    const auto matchType = GameConfigsAccessor::Instance()->FindMatchType(key);
    if (!matchType) {
        cLog.Error("Can't find match with key: {0}", key);
        return nullptr;
    }
    // The cache is passed along so that the new view data is registered in it, and the next
    // request for this key ends at the lookup above.
    return CategoryViewData::RegisterMatchDataInCache(MatchData::CreateNew(*matchType, info.extras),
                                                      _matchViewCache, info);
}

void MatchesProvider::UpdateProgressData() {
    auto* profiles = DI::TryGet<IProfilesManager>();
    // A scene can load before the first set-up is done, so an empty cache is worth a warning but
    // is no failure.
    if (_matchViewCache.empty() || !profiles) {
        cLog.Warn("MatchesProvider skips UpdateProgressData...");
        return;
    }
    int count = 0;
    // Finished records come second, so if an id were in both lists, the finished record would be
    // the one applied last.
    for (const auto& records : {profiles->GetInProgressMatches(), profiles->GetFinishedMatches()}) {
        for (const MatchProgressPtr& record : records) {
            if (const auto viewData = TryFind(_matchViewCache, record->matchid())) {
                viewData->UpdateProgressData(record);
                ++count;
            } else {
                cLog.Warn(
                    "Match {0} is not presented in internal match data, but we received progress for it, "
                    "ignore...",
                    record->matchid());
            }
        }
    }
    cLog.Info("Update progress for {0} matches...", count);
}

CategoryViewDataPtr MatchesProvider::UpdateCategory(const std::string& categoryId,
                                                    const std::vector<MatchData>& matches) {
    const auto info = MatchInfoMaps::Read();
    auto category = GetOrAddCategory(categoryId);
    // Putting each picture first turns the order round, so the loop runs backwards: for A, B, C it
    // places C, then B, then A, and the category begins with A, B, C.
    for (const MatchData& match : std::views::reverse(matches)) {
        category->PutFirst(CategoryViewData::RegisterMatchDataInCache(match, _matchViewCache, info));
    }
    return category;
}

void MatchesProvider::AddMatchFromInternalCache(const std::string& matchTypeID) {
    const auto matchType = GameConfigsAccessor::Instance()->FindMatchType(matchTypeID);
    const auto viewData = TryFind(_matchViewCache, matchTypeID);
    // Both are needed: the table entry tells the picture's own category, and the view data is what
    // gets marked.
    if (!matchType || !viewData) return;
    for (const std::string& key : {MatchParser::FirstCategoryKey(), matchType->categoryid()}) {
        const auto category = TryFind(_categoryViewCache, key);
        if (category && StandardContainersExtension::Contains(category->Matches(), viewData))
            viewData->MarkAsNewAndHide();
    }
}

void MatchesProvider::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == cSceneCore || sceneName == cSceneMeta) UpdateProgressData();
}

CategoryViewDataPtr MatchesProvider::GetOrAddCategory(const std::string& key) {
    // For a new key `[]` inserts a null pointer, and the reference lets the next line fill that
    // same slot.
    CategoryViewDataPtr& category = _categoryViewCache[key];
    if (!category) category = std::make_shared<CategoryViewData>(key);
    return category;
}

void MatchesProvider::ConstructMyWorkCategoriesTuple() {
    auto* profiles = DI::TryGet<IProfilesManager>();
    // Without a profiles manager the My Works lists built earlier stay as they are.
    if (!profiles) return;
    auto inProgress = GetViewDataListFromMatchProgress(profiles->GetInProgressMatches());
    auto finished = GetViewDataListFromMatchProgress(profiles->GetFinishedMatches());
    // Copied here because the two sources are moved away below. The pictures in progress stand
    // before the finished ones, each part in its own order.
    auto overall = inProgress;
    overall.insert(overall.end(), finished.begin(), finished.end());

    // The default member values create three new categories, so a caller that still holds the old
    // ones doesn't see them change.
    _cachedMyWorkCategories = {};
    _cachedMyWorkCategories.InProgress->SetManualMatches(std::move(inProgress));
    _cachedMyWorkCategories.Finished->SetManualMatches(std::move(finished));
    _cachedMyWorkCategories.Overall->SetManualMatches(std::move(overall));
}

std::vector<MatchViewDataPtr> MatchesProvider::GetViewDataListFromMatchProgress(
    std::vector<MatchProgressPtr> records) const {
    // `records` is passed by value, so sorting it leaves the caller's list alone. Records with
    // equal times keep the order they came in.
    std::ranges::stable_sort(records, std::greater(), &MSPData::MatchProgress::lasttryat);
    const auto configs = GameConfigsAccessor::Instance();
    std::vector<MatchViewDataPtr> list;
    for (const MatchProgressPtr& record : records) {
        const std::string& id = record->matchid();
        // The cache outlives a set-up, so it may still hold a picture that the present tables
        // lack. Such a picture is left out here, though its view data could be found.
        if (!configs->MatchTypes().contains(id)) {
            cLog.Warn("Match type with id:{0} not found.", id);
        } else if (auto viewData = TryFind(_matchViewCache, id)) {
            list.push_back(std::move(viewData));
        } else {
            cLog.Warn(
                "Strange situation, in progress we have match {0} that was not presented in internal map ",
                id);
        }
    }
    return list;
}

}  // namespace Tindra

// A library over tables that the test states. Pictures go by short names.
#pragma once

#include <gmock/gmock.h>

#include "data/assets/assets_manager_interface.h"
#include "frame/time/time_data.h"
#include "game/catalogue/daily_explorer_data_provider.h"
#include "game/catalogue/matches_provider.h"
#include "support/data/game_data.h"
#include "support/data/player_data.h"
#include "support/frame_fixture.h"

namespace Testing {

using Json = nlohmann::json;

// Serves texts from memory by key. Its coroutines do not wait for anything, and a key without a
// text throws out_of_range from at, so a test must state each text that it loads.
struct TextAssets final : Orvane::IAssetsManager {
    Engine::Task<> InitializeAsync() override { co_return; }
    void ReleaseAsset(const std::string&) override {}
    bool ContainsKey(const std::string& key) const override { return texts.contains(key); }
    Engine::Task<Orvane::Asset> LoadAssetInternalAsync(std::string key, Engine::CancellationToken) override {
        co_return Orvane::Asset(std::make_shared<Orvane::TextAsset>(Orvane::TextAsset{texts.at(key)}));
    }

    std::map<std::string, std::string> texts;
};

// "a b* c+": the ids in order, with * on a new picture and + on a featured one.
inline std::string Describe(const Tindra::CategoryViewDataPtr& category) {
    std::string text;
    for (const auto& match : category->Matches()) {
        // Both marks can stand together, as in "a*+". An empty category gives an empty text.
        text += (text.empty() ? "" : " ") + match->MatchTypeID() + (match->IsNew() ? "*" : "") +
                (match->IsInFeaturedBlock ? "+" : "");
    }
    return text;
}

class CatalogueFixture : public FrameFixture {
protected:
    using Names = std::vector<std::string>;

    CatalogueFixture() {
        LoadEmptyTables();
        LoadPlayerData();
        Orvane::DI::Bind<Orvane::IAssetsManager>(assets);
    }

    static std::int64_t Now() { return Orvane::TimeData::ServerUnixTimeNow(); }

    // Ordered so that the first comes first. A picture that the catalogue lacks is added, unless it is
    // "ghost".
    Json Entries(const Names& ids) {
        Json entries = Json::array();
        for (const std::string& id : ids) {
            // A ghost still gets its entry below, so a list can name a picture that the catalogue
            // lacks. try_emplace keeps what a test has already set on a picture.
            if (id != "ghost")
                pictures.try_emplace(id, Json{{"MatchTypeID", id}, {"TokenTypeID", id}, {"UpdatedAt", 1}});
            // Higher orders come first. The size is read before the entry is added, so three ids
            // get 3, 2 and 1.
            entries.push_back({{"MatchTypeID", id}, {"Order", ids.size() - entries.size()}});
        }
        return entries;
    }

    // A named set with one enabled variant.
    static Json Set(const std::string& name, const char* listName, Json variant) {
        // emplace leaves a member that is already there, so a variant passed with IsEnabled false
        // stays disabled.
        variant.emplace("IsDefault", true);
        variant.emplace("IsEnabled", true);
        return {{"Name", name}, {listName, Json::array({variant})}};
    }

    // The picture list is an asset text, while the category itself is a table row. Rows are kept
    // between calls, and each call writes the whole table again with one more.
    void SetCategory(const std::string& name, int order, const Names& ids, bool isEnabled = true) {
        assets.texts[name + "_category"] = Json{{"Matches", Entries(ids)}}.dump();
        _categories["CategoryTypes"].push_back(Set(
            name, "CategoryTypeSet", {{"CategoryTypeID", name}, {"Order", order}, {"IsEnabled", isEnabled}}));
        OverrideTable("categories", _categories.dump());
    }

    void AddPack(const std::string& name, Json pack, const Names& ids = {}) {
        pack["PackTypeID"] = name;
        pack["Matches"] = Entries(ids);
        _packs["PackTypes"].push_back(Set(name, "PackTypeSet", pack));
        OverrideTable("packs", _packs.dump());
    }

    // Replaces the whole streaks table, so there is one pool at a time. Its entries have a reward
    // and no order: their place in the list decides their day.
    void SetDailyPool(const Names& ids, std::int64_t startedAt = 0) {
        Json pool{{"PoolName", "year"}, {"StartedAt", startedAt}, {"Matches", Entries(ids)}};
        for (Json& item : pool["Matches"]) {
            item.erase("Order");
            item["Reward"] = Json::object();
        }
        Json table;
        table["StreakTypes"].push_back(
            Set("streaks_default", "StreakTypeSet", {{"MatchesPoolName", "year"}}));
        table["StreakMatchesPools"].push_back(pool);
        OverrideTable("streaks", table.dump());
    }

    // With new providers, as after a relaunch.
    void Launch() {
        // Pictures become a table only here, so a change made to them after a launch needs another
        // Launch to be seen. Reload does not write them.
        Json table{{"MatchTypes", Json::array()}};
        for (const auto& [id, picture] : pictures) table["MatchTypes"].push_back(picture);
        OverrideTable("matches", table.dump());
        // The daily provider is built on the matches provider, so the two are replaced together
        // and the matches are initialised first.
        daily.emplace(matches.emplace());
        Await(matches->InitAsync({}));
        daily->Init();
    }

    // Runs the setup again on the same providers, so a picture held from before can be checked
    // against the new state.
    void Reload() {
        Await(matches->SetupMatchesAsync({}));
        daily->SetupWithRealData();
    }

    std::string Category(const std::string& key) const {
        for (const auto& category : matches->Categories()) {
            if (category->CategoryLocKey() == key) return Describe(category);
        }
        // Tells an absent category from an empty one.
        return "(none)";
    }

    std::map<std::string, Json> pictures;
    TextAssets assets;
    std::optional<Tindra::MatchesProvider> matches;
    std::optional<Tindra::DailyExplorerDataProvider> daily;

private:
    Json _categories;
    Json _packs;
};

}  // namespace Testing

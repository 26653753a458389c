// The library is rebuilt on every return to it, so the build must stay close to linear in the catalogue.
#include "benchmarks.h"
#include "client_config_crc/config_crc.pb.h"
#include "config_game/config_categories_catalog.pb.h"
#include "config_game/config_constants.pb.h"
#include "config_game/config_featured_catalog.pb.h"
#include "config_game/config_matches_catalog.pb.h"
#include "config_game/config_matches_extras.pb.h"
#include "config_game/config_matches_mystery.pb.h"
#include "config_game/config_matches_paid_info.pb.h"
#include "config_game/config_packs.pb.h"
#include "config_game/config_streaks_catalog.pb.h"
#include "data/assets/assets_manager.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/storage/files.h"
#include "frame/locator/di.h"
#include "game/catalogue/daily_explorer_data_provider.h"
#include "game/catalogue/matches_provider.h"
#include "installation.h"
#include "pdata/pdata_wallet.pb.h"
#include "platform/folders.h"
#include "protocol/message_json.h"

namespace Bench {
namespace {

using namespace Orvane;
using namespace MSConfigGame;

constexpr int cFewPictures = 1'000;
constexpr int cManyPictures = 10'000;
// Ten times the pictures take about ten times as long in a linear build and a hundred times in a
// quadratic one, and this lies between the two.
constexpr double cLimit = 20;

// The categories and packs grow in number with the catalogue; the daily pictures come on top of it.
constexpr int cPicturesPerCategory = 100;
constexpr int cPicturesPerPack = 10;
// Packs take the first tenth of the pictures, while progress goes to one picture in ten all
// through the catalogue. Of 1,000 pictures, 0 to 99 are in packs, and 0, 10, 20 and so on up to
// 990 are started.
constexpr int cOneInPackOrStarted = 10;
constexpr int cDailyPictures = 366;

// Hands the accessor one table as the only entry, under the id that belongs to its name. The
// accessor must have been created before, and at() throws for a name that it does not know.
void Load(const std::string& name, const ProtoMessage& table) {
    const auto configs = GameConfigsAccessor::Instance();
    ConfigEntries entries;
    entries[configs->ConfigNameToIdMap().at(name)].set_configdata(MessageToBytes(table));
    configs->Init(entries);
}

// Gives the variant back so that the caller can go on filling it in the same expression.
template <class Variant>
Variant& Enabled(Variant* variant) {
    variant->set_isdefault(true);
    variant->set_isenabled(true);
    return *variant;
}

// Works on any message with a list of matches, and adds the numbers from first up to, but not
// including, first + count.
void List(auto& list, int first, int count) {
    for (int i = first; i < first + count; ++i) list.add_matches()->set_matchtypeid(PictureId(i));
}

void AddVariant(auto* entry, int picture) {
    entry->set_matchtypeid(PictureId(picture));
    entry->add_sets()->set_isdefault(true);
}

void LoadConstants() {
    ConfigConstants table;
    for (const auto& [name, value] : {std::pair("test_campaign_map", "0"),
                                      {"featured_block_before_new_matches", "0"},
                                      {"new_match_marker_period", "172800"},
                                      {"bonus_category_order", "2"},
                                      {"first_category_name", "all"}}) {
        auto& constant = *table.add_constants();
        constant.set_name(name);
        auto& variant = *constant.add_sets();
        variant.set_isdefault(true);
        variant.set_value(value);
    }
    Load("constants", table);
}

// A picture has a row in all four tables under the same id. The last three hold nothing but a
// default variant, so their cost is that of their number of rows.
void LoadPictures(int count) {
    ConfigMatchTypes matches;
    ConfigMatchTypesExtras extras;
    ConfigMatchTypesPaidInfoExtras paid;
    ConfigMatchTypesMysteryInfoExtras mystery;
    for (int i = 0; i < count; ++i) {
        auto& match = *matches.add_matchtypes();
        match.set_matchtypeid(PictureId(i));
        match.set_dimensions("2048x2048");
        AddVariant(extras.add_matchtypeextras(), i);
        AddVariant(paid.add_matchtypepaidinfoextras(), i);
        AddVariant(mystery.add_matchtypemysteryinfoextras(), i);
    }
    Load("matches", matches);
    Load("matches_extras", extras);
    Load("matches_paid_info", paid);
    Load("matches_mystery_info", mystery);
}

// The table holds only the names and variants of the categories. The pictures of each go to a file
// of that name in the content folder, and catalogue.json ties a key to the file: "100_category"
// leads to "100".
void LoadCategories(int pictures) {
    const auto& content = Platform::Get<Platform::Folders>().content;
    ConfigCategoriesTypes table;
    nlohmann::json catalogue;
    const auto add = [&](const std::string& name, int first, int count) {
        auto& set = *table.add_categorytypes();
        set.set_name(name);
        Enabled(set.add_categorytypeset()).set_categorytypeid(name);
        ExternalCategoryType category;
        List(category, first, count);
        Engine::WriteFile(content / name, MessageToJson(category), Engine::Durability::CacheOnly);
        catalogue["assets"].push_back({{"key", name + "_category"}, {"file", name}});
    };
    // A picture is listed twice, under "all" and in its own hundred, so 1,000 pictures make 11
    // categories and 10,000 make 101. The count must be a multiple of cPicturesPerCategory, or the
    // last category would run on into the daily pictures.
    add("all", 0, pictures);
    for (int first = 0; first < pictures; first += cPicturesPerCategory)
        add(std::to_string(first), first, cPicturesPerCategory);
    Engine::WriteFile(content / "catalogue.json", catalogue.dump());
    Load("categories", table);
}

void LoadPacks(int pictures) {
    ConfigPackTypes table;
    // With 1,000 pictures this makes 10 packs of ten, and with 10,000 it makes 100.
    for (int first = 0; first < pictures / cOneInPackOrStarted; first += cPicturesPerPack) {
        auto& set = *table.add_packtypes();
        set.set_name(std::to_string(first));
        List(Enabled(set.add_packtypeset()), first, cPicturesPerPack);
    }
    Load("packs", table);
}

void LoadPools(int pictures) {
    auto featured =
        MessageFromJson<ConfigFeaturedMatches>(R"({"FeaturedMatchesTypes": [{"Name": "featured_set_default",
        "FeaturedMatchesTypeSet": [{"RecommendedMatchCount": 5, "IsDefault": true, "IsEnabled": true}]}]})")
            .value();
    // The fixed part is parsed from JSON and only the long list is added in code. The pool holds
    // the whole catalogue, so it grows along with it.
    List(*featured.add_featuredmatchespools(), 0, pictures);
    Load("featured", featured);

    auto streaks = MessageFromJson<ConfigStreakTypes>(R"({"StreakTypes": [{"Name": "streaks_default",
        "StreakTypeSet": [{"IsDefault": true, "IsEnabled": true}]}]})")
                       .value();
    // The daily pictures are numbered straight after the catalogue's: with 1,000 pictures they are
    // 1,000 to 1,365. TimeBuild therefore asks LoadPictures for that many more.
    List(*streaks.add_streakmatchespools(), pictures, cDailyPictures);
    Load("streaks", streaks);
}

std::shared_ptr<MSPData::PDataWallet> MakeWallet(int pictures) {
    auto wallet = std::make_shared<MSPData::PDataWallet>();
    wallet->mutable_version()->set_dataver(1);
    for (int i = 0; i < pictures; i += cOneInPackOrStarted) {
        auto& progress = *wallet->mutable_matchinfo()->add_progress();
        // One colored region is all the progress a started picture has. TimeBuild later expects to
        // find just these pictures in Overall, 100 of them for 1,000.
        progress.set_matchid(PictureId(i));
        progress.add_coloredregions(0);
    }
    return wallet;
}

// The tables, files, wallet and assets manager are all in place before the clock starts, so only
// the providers are timed. The installation is local and goes away on return, so the small and the
// large catalogue never exist together.
Engine::Seconds TimeBuild(int pictures) {
    Installation installation;
    GameConfigsAccessor::CreateInstance();
    LoadConstants();
    LoadPictures(pictures + cDailyPictures);
    LoadCategories(pictures);
    LoadPacks(pictures);
    LoadPools(pictures);
    installation.LoadPlayerData().ApplyServerWalletPdata(MakeWallet(pictures));
    DI::Bind<IAssetsManager>(std::make_shared<AssetsManager>());
    installation.Run(DI::Get<IAssetsManager>()->InitializeAsync());

    return Measure([&] {
        Tindra::MatchesProvider matches;
        installation.Run(matches.InitAsync({}));
        Tindra::DailyExplorerDataProvider(matches).Init();
        // Reads the result of the build, so that one which skipped its work fails instead of
        // looking fast.
        if (std::ssize(matches.CachedMyWorkCategories().Overall->Matches()) != pictures / cOneInPackOrStarted)
            throw std::runtime_error("The library is incomplete");
        matches.Clear();
    });
}

}  // namespace

void Catalogue(Report& report) {
    // The small build is measured in the same run as the large one, so the limit does not hang on
    // the speed of the machine.
    const Engine::Seconds few = TimeBuild(cFewPictures);
    report.Ratio("catalogue: build, 10,000 pictures over 1,000", TimeBuild(cManyPictures), few, cLimit);
}

}  // namespace Bench

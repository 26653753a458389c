/*
 * Loads the game's configuration tables from their JSON sources, checks them, and writes them in
 * the form that the game reads. cTables ties each source to its message type and its place in the
 * output. The constructor does the loading: it gathers what texts and recipes define, reads the
 * tables, checks references and numbering, and only then adds what follows from the pictures.
 * Write therefore works on finished tables, and adds the picture catalogue and a list for each
 * category.
 */
#include "content/tables/game_tables.h"

#include <fmt/format.h>

#include "client_config_crc/config_crc.pb.h"
#include "client_config_tokens/config_tokens.pb.h"
#include "config_game/config_ads_types.pb.h"
#include "config_game/config_campaign_map.pb.h"
#include "config_game/config_chest_types.pb.h"
#include "config_game/config_chests_for_progress.pb.h"
#include "config_game/config_constants.pb.h"
#include "config_game/config_featured_catalog.pb.h"
#include "config_game/config_global.pb.h"
#include "config_game/config_hog.pb.h"
#include "config_game/config_levels.pb.h"
#include "config_game/config_local_notifications.pb.h"
#include "config_game/config_matches_extras.pb.h"
#include "config_game/config_matches_mystery.pb.h"
#include "config_game/config_matches_paid_info.pb.h"
#include "config_game/config_news_types.pb.h"
#include "config_game/config_rewarded_chain_catalog.pb.h"
#include "config_game/config_shop.pb.h"
#include "config_game/config_streaks_catalog.pb.h"
#include "content/pipeline/content_error.h"
#include "content/pipeline/digest.h"
#include "content/pipeline/output_tree.h"
#include "content/pipeline/source_files.h"
#include "content/tables/constants_source.h"
#include "content/tables/derived_tables.h"
#include "content/tables/hidden_pet_checks.h"
#include "content/tables/table_reader.h"
#include "content/texts/translations.h"
#include "data/configs/config_files.h"
#include "frame/storage/crc_generate_utils.h"
#include "protocol/message_json.h"

namespace Tindra::Content {

namespace fs = std::filesystem;
using namespace MSConfigGame;

namespace {

using TablePtr = std::unique_ptr<Orvane::ProtoMessage>;

// Besides making a table, the address of each instance serves as a mark of its type, which Get and
// ReadSources compare.
template <class Table>
TablePtr Make() {
    return std::make_unique<Table>();
}

struct TableKind {
    std::string_view source;
    std::string_view shippedAs;  // The set, and the table's id in it.
    TablePtr (*make)();
};

// ReadSources demands a file for every entry and refuses files that have none, so a new table
// needs both. Each message type may occur only once, because Get searches by type.
constexpr TableKind cTables[] = {
    {"global.json", "Game/1", Make<ConfigGlobal>},
    {"tokens.json", "Game/2", Make<ConfigTokenTypes>},
    {"shop.json", "Game/4", Make<ConfigShop>},
    {"ads.json", "Game/11", Make<ConfigAdsTypes>},
    {"local_push_notifications.json", "Game/17", Make<ConfigLocalPushNotifications>},
    {"constants.json", "Game/23", Make<ConfigConstants>},
    {"levels.json", "Game/25", Make<ConfigLevelTypes>},
    {"chests.json", "Game/26", Make<ConfigChestTypes>},
    {"categories.json", "Game/27", Make<ConfigCategoriesTypes>},
    {"news.json", "Game/29", Make<ConfigNewsTypes>},
    {"matches_extras.json", "Game/30", Make<ConfigMatchTypesExtras>},
    {"streaks.json", "Game/31", Make<ConfigStreakTypes>},
    {"matches_paid_info.json", "Game/32", Make<ConfigMatchTypesPaidInfoExtras>},
    {"matches_mystery_info.json", "Game/33", Make<ConfigMatchTypesMysteryInfoExtras>},
    {"campaign_map.json", "Game/34", Make<ConfigCampaign>},
    {"packs.json", "Game/35", Make<ConfigPackTypes>},
    {"featured.json", "Game/36", Make<ConfigFeaturedMatches>},
    {"rewarded_chain.json", "Game/37", Make<ConfigRewardedChain>},
    {"chests_for_progress.json", "Game/38", Make<ConfigChestsForProgress>},
    {"hog.json", "Game/39", Make<ConfigHog>},
    {"view_data_tokens.json", "Client/3", Make<ClientProto::ViewDataTokensCollection>},
};
// The picture catalogue has no source file, so it stands outside cTables. Write makes it from the
// recipes.
constexpr std::string_view cCatalogueShippedAs = "Game/28";

// A recipe defines its picture and its token, and uses its categories and its pack. Packs are
// looked up by the id made from their name, so the plain name goes along as the spelling for error
// messages. A recipe without a pack mentions none.
void NoteRecipe(const PictureRecipe& recipe, CrossReferences& references) {
    references.Define(Kind::Picture, recipe.id);
    references.Define(Kind::Token, recipe.TokenTypeId());
    for (const std::string& name : recipe.categories)
        references.Use(Kind::Category, {name, name, recipe.where});
    if (!recipe.pack.empty())
        references.Use(Kind::Pack, {IdFor("pack", recipe.pack), recipe.pack, recipe.where});
}

// Each entry's number must equal its position. Numbers 0, 1, 3 fail at entry [2], with the message
// that 2 was expected. The comparison is safe between signed and unsigned numbers, and an empty
// list passes.
template <class Entries, class NumberOf>
void CheckCountsFromZero(const Entries& entries, NumberOf numberOf, const fs::path& file,
                         std::string_view list) {
    for (int i = 0; i < entries.size(); ++i) {
        if (std::cmp_not_equal(std::invoke(numberOf, entries[i]), i)) {
            throw ContentError(fmt::format("{}: {}[{}]", file.string(), list, i),
                               fmt::format("expected the number {}", i));
        }
    }
}

// The checksum is taken over the very bytes that are stored in the entry, so the data must be set
// first. "Game/1" ends up in resources/Configs/Game/1.txt.
void WriteTable(std::string_view shippedAs, const Orvane::ProtoMessage& table, OutputTree& output) {
    ClientProto::ConfigCrcEntry entry;
    entry.set_configdata(Orvane::MessageToBytes(table));
    entry.set_crc(Orvane::CrcGenerateUtils::Compute(entry.configdata()));
    output.Write(fmt::format("resources/Configs/{}.txt", shippedAs), Orvane::ConfigFiles::Encode(entry));
}

}  // namespace

// Finds the source by the function that made the table, which is why the cast to Table holds. It
// works only for types listed in cTables, and only after ReadSources has filled _tables. Though
// the method is const, the table it returns can be changed, and the constructor relies on that.
template <class Table>
Table& GameTables::Get() const {
    const auto kind = std::ranges::find(cTables, &Make<Table>, &TableKind::make);
    return static_cast<Table&>(*_tables.at(kind->source));
}

GameTables::GameTables(const fs::path& folder, const PictureLibrary& library,
                       const Translations& translations)
    : _folder(folder), _library(library) {
    CrossReferences references;
    // Texts come from the translations and pictures from the recipes, not from the tables, so
    // their definitions are noted separately.
    for (const std::string& key : translations.Keys()) references.Define(Kind::Text, key);
    for (const PictureRecipe& recipe : library.Recipes()) NoteRecipe(recipe, references);
    ReadSources(references);
    // Needs the tables that were just read, and must precede Check because it adds more uses.
    NoteTitles(references);
    references.Check();
    CheckNumbering();

    // From here on the tables are changed, after all checks have seen them as the sources have
    // them. A category or pack that is dropped below must therefore still have its text and valid
    // references.
    AddPictureTokens(library, Get<ConfigTokenTypes>());
    CompleteCategories(library, Get<ConfigCategoriesTypes>());
    DropEmptyPacks(Get<ConfigPackTypes>());
}

GameTables::~GameTables() = default;

void GameTables::CheckHiddenPets(const std::vector<LevelRecipe>& levels) const {
    CheckLevels(Get<ConfigLevelTypes>(), levels, _folder / "levels.json");
    CheckGoals(Get<ConfigHog>(), _folder / "hog.json");
}

void GameTables::Write(const CutPictures& pictures, OutputTree& output) const {
    // The tables are written as the constructor left them, with picture tokens added and empty
    // categories and packs gone.
    for (const TableKind& kind : cTables) WriteTable(kind.shippedAs, *_tables.at(kind.source), output);
    WriteTable(cCatalogueShippedAs, MakeCatalogue(_library, pictures), output);

    for (const CategoryTypeSet& category : Get<ConfigCategoriesTypes>().categorytypes()) {
        // Built again from the same library and name as in CompleteCategories, so its id and hash
        // match those in the categories table. The game can thus find the file by the id that the
        // table gives it.
        const ExternalCategoryType list = MakeCategoryList(_library, category.name());
        const fs::path path = fmt::format("categories/{}.json", category.name());
        output.Write(path, Orvane::MessageToJson(list));
        output.AddToCatalogue(list.categorytypeid() + "_category", path);
    }
}

void GameTables::ReadSources(CrossReferences& references) {
    for (const TableKind& kind : cTables) {
        const fs::path file = _folder / kind.source;
        nlohmann::json source = ReadJsonSource(file);
        // Only the constants differ in form. They are rewritten before the reader sees them, so it
        // can treat all tables alike.
        if (kind.make == &Make<ConfigConstants>) source = ConstantsAsTable(source, file, references);
        // The new table is stored under its source name first and then filled in place.
        TableReader(file, _library, references).Read(source, *(_tables[kind.source] = kind.make()));
    }
    // Runs after the loop above, when _tables holds every known name. A misspelt or left-over file
    // is thus reported instead of being silently ignored.
    for (const fs::path& file : FilesBelow(_folder)) {
        if (!_tables.contains(file.filename().string()))
            throw ContentError(file, "the game has no such table");
    }
}

// The texts whose keys the game makes from a name.
void GameTables::NoteTitles(CrossReferences& references) const {
    // The key is both the value looked up and the spelling shown, while the place tells which name
    // in which table led to it.
    const auto use = [&](const std::string& key, std::string_view source, const std::string& name) {
        references.Use(Kind::Text, {key, key, fmt::format("{}: \"{}\"", (_folder / source).string(), name)});
    };
    for (const CategoryTypeSet& category : Get<ConfigCategoriesTypes>().categorytypes()) {
        // A category named "animals" needs the text "category_animals".
        use("category_" + category.name(), "categories.json", category.name());
    }
    for (const PackTypeSet& pack : Get<ConfigPackTypes>().packtypes()) {
        const std::string& name = pack.name();
        // Drops everything up to the first underscore: "a_b_c" needs "pack_description_b_c".
        // Without an underscore, find answers npos, adding 1 wraps it to 0, and the whole name is
        // used.
        use("pack_description_" + name.substr(name.find('_') + 1), "packs.json", name);
    }
}

// The hidden-pet mode walks through its levels, days and steps by counting.
void GameTables::CheckNumbering() const {
    // The list names passed here only serve the error message, which then reads like
    // "LevelTypes[2]" after the file.
    CheckCountsFromZero(Get<ConfigLevelTypes>().leveltypes(), &LevelTypeSet::level, _folder / "levels.json",
                        "LevelTypes");
    CheckCountsFromZero(Get<ConfigHog>().dailytypes(), &HogDailyTypeSet::day, _folder / "hog.json",
                        "DailyTypes");
    CheckCountsFromZero(Get<ConfigHog>().progress(), &HogProgressTypeSet::index, _folder / "hog.json",
                        "Progress");
}

}  // namespace Tindra::Content

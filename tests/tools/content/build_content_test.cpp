/*
 * Looks at the content build from three sides. The `BuiltContent` tests read a tree that was built
 * before they run, decode its tables and assets as shipped and hold them against each other. The
 * `ContentBuild` tests assemble a tiny source tree in a temporary folder, build it with `Build`,
 * change it with `Edit` and compare the output files or the error. The last test only loads the
 * project's real sources, without building them.
 */
#include "content/build_content.h"

#include <sstream>

#include <gmock/gmock.h>

#include "client_config_crc/config_crc.pb.h"
#include "config_game/config_campaign_map.pb.h"
#include "config_game/config_constants.pb.h"
#include "config_game/config_levels.pb.h"
#include "config_game/config_streaks_catalog.pb.h"
#include "content/pipeline/content_error.h"
#include "content/pipeline/source_files.h"
#include "content/tables/derived_tables.h"
#include "content/tables/game_tables.h"
#include "content/texts/translations.h"
#include "data/bundle/bundle_file.h"
#include "engine/core/json.h"
#include "engine/render/image_codec.h"
#include "engine/storage/files.h"
#include "frame/storage/crc_generate_utils.h"
#include "frame/storage/hidden_helpers.h"
#include "protocol/message_json.h"
#include "support/built_content.h"
#include "support/temp_folder.h"

namespace Tindra::Content {
namespace {

namespace fs = std::filesystem;
using namespace MSConfigGame;
using nlohmann::json;
using testing::AllOf;
using Testing::BuiltContent;
using testing::HasSubstr;
using testing::Not;
using Testing::PictureId;
using testing::ThrowsMessage;

constexpr char cOnePicture[] =
    R"([{"name": "one", "categories": ["animals"],
         "art": {"family": "sampler", "palette": "lagoon", "size": [128, 128], "detail": 1}}])";

constexpr char cOneLevel[] = R"({"seed": 1, "size": [3, 6], "color": "#b7df7f",
    "arrange": [{"props": ["rock"], "at": [0, 0.5]}], "pets": ["cat2"]})";
// Has to agree with the recipe above, or the build fails: 3 by 6 and one pet. Both entries use the
// same lawn, so a build draws it once.
constexpr char cItsTable[] = R"({"LevelTypes": [
    {"Level": 0, "LevelTypeSet": [{"PrefabName": "lawn", "ItemsCount": 1, "Health": -1, "SizeX": 3, "SizeY": 6, "IsDefault": true}]},
    {"Level": 1, "LevelTypeSet": [{"PrefabName": "lawn", "ItemsCount": 1, "Health": 3, "SizeX": 3, "SizeY": 6, "IsDefault": true}]}]})";

template <class Table>
Table ShippedTable(int id) {
    const std::string text = ReadSource(BuiltContent() / fmt::format("resources/Configs/Game/{}.txt", id));
    // The layers come off from the outside in: the file's text is unhidden, parsed as a JSON
    // entry, and the bytes inside that are the table as a message. The checksum covers those inner
    // bytes.
    const auto entry =
        Orvane::MessageFromJson<ClientProto::ConfigCrcEntry>(Orvane::HiddenHelpers::Unhide(text)).value();
    EXPECT_EQ(entry.crc(), Orvane::CrcGenerateUtils::Compute(entry.configdata()));
    return Orvane::MessageFromBytes<Table>(entry.configdata()).value();
}

std::string ShippedAsset(const std::string& key) {
    static const json cCatalogue = ReadJsonSource(BuiltContent() / "catalogue.json");
    for (const json& asset : cCatalogue.at("assets")) {
        if (asset.at("key") == key) return ReadSource(BuiltContent() / asset.at("file").get<std::string>());
    }
    throw std::out_of_range(key);
}

TEST(BuiltContent, HoldsEveryPictureOfTheCatalogueWhereTheGameLooksForIt) {
    const auto catalogue = ShippedTable<ConfigMatchTypes>(28);
    for (const MatchType& match : catalogue.matchtypes()) {
        const fs::path folder = BuiltContent() / "bundles-v1" / match.matchtypeid();
        const PictureBundle bundle = ReadBundle(ReadSource(folder / "bundleAndroid"));
        const Engine::Vec2i size = bundle.levels.at(0).upscaledTexSize;
        EXPECT_EQ(match.dimensions(), fmt::format("{}x{}", size.x, size.y));
        // `UpdatedAt` is the version of the small bundle, so a table that was not rebuilt with its
        // bundle fails here.
        EXPECT_EQ(match.updatedat(), VersionOf(ReadBundle(ReadSource(folder / "bundleAndroid_small"))));
        // Mode 0 goes with an upscaled picture in the bundle and other modes with none; either one
        // without the other fails.
        EXPECT_EQ(match.paintingmode() == 0, bundle.upscaled.has_value());
        EXPECT_EQ(Engine::DecodeImage(ReadSource(folder / "upscaled.png")).value().Size(), size);
        EXPECT_TRUE(fs::exists(folder / "preview.png"));
    }
    // The small bundle of "plain" also ships among the `MatchBundles`, under a flat name that
    // starts with its id.
    EXPECT_TRUE(fs::exists(BuiltContent() / "MatchBundles" / (PictureId("plain") + "_bundleAndroid_small")));
    EXPECT_TRUE(Engine::DecodeImage(ShippedAsset(PictureId("plain") + "_preview")));
    EXPECT_TRUE(Engine::DecodeImage(ShippedAsset("_background_preview_fallback")));
}

TEST(BuiltContent, HoldsEachLevelWithItsPicturesAndItsFirstPetsInView) {
    const auto levels = ShippedTable<ConfigLevelTypes>(25);
    for (const LevelTypeSet& set : levels.leveltypes()) {
        const LevelType& level = set.leveltypeset(0);
        SCOPED_TRACE(level.prefabname());
        EXPECT_TRUE(Engine::DecodeImage(ShippedAsset(level.prefabname() + "_Preview")));
        const json description = json::parse(ShippedAsset(level.prefabname()));
        ASSERT_EQ(description.at("pets").size(), level.itemscount());
        for (const json& pet : description["pets"]) {
            EXPECT_TRUE(Engine::DecodeImage(ShippedAsset(pet.at("image"))));
            // x counts from the middle of the level, so half the width is the limit on either
            // side.
            EXPECT_LT(std::abs(pet.at("x").get<float>()), level.sizex() / 2);
        }
        const json& first = description["pets"][0];
        // Level 0 is held to more: its first pet lies within 2 units of the middle, in whatever
        // direction.
        if (set.level() == 0)
            EXPECT_LT(std::hypot(first.at("x").get<float>(), first.at("y").get<float>()), 2);
        // A share of the height: a level 6 high shows 6 * 0.42 = 2.52 of its width, so x has to
        // stay within 1.26 of the middle. The first three pets are tested, so each level needs at
        // least three.
        constexpr float cNarrowestPhone = 0.42f;
        for (int id = 0; id < 3; ++id)
            EXPECT_LT(std::abs(description["pets"][id].at("x").get<float>()),
                      level.sizey() * cNarrowestPhone / 2);
    }
}

TEST(BuiltContent, KeepsTheIdsThatSavedProgressHolds) {
    // The id is written out because a comparison of two computed ids would miss a change in how
    // they are made.
    EXPECT_EQ(PictureId("plain"), "ada6beba-668b-b7b3-c9b6-dbcf58af1192");
}

TEST(BuiltContent, ListsOnlyTheCategoriesAndPacksThatHavePictures) {
    const auto categories = ShippedTable<ConfigCategoriesTypes>(27);
    EXPECT_EQ(categories.categorytypes_size(), 4);
    const std::string key = categories.categorytypes(0).categorytypeset(0).categorytypeid() + "_category";
    const auto all = Orvane::MessageFromJson<ExternalCategoryType>(ShippedAsset(key)).value();
    ASSERT_EQ(all.matches_size(), 6);
    EXPECT_EQ(all.matches(1).matchtypeid(), PictureId("filled"));
    EXPECT_GT(all.matches(0).order(), all.matches(1).order());

    const auto packs = ShippedTable<ConfigPackTypes>(35);
    ASSERT_EQ(packs.packtypes_size(), 1);
    const PackType& pack = packs.packtypes(0).packtypeset(0);
    ASSERT_EQ(pack.matches_size(), 2);
    EXPECT_GT(pack.matches(0).order(), pack.matches(1).order());
    for (const char* cover : {"preview_mini.jpg", "preview_medium.jpg", "preview_big.jpg"}) {
        EXPECT_TRUE(Engine::DecodeImage(ReadSource(BuiltContent() / "packs-v1" / pack.packtypeid() / cover)));
    }
}

TEST(BuiltContent, HasTheShorthandsSpeltOut) {
    const StreakMatchesPool daily = ShippedTable<ConfigStreakTypes>(31).streakmatchespools(0);
    ASSERT_EQ(daily.matches_size(), 3);
    EXPECT_EQ(daily.matches(2).matchtypeid(), PictureId("daily-3"));
    // The first two days have to give different tokens, so one reward copied to all days would
    // fail.
    EXPECT_NE(daily.matches(0).reward().tokens(0).tokentypeid(),
              daily.matches(1).reward().tokens(0).tokentypeid());

    // The payload is JSON within a string field, so pictures have to appear as ids inside it too.
    const json payload = json::parse(ShippedTable<ConfigCampaign>(34).campaigns(0).sets(0).payload());
    EXPECT_EQ(payload.at("matches_to_up"),
              json({PictureId("plain"), PictureId("tall"), PictureId("mystery")}));

    const auto constants = ShippedTable<ConfigConstants>(23);
    std::map<std::string, std::string> values;
    // Constants are kept as text whatever they mean, hence "1" and a JSON object to parse. A name
    // missing from the table reads as an empty string and fails the checks.
    for (const Constant& constant : constants.constants()) values[constant.name()] = constant.sets(0).value();
    EXPECT_EQ(values["is_hog_enabled"], "1");
    EXPECT_EQ(values["load_match_at_startup_id"], PictureId("plain"));
    EXPECT_TRUE(json::parse(values["hog_input_config"]).is_object());
}

// The game's tables, English texts and documents around a single picture and a single level.
class ContentBuild : public testing::Test {
protected:
    // Copies first and writes after, because `fs::copy` without an overwrite option fails on a
    // file that exists. The level table from the project gives way to one that knows only the
    // lawn.
    ContentBuild() {
        for (const char* folder : {"tables", "texts/en", "levels/props", "legal"}) {
            fs::create_directories(_root / folder);
            fs::copy(Testing::ProjectFolder() / "content" / folder, _root / folder,
                     fs::copy_options::recursive);
        }
        _root.Write("pictures/few.json", cOnePicture);
        _root.Write("levels/lawn.json", cOneLevel);
        _root.Write("tables/levels.json", cItsTable);
    }

    // Answers the progress that it printed.
    std::string Build(const char* output = "out", const char* cache = "cache") {
        std::ostringstream progress;
        BuildContent({_root.Path(), _root / "pictures", _root / cache, _root / output}, progress, 0.1f);
        return progress.str();
    }

    // Replaces the first `from`, or writes the whole file when `from` is empty.
    void Edit(const std::string& file, std::string_view from, std::string_view to) {
        // An empty `from` is found at 0 in an empty text, so `to` becomes the whole file. A `from`
        // that is absent gives npos, and `replace` throws, so an edit that no longer matches the
        // sources cannot pass unnoticed.
        std::string text = from.empty() ? "" : ReadSource(_root / file);
        _root.Write(file, text.replace(text.find(from), from.size(), to));
    }

    template <class Fact>
    auto FilesOf(const char* output, Fact fact) {
        // Keyed by the path within the output folder, so two folders can be compared. The value is
        // what `fact` answers: a time, or the bytes.
        std::map<fs::path, decltype(fact(fs::path()))> files;
        for (const fs::path& file : FilesBelow(_root / output))
            files[file.lexically_relative(_root / output)] = fact(file);
        return files;
    }

    std::string TextsOf(const std::string& set) {
        const std::string bytes = ReadSource(_root / "out/resources/Localizations" / (set + ".bytes"));
        return Orvane::MessageFromBytes<ClientProto::LocalizationCacheEntry>(bytes).value().utf8data();
    }

    Testing::TempFolder _root;
};

TEST_F(ContentBuild, IsRepeatableAndRedoesOnlyWhatChanged) {
    const auto age = [](const fs::path& file) {
        return fs::last_write_time(file).time_since_epoch().count();
    };
    EXPECT_EQ(Build(), "[1/1] Cut one\n[1/1] Drew lawn\n");
    // Equal write times after the second build show that no file was rewritten, not even with the
    // same bytes.
    const auto ages = FilesOf("out", age);
    EXPECT_EQ(Build(), "");
    EXPECT_EQ(FilesOf("out", age), ages);

    // Both edits fall on the one picture, so the next build cuts it again and leaves the lawn
    // alone.
    Edit("pictures/few.json", "\"one\"", "\"renamed\"");
    Edit("pictures/few.json", "\"detail\": 1", "\"detail\": 2");
    EXPECT_EQ(Build(), "[1/1] Cut renamed\n");
    // An empty cache makes everything anew. Equal trees then show that the earlier output kept
    // neither stale bytes nor files of the picture called "one".
    Build("afresh", "another cache");
    EXPECT_TRUE(FilesOf("out", ReadSource) == FilesOf("afresh", ReadSource));
}

TEST_F(ContentBuild, LeavesAFolderOfOtherFilesAlone) {
    // The output folder already holds a file that no build made, so the build refuses rather than
    // clearing it.
    const fs::path letter = _root.Write("out/letter.txt", "Dear all");
    EXPECT_THROW(Build(), ContentError);
    EXPECT_TRUE(fs::exists(letter));
}

TEST_F(ContentBuild, FillsMissingTranslationsFromEnglish) {
    // German gets a single text; the rest of its set comes from English, so "März" stands beside
    // "April". Turkish has no folder here and is still built, from the English texts. "April" is
    // missing there because it belongs to another set.
    Edit("texts/de/time.json", "", R"({"month_march": "März"})");
    Build();
    EXPECT_THAT(TextsOf("General/de-DE"),
                AllOf(HasSubstr("\"März\""), HasSubstr("\"April\""), Not(HasSubstr("\"March\""))));
    EXPECT_THAT(TextsOf("LoadScreen/tr-TR"), AllOf(HasSubstr("\"Reconnect\""), Not(HasSubstr("\"April\""))));
}

TEST_F(ContentBuild, NamesTheFileAndTheEntryOfAFault) {
    struct Fault {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    // Each row changes one file, and an empty `from` writes a whole new one. For example, turning
    // the second level's number from 1 into 7 fails with "expected the number 1", as levels count
    // up from 0 without gaps.
    constexpr Fault cFaults[] = {
        {"pictures/few.json", "animals", "robots", R"("one": there is no category "robots")"},
        {"pictures/few.json", "\"art\"", R"("pack": "moon", "art")", R"("one": there is no pack "moon")"},
        {"pictures/few.json", "\"art\"", R"("mistery": true, "art")", R"("one": a recipe has no "mistery")"},
        {"pictures/few.json", "\"art\"", R"("difficulty": 1, "art")", "no difficulty 1"},
        {"pictures/few.json", "sampler", "cubism", "\"one\": "},
        {"pictures/more.json", "", cOnePicture, "another picture has this name"},
        {"tables/featured.json", "@each:all", "@picture:two",
         R"(["library"].Matches[0].MatchTypeID: there is no picture "two")"},
        {"tables/featured.json", "@each:all", "@each:best", "\"best\" is no group"},
        {"tables/featured.json", "\"library\"", "\"bonus\"", "there is no pool \"bonus\""},
        {"tables/chests.json", "cons_wand", "cons_wend",
         R"(["small"].Reward.Tokens[1].TokenTypeID: there is no token)"},
        {"tables/chests.json", "cons_wand,1", "cons_wand", "Reward: expected a count"},
        {"tables/chests.json", "Rarity", "Rareness", "Rareness: ChestType has no such field"},
        {"tables/levels.json", "\"Level\": 1", "\"Level\": -1", "LevelTypes[1].Level: -1 is no uint32"},
        {"tables/levels.json", "\"Level\": 1", "\"Level\": 7", "expected the number 1"},
        {"tables/levels.json", "lawn", "moon", "LevelTypes[0]: there is no level \"moon\""},
        {"tables/levels.json", "\"ItemsCount\": 1", "\"ItemsCount\": 2", "its recipe hides 1 pets"},
        {"tables/levels.json", "\"SizeX\": 3", "\"SizeX\": 4", "its recipe measures 3 by 6"},
        {"tables/hog.json", "\"LevelCount\": 2", "\"LevelCount\": 0", "Progress[0]: it has no goal"},
        {"levels/lawn.json", "rock", "volcano", "there is no prop \"volcano\""},
        {"levels/lawn.json", "cat2", "duck", "no fair hiding place for \"duck\""},
        {"sounds/zoo.json", "",
         R"({"roar": {"voices": [{"instrument": "bell", "step": 1, "notes": ["H2"]}]}})",
         "\"H2\" is no note"},
        {"tables/ads.json", "@ad:banner", "@ad:poster", "there is no ad type \"@ad:poster\""},
        {"tables/constants.json", "cons_bone", "cons_ball", "init_wallet_tokens: there is no token"},
        {"tables/constants.json", "{", "{\"is_hog_enabled\": 0,", "\"is_hog_enabled\" occurs twice"},
        {"tables/categories.json", "travel", "space", "no English text \"category_space\""},
        {"tables/shop.json", "{", "{,", "line 1"},
        {"texts/en/zoo.json", "", R"({"month_may": "May"})", "month_may: already in"},
        {"texts/de/zoo.json", "", R"({"month_mai": "Mai"})", "month_mai: English has no such key"},
        {"texts/de/zoo.json", "", R"({"ui_time_format_s": "Sekunden"})", "placeholders"},
        {"legal/de/terms.html", "lang=\"de\"", "lang=\"en\"", "expected <html lang=\"de\">"},
        {"legal/ru/privacy.html", "<meta charset=\"utf-8\">", "", "expected <meta charset"},
        {"legal/tr/privacy.html", "</h1>", "\xfe</h1>", "this is not UTF-8"},
        {"legal/pl/help.html", "", R"(<html lang="pl"><meta charset="utf-8">)", "English has no such page"},
        {"legal/eo/privacy.html", "", "<html lang=\"eo\">", "its folder names no language"},
        {"legal/en/privacy.txt", "", "Privacy", "expected a page"},
    };
    for (const auto& [file, from, to, message] : cFaults) {
        // Empty when the row adds a file. The faults share one folder, so the file is removed and
        // what was there before comes back; a fault left behind could make later rows fail for the
        // wrong reason.
        const std::optional<std::string> original = Engine::ReadFile(_root / file);
        Edit(file, from, to);
        EXPECT_THAT([&] { Build(); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(file), HasSubstr(message))));
        fs::remove(_root / file);
        if (original) _root.Write(file, *original);
    }
}

TEST_F(ContentBuild, ShipsEachDocumentInEveryLanguageOrFails) {
    Build();
    for (const char* page : {"de/privacy.html", "vi/terms.html", "page.css"})
        EXPECT_EQ(ReadSource(_root / "out/legal" / page), ReadSource(_root / "legal" / page)) << page;

    // A missing text is filled from English, but a missing page is a fault that stops the build,
    // named by the path it should have.
    fs::remove(_root / "legal/pt/terms.html");
    EXPECT_THAT([&] { Build(); },
                ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("legal/pt/terms.html"), HasSubstr("English has it, but not this"))));
}

// The test build cuts none of the real pictures, so their recipes are at least checked here.
TEST(ContentSources, AgreeWithTheRealPictures) {
    const fs::path sources = Testing::ProjectFolder() / "content";
    const PictureLibrary library(sources / "pictures");
    // Constructing the tables is the whole check: they are made from the real pictures and texts
    // and then dropped.
    EXPECT_NO_THROW(GameTables(sources / "tables", library, Translations(sources / "texts")));
}

}  // namespace
}  // namespace Tindra::Content

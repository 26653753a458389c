/*
 * Checks what players see of the translations: text lookup, placeholder filling, formatted numbers
 * and durations, language codes and localized addresses. The simpler tests load a set straight
 * into the localization manager and read it back with GetText. The repository tests go through
 * three sources instead: a set built into the content folder, a cached one in the data folder and
 * a download answered by hand. Loaded texts outlive a repository, so those tests reset the process
 * state before each new launch.
 */
#include "client_config_crc/config_crc.pb.h"
#include "data/localization/i18n_loader_repository.h"
#include "data/localization/localization_manager.h"
#include "data/localization/localization_utils.h"
#include "data/localization/localized_address.h"
#include "engine/ui/text_source.h"
#include "frame/app/app_settings.h"
#include "frame/storage/compression_utils.h"
#include "frame/storage/io_utils.h"
#include "loc/loc.pb.h"
#include "platform/folders.h"
#include "support/built_content.h"
#include "support/fake_online.h"
#include "support/frame_fixture.h"

namespace Orvane {
namespace {

using namespace LocalizationManager;
using namespace LocalizationUtils;
using namespace Testing;
using testing::ElementsAre;

using LocalizationTest = FrameFixture;

TEST_F(LocalizationTest, SetsOverwriteByIdAndReachTheLabels) {
    auto& labels = Engine::Runtime::Current().Get<Engine::TextSource>();
    int changes = 0;
    const auto changed = labels.OnChanged.Subscribe([&] { ++changes; });
    // The raw string holds two backslashes, so JSON yields a backslash and an n, which must come
    // out as a real line break. The second entry also shows that ID and Translation are accepted
    // with capitals.
    LoadLocalization(R"([{"id":"a","translation":"old"}, {"ID":"b","Translation":"one\\ntwo"}])");
    // Within one set the last entry for an id wins, so "a" goes from "old" to "new" and "first" is
    // not seen. Listeners hear one change for the set, not one for each entry.
    LoadLocalization(R"([{"id":"a","translation":"first"}, {"id":"a","translation":"new"}])");
    // The 7 is no entry, so the whole set is refused: its valid first entry is not applied and the
    // counter stays at 2.
    LoadLocalization(R"([{"id":"a","translation":"never"}, 7])");
    EXPECT_EQ(labels.Get("a"), "new");
    EXPECT_EQ(GetText("b"), "one\ntwo");
    EXPECT_EQ(changes, 2);

    // Drops whatever the refused set logged, so the check below sees the lookups alone.
    log.Clear();
    // An empty key gives an empty text without a complaint. An unknown key gives itself, and
    // asking for it twice is logged once.
    EXPECT_EQ(GetText("") + GetText("gone") + GetText("gone"), "gonegone");
    EXPECT_THAT(log.Problems(), ElementsAre("LocalizationManager haven't text_key: 'gone'"));
}

TEST_F(LocalizationTest, PlaceholdersAreFilledAndNoTranslationCanThrow) {
    // Each translation is filled with -5 and "fox". The width in %02i counts digits without the
    // sign, so -5 becomes -05 where printf would print -5. A placeholder without an argument stays
    // as its number, {2} for the third. Doubled braces become single ones, and %d, {x} and {-1}
    // are left as plain text. A number format on a text, as in {1:D9}, is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"%02i of %s", "-05 of fox"}, {"%i%%s", "-5%fox"},        {"100% %d", "100% %d"},
        {"{1}{0}", "fox-5"},          {"%i %s %i", "-5 fox {2}"}, {"{ %i }", "{ -5 }"},
        {"{{0}} {x} {", "{0} {x} {"}, {"{-1}{1:D9}", "{-1}fox"}};
    for (const auto& [translation, filled] : cases) {
        SetupLocalizedData({{"key", translation}});
        EXPECT_EQ(GetText("key", -5, "fox"), filled) << translation;
    }
}

TEST_F(LocalizationTest, DurationsShowTheirTwoLargestUnits) {
    // Each template names its larger unit first, and the values are passed in that order.
    SetupLocalizedData({{"ui_time_format_d", "%id %ih"},
                        {"ui_time_format_h", "%ih %02im"},
                        {"ui_time_format_m", "%im %is"},
                        {"ui_time_format_s", "%is"}});
    const auto smallCaps = [](const std::string& text) { return "<smallcaps>" + text + "</smallcaps>"; };
    // 25 hours are one day and one hour, so the day template is chosen and minutes are left out.
    EXPECT_EQ(GetTimeStringSimplified(25h), smallCaps("1d 1h"));
    EXPECT_EQ(GetTimeStringSimplified(1h + 5min), smallCaps("1h 05m"));
    EXPECT_EQ(GetTimeStringFromTimeStampSec(90), smallCaps("1m 30s"));
    // Fractions are cut off, not rounded: 59.9 seconds show as 59.
    EXPECT_EQ(GetTimeStringSimplified(59.9s), smallCaps("59s"));
    // A negative rest has no simplified form and shows as dots, even when it is less than a
    // second.
    EXPECT_EQ(GetTimeStringSimplified(-0.5s), "...");
    // Unlike the simplified form, this one keeps the minutes at zero.
    EXPECT_EQ(GetTimeString(59s), smallCaps("0m 59s"));
    // The sum is -3690 seconds, that is -1 hour, -1 minute and -30 seconds. The minute template is
    // used, so the hour does not appear.
    EXPECT_EQ(GetTimeString(-1h - 90s), smallCaps("-1m -30s"));
}

TEST(LocalizationFormatsTest, NumbersAndLanguageCodes) {
    // Shortening cuts and does not round, so 999'999 stays below a million as 999K and 2'999'999
    // is 2M. A negative number is written out in full.
    EXPECT_THAT((std::vector{GetNumericText(999), GetNumericText(999'999), GetNumericText(2'999'999),
                             GetNumericText(-5000)}),
                ElementsAre("999", "999K", "2M", "-5000"));
    // A decimal appears only when it is needed, and a tiny negative share must not show as "-0%".
    EXPECT_THAT((std::vector{GetPercentString(0.255f), GetPercentString(0.5f), GetPercentString(-0.0001f)}),
                ElementsAre("25.5%", "50%", "0%"));
    EXPECT_EQ(GetDayId(std::chrono::year(2025) / 3 / 5), "05");

    // Chinese keeps its region, in lower case, while the other two codes lose theirs.
    EXPECT_THAT((std::vector{ToServerLanguageCode("zh-TW"), ToServerLanguageCode("pt-BR"),
                             ToServerLanguageCode("vi-VI")}),
                ElementsAre("zh-tw", "pt", "vi"));
    EXPECT_EQ(FromServerLanguageCode("pt"), "pt-BR");
    // An unknown language throws instead of passing on a code that the server may not know.
    EXPECT_THROW(ToServerLanguageCode("qq-QQ"), std::invalid_argument);
}

// German ships one of the two documents, English both.
TEST_F(LocalizationTest, AnAddressTakesThePlayersLanguageOrElseTheShippedEnglishCopy) {
    for (const char* page : {"legal/de/privacy.html", "legal/en/privacy.html", "legal/en/terms.html"})
        Engine::WriteFile(platform.folders.content / page, "<html>");
    // A built-in address is compared with the files written above and falls back to "en" when its
    // page is missing. A web address cannot be checked that way: it gets the server's code, so
    // pt-BR becomes pt, and without a placeholder it stays as it is.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"de-DE", "builtin://content/legal/{language}/privacy.html",
         "builtin://content/legal/de/privacy.html"},
        {"de-DE", "builtin://content/legal/{language}/terms.html", "builtin://content/legal/en/terms.html"},
        {"pt-BR", "https://example.org/{language}/terms", "https://example.org/pt/terms"},
        {"pt-BR", "https://example.org/terms", "https://example.org/terms"},
    };
    for (const auto& [language, address, localized] : cases) {
        // LocalizedAddress takes no language and reads the current one, so Init has to come first.
        Init(language);
        EXPECT_EQ(LocalizedAddress(address), localized) << language << ' ' << address;
    }
}

// What the settings name by default is there in each language that has its texts, and no fallback is needed.
TEST(ShippedDocuments, ExistInEveryLanguageOfTheGame) {
    // No frame fixture here: the runtime has to run over the content that was really built.
    FakePlatform platform;
    const TestRuntime runtime(platform, BuiltContent());
    const AppSettings& settings = AppSettings::Instance();
    int languages = 0;
    for (const auto& set :
         std::filesystem::directory_iterator(BuiltContent() / "resources/Localizations/General")) {
        // The stem is the file name without its extension, so de-DE.bytes gives de-DE.
        const std::string code = set.path().stem();
        Init(code);
        for (const std::string& address : {settings.PrivacyPolicyUrl, settings.UserAgreementUrl}) {
            const std::string localized = LocalizedAddress(address);
            // The folder must carry the language's own two letters. A page that fell back to /en/
            // would exist on disk and still fail here for German.
            EXPECT_THAT(localized, testing::HasSubstr("/" + code.substr(0, 2) + "/")) << code;
            EXPECT_TRUE(std::filesystem::is_regular_file(Platform::ShippedFile(localized).value()))
                << localized;
        }
        ++languages;
    }
    // Without this count an empty folder would pass, since the loop would check nothing. It has to
    // change when a language is added or removed.
    EXPECT_EQ(languages, 11);
}

struct TranslationsRepositoryTest : FrameFixture {
    TranslationsRepositoryTest() {
        // The built-in set must be on disk before the first launch reads it. The members below are
        // initialized before this body runs, so the fake service already exists when Relaunch
        // binds it.
        Store(platform.folders.content / "resources/Localizations/General/de-DE.bytes", SetOf("built in"));
        Relaunch();
    }

    static std::string SetOf(std::string_view word) {
        // The doubled braces are fmt's escape for single ones, so the result is a JSON list with
        // one entry for "word".
        return fmt::format(R"([{{"id":"word","translation":"{}"}}])", word);
    }

    static void Store(const std::filesystem::path& file, const std::string& set) {
        ClientProto::LocalizationCacheEntry entry;
        // Stored sets carry 1 and downloads 77, so the number a client reports tells which set it
        // holds.
        entry.set_crc(1);
        entry.set_utf8data(set);
        IOUtils::WriteBinaryObject(file, entry);
    }

    void Relaunch(eTransportTypes transport = eTransportTypes::Online) {
        // The reset comes before the transport, the binding and the language, so that all three
        // belong to the new launch.
        ResetProcessState();
        AppSettings::Instance().TransportType = transport;
        DI::Bind<IOnline>(online);
        Init("de-DE");
        // Destroys the repository of the previous launch, so nothing it kept in memory can reach
        // the new one.
        repository.emplace();
        Await(repository->LoadAsync({}));
    }

    void Refresh(int code, const std::string& setName, const std::string& set) {
        // Saving must be done at once, while the server's answer is still outstanding. The test
        // then delivers that answer itself, and whatever its code, the repository has to end up
        // ready.
        EXPECT_TRUE(repository->SaveAsync({}).IsDone());
        MSLoc::GetTranslationsResponse response;
        (*response.mutable_locales())[setName] = CompressionUtils::CompressToZip(set);
        online->loc.serverCrcs = {{setName, 77}};
        online->loc.answer(code, &response);
        EXPECT_TRUE(repository->IsReady());
    }

    const std::filesystem::path cache = platform.folders.data / "Localizations/General/de-DE.bytes";
    std::shared_ptr<FakeOnline> online = std::make_shared<FakeOnline>();
    std::optional<Ci18NLoaderRepository> repository;
};

TEST_F(TranslationsRepositoryTest, ADownloadIsAppliedAndReadBackByTheNextOnlineLaunch) {
    Refresh(200, "Client:de-DE", SetOf("fresh"));
    EXPECT_EQ(online->loc.clientCrcs, (LocaleCrcs{{"Client:de-DE", 1}}));
    EXPECT_EQ(GetText("word"), "fresh");

    Relaunch();
    // A failed answer changes nothing: the crc sent with this request is the cached 77, and the
    // text stays the one read from the cache.
    Refresh(500, "Client:de-DE", SetOf("refused"));
    EXPECT_EQ(online->loc.clientCrcs, (LocaleCrcs{{"Client:de-DE", 77}}));
    EXPECT_EQ(GetText("word"), "fresh");
    // An offline launch passes over the cache, although the file is still there, and takes the
    // built-in set.
    Relaunch(eTransportTypes::Offline);
    EXPECT_EQ(GetText("word"), "built in");
}

TEST_F(TranslationsRepositoryTest, AnUnreadableOrForeignSetIsNeitherCachedNorUsed) {
    // The first answer is a success with broken content, the second a good set for another
    // language. After both, the client still reports crc 1 and no cache file exists.
    Refresh(200, "Client:de-DE", "{ not a set");
    Refresh(200, "Client:fr-FR", SetOf("foreign"));
    EXPECT_EQ(online->loc.clientCrcs.at("Client:de-DE"), 1u);
    EXPECT_EQ(GetText("word"), "built in");
    EXPECT_FALSE(exists(cache));

    // Here the broken set is already in the cache, so the launch itself has to pass over it and
    // use the built-in one.
    Store(cache, "{ not a set");
    Relaunch();
    EXPECT_EQ(GetText("word"), "built in");
}

}  // namespace
}  // namespace Orvane

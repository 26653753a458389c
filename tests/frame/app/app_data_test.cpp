/*
 * Checks the app's identity, device description, region, server metadata and shipped settings.
 * Most tests use the frame fixture with its fake platform and the current app data, change a fact
 * or feed in a value, and read the result back. Ids also go through AppStorage, so they outlive
 * the object that made them. The last two tests stand apart: one derives an address from a string,
 * the other starts its own runtime over the built content.
 */
#include "frame/app/device_id_provider.h"
#include "frame/app/language_info.h"
#include "frame/storage/app_storage.h"
#include "support/built_content.h"
#include "support/frame_fixture.h"

using namespace Orvane;
using namespace Testing;

namespace {

using AppDataTest = FrameFixture;

TEST_F(AppDataTest, TheIdsAreMadeOnceAndKept) {
    // Stored ids would win over new ones, so the storage is emptied first.
    AppStorage::Clear();
    const auto first = AbstractAppData::Create<TestAppData>(std::string(70, 'd'));
    const auto second = AbstractAppData::Create<TestAppData>("another");
    // The form of a random UUID: version digit 4, then 8, 9, a or b at the start of the fourth
    // group.
    EXPECT_THAT(first->UserID(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(second->UserID(), first->UserID());
    // The id of 70 characters was cut to 64 when first made, and the argument another was ignored
    // because an id was already stored.
    EXPECT_EQ(second->DeviceID(), std::string(64, 'd'));
}

TEST_F(AppDataTest, DescribesTheDevice) {
    platform.clock.SetUtcOffset(-300min);
    // Makes the app data again after the clock is set, so that the offset of -300 minutes is the
    // one described.
    RenewAppData();
    const IAppData& data = CurrentAppData();
    EXPECT_EQ(data.UserAgent(), "tindra.linux/1.2.3");
    EXPECT_EQ(data.UTCOffset(), "-300");
    EXPECT_EQ(data.PreviewsColoredFolder(), "ColoredPreviewsbundles-v1");
    ASSERT_EQ(data.DeviceInfo().size(), 19u);
    EXPECT_THAT(data.DeviceInfo()[11], testing::Pair("supports_3d_textures", "False"));
    EXPECT_EQ(LanguageInfoFactory::Get()->GetIsoLanguage(), "en_US");
    EXPECT_EQ(EditorLanguageInfo().GetLocale(), "English");

    platform.device.advertisingId = "ad";
    // The advertising id is given out only when the platform reports itself as Android; until then
    // the answer is empty even though the device has one.
    EXPECT_EQ(DeviceIDProvider::GetAndroidAdvertisingId(), "");
    platform.device.facts.platform = Platform::RuntimePlatform::Android;
    EXPECT_EQ(DeviceIDProvider::GetAndroidAdvertisingId(), "ad");
}

TEST_F(AppDataTest, TheRegionFollowsTheLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"cs", "CZ"}, {"nl", "BE"}, {"af", "ZA"}, {"", "US"}, {"hi", "US"}};
    // The language does not simply repeat as the region: nl gives BE. The empty string and hi both
    // end at US, but only one of the two leaves a log entry.
    for (const auto& [language, region] : cases) EXPECT_EQ(ToString(ToCountryCode(language)), region);
    EXPECT_THAT(log.Problems(), testing::ElementsAre("Not found region, use default EN"));
}

TEST_F(AppDataTest, UnsafeValuesFromTheServerAreRefused) {
    IAppData& data = CurrentAppData();
    data.SetUserID("player");
    for (const char* id : {"", "..", "../other", "/root", "a\r\nb"}) data.SetUserID(id);
    // None of the five refused ids replaced the earlier one, either in memory or in storage.
    EXPECT_EQ(data.UserID(), "player");
    EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeyUserID, ""), "player");

    // Each field is judged by itself: the version and the bundles folder are taken although the
    // tag has a line break and the news folder climbs out of its parent. A refused field keeps its
    // former value, here the empty tag and news-v1.
    data.SetMetadata({.configVersion = "2",
                      .abTag = "a\nb",
                      .bundlesFolder = "b2",
                      .newsFolder = "../../x",
                      .labels = {"new"}});
    EXPECT_EQ(data.ConfigVersion(), "2");
    EXPECT_EQ(data.ABTag(), "");
    EXPECT_EQ(data.PreviewsFolder(), "Previewsb2");
    EXPECT_EQ(data.NewsFolder(), "news-v1");
    // Five ids and two metadata fields are refused, seven in all, so one of them is turned down
    // without a log entry.
    EXPECT_EQ(log.Problems().size(), 6u);
}

TEST(NetworkFactory, DerivesTheWebSocketAddress) {
    // The scheme follows the server's, https to wss and http to ws. Port 8080 becomes 8081 in the
    // first case, while 9000 stays in the second.
    const std::pair<const char*, const char*> cases[] = {
        {"https://a.example.com:8080", "wss://a.example.com:8081/gw_subscribe"},
        {"http://127.0.0.1:9000/", "ws://127.0.0.1:9000//gw_subscribe"}};
    for (const auto& [server, socket] : cases)
        EXPECT_EQ(AppNetworkFactory(server).WebSocketAddress(), socket);
}

TEST(AppSettingsFile, ShipsOfflineWithTheKeyThatTheContentWasScrambledUnder) {
    FakePlatform platform;
    const TestRuntime runtime(platform, BuiltContent());
    AppSettings& settings = AppSettings::Instance();
    EXPECT_EQ(settings.TransportType, eTransportTypes::Offline);
    EXPECT_EQ(settings.ServerUrl(), "http://127.0.0.1:8080");
    EXPECT_EQ(settings.OfflineConfig.CDNAddress, "builtin://content/");
    // The shipped key has to equal the default of ScramblingSettings, because the built content
    // was scrambled under that one.
    EXPECT_EQ(settings.Scrambling.unique, ScramblingSettings().unique);
    EXPECT_THAT(settings.RateURL(), testing::EndsWith(settings.AppID()));

    settings.OfflineConfig.isTesterAttrSet = true;
    EXPECT_TRUE(settings.OfflineConfig.IsTesterAttrSet());
    settings.TransportType = eTransportTypes::Online;
    // The flag is still set, but it counts only while the transport is offline.
    EXPECT_FALSE(settings.OfflineConfig.IsTesterAttrSet());
}

}  // namespace

/*
 * Checks what attribution, cloud analytics, crash reports and the social network receive when the
 * game talks to AnalyticsManager alone. Start puts the chosen trackers behind the manager, the
 * tests log events, properties, breadcrumbs or exceptions, and Calls reads back the journals
 * written for the services. Where a test has to decide when or how a service answers, it installs
 * a mock in the platform's adapters first and starts the tracker afterwards.
 */
#include <fstream>

#include "ads_analytics/ads/ads_fixture.h"
#include "ads_analytics/trackers/attribution_analytics_tracker.h"
#include "ads_analytics/trackers/cloud_analytics_tracker.h"
#include "ads_analytics/trackers/social_network_analytics_tracker.h"
#include "frame/storage/app_storage.h"
#include "platform/cloud_analytics.h"
#include "platform/social_network_sdk.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::NiceMock;
using Text = const std::string&;

namespace {

// Questions to this service are answered through callbacks passed as arguments, so a test can keep
// one with SaveArg and answer at a moment of its choice.
struct MockAttribution : Platform::IAttributionSdk {
    MOCK_METHOD(bool, Start, (Platform::AttributionConfig), (override));
    MOCK_METHOD(void, GetAttribution, (std::function<void(const Platform::Attribution&)>), (override));
    MOCK_METHOD(void, GetAdid, (std::function<void(Text)>), (override));
    MOCK_METHOD(void, TrackEvent, (Text), (override));
    MOCK_METHOD(void, TrackAdRevenue, (const Platform::AdRevenue&), (override));
    MOCK_METHOD(void, SetPushToken, (Text), (override));
    MOCK_METHOD(void, AddGlobalCallbackParameter, (Text, Text), (override));
};

struct MockAnalytics : Platform::ICloudAnalytics {
    Task<Platform::DependencyStatus> CheckAndFixDependenciesAsync() override { co_return status; }
    // While `id` is unset, value() throws std::bad_optional_access inside the coroutine, which is
    // how a failed request is played. Giving `id` a value makes later requests succeed.
    Task<std::string> GetInstanceIdAsync() override { co_return id.value(); }
    MOCK_METHOD(void, SetConsent, (const Platform::AnalyticsConsent&), (override));
    MOCK_METHOD(void, SetCollectionEnabled, (bool), (override));
    MOCK_METHOD(void, SetSessionTimeout, (std::chrono::minutes), (override));
    MOCK_METHOD(void, SetLogLevel, (LogLevel), (override));
    MOCK_METHOD(void, LogEvent, (Text, const Platform::CloudParameters&), (override));
    MOCK_METHOD(void, SetUserId, (Text), (override));
    MOCK_METHOD(void, SetUserProperty, (Text, Text), (override));

    Platform::DependencyStatus status{true, "Available"};
    std::optional<std::string> id;
};

struct MockSocialNetwork : Platform::ISocialNetworkSdk {
    MOCK_METHOD(void, Init, (std::function<void()>, std::function<void(bool)>), (override));
    MOCK_METHOD(bool, IsInitialized, (), (const, override));
    MOCK_METHOD(void, SetAdvertiserTrackingEnabled, (bool), (override));
    MOCK_METHOD(void, SetAutoLogAppEventsEnabled, (bool), (override));
    MOCK_METHOD(void, ActivateApp, (), (override));
    MOCK_METHOD(void, LogAppEvent, (Text, const Platform::AppEventParameters*), (override));
    MOCK_METHOD(void, SetUserId, (Text), (override));
};

struct TrackersTest : AdsFixture {
    template <class... Tracker>
    static void Start() {
        // The pack expands to one factory for each tracker type, in the order of the template
        // arguments. The manager makes the trackers itself from these, so tests reach them through
        // GetTracker.
        Object::Create("Analytics")
            .Add<AnalyticsManager>(
                AnalyticsManager::Settings{.trackers = {[] { return std::make_unique<Tracker>(); }...}});
        AnalyticsManager::Initialize(true);
    }

    static void StartAll() {
        Start<AttributionAnalyticsTracker, CloudAnalyticsTracker, SocialNetworkAnalyticsTracker>();
    }

    // The fields of a journal's lines for one call, as JSON texts.
    std::vector<std::string> Calls(Text journal, Text call) const {
        std::vector<std::string> calls;
        // A journal that does not exist reads as no lines, so asking about a silent service gives
        // an empty list and not an error.
        std::ifstream file(platform.folders.data / "analytics" / (journal + ".jsonl"));
        for (std::string line; std::getline(file, line);) {
            // ordered_json keeps the fields in the order they were written, which lets the tests
            // compare whole texts. The time differs between runs and the call's name is already
            // known, so both are taken out.
            auto fields = nlohmann::ordered_json::parse(line);
            if (fields["call"] != call) continue;
            fields.erase("time");
            fields.erase("call");
            calls.push_back(fields.dump());
        }
        return calls;
    }
};

TEST_F(TrackersTest, EachServiceGetsItsOwnFormOfAnEventAlsoFromBeforeItWasReady) {
    StartAll();
    AnalyticsManager::LogEvent(
        "level_end",
        MakeAnalyticsParams({{"level_name", "fox"}, {"success", true}, {"progress", 0.5f}, {"x", -3}}));
    AnalyticsManager::LogEvent("colored_segments_2");
    // Neither service is ready before frames have passed. Events logged until then have to be held
    // back and delivered later in their original order, ahead of the one logged after StepFrames.
    EXPECT_TRUE(Calls("analytics", "event").empty());
    EXPECT_TRUE(Calls("social_network", "event").empty());
    StepFrames(2);
    AnalyticsManager::LogEvent("level_end", MakeAnalyticsParams({{"n", 4'000'000'000u}}));

    // Of the three logged events attribution takes one, and gets it as a bare token without name
    // or parameters.
    EXPECT_THAT(Calls("attribution", "event"), ElementsAre(R"({"token":"y7dm4h"})"));
    // Cloud analytics keeps the names but gets the boolean true as 1. The count 4000000000 is
    // above the largest signed 32-bit number, 2147483647, and must not wrap on its way.
    EXPECT_THAT(
        Calls("analytics", "event"),
        ElementsAre(
            R"({"name":"level_end","parameters":{"level_name":"fox","success":1,"progress":0.5,"x":-3}})",
            R"({"name":"colored_segments_2"})", R"({"name":"level_end","parameters":{"n":4000000000}})"));
    // The social network gets level_end under its own event name. level_name becomes fb_level and
    // moves to the end, while true stays a boolean; an event without such a form, like
    // colored_segments_2, passes unchanged.
    EXPECT_THAT(
        Calls("social_network", "event"),
        ElementsAre(
            R"({"name":"fb_mobile_level_achieved","parameters":{"success":true,"progress":0.5,"x":-3,"fb_level":"fox"}})",
            R"({"name":"colored_segments_2"})",
            R"({"name":"fb_mobile_level_achieved","parameters":{"n":4000000000}})"));
}

TEST_F(TrackersTest, PropertiesGoToThoseWhoTakeThem) {
    StartAll();
    // 36 characters but 37 bytes in UTF-8, as the last one takes two. Cloud analytics must cut the
    // property after the 36th character; counting bytes would split that last letter.
    const std::string kept = std::string(35, 'a') + "é";
    AnalyticsManager::SetProperty("user_id", "u");
    AnalyticsManager::SetProperty("label_07", "l");
    AnalyticsManager::SetProperty("device_token", "t");
    AnalyticsManager::SetProperty("long", kept + "cut");
    StepFrames(2);

    // device_token is missing here because it goes out as the push token instead, and "long" is
    // not passed to attribution at all.
    EXPECT_THAT(Calls("attribution", "callback_parameter"),
                ElementsAre(HasSubstr("user_id"), HasSubstr("label_07")));
    EXPECT_THAT(Calls("attribution", "push_token"), ElementsAre(R"({"value":"t"})"));
    for (const char* journal : {"analytics", "crash_reports", "social_network"}) {
        EXPECT_THAT(Calls(journal, "user_id"), ElementsAre(R"({"value":"u"})")) << journal;
    }
    // The quote right after `kept` is the end of the JSON text, so the match proves that "cut" was
    // removed.
    EXPECT_THAT(Calls("analytics", "user_property"),
                ElementsAre(HasSubstr("allow_personalized_ads"), HasSubstr("label_07"),
                            HasSubstr("device_token"), HasSubstr(kept + '"')));
    // Four facts about the device and app come before the properties set above. The two wildcards
    // stand for the entries between them and "long", which crash reports get at full length.
    EXPECT_THAT(Calls("crash_reports", "key"),
                ElementsAre(HasSubstr("Region"), HasSubstr("Language"), HasSubstr("Local"),
                            HasSubstr("Offline"), _, _, HasSubstr(kept + "cut")));
}

TEST_F(TrackersTest, EarlyBreadcrumbsAreKeptAndEarlyExceptionsAreNot) {
    StartAll();
    AnalyticsManager::LeaveBreadcrumb("one");
    AnalyticsManager::LogException(std::runtime_error("early"));
    StepFrames(2);
    AnalyticsManager::LeaveBreadcrumb("two", MakeAnalyticsParams({{"a", 1}, {"b", "x"}}));
    AnalyticsManager::LogException(std::runtime_error("late"));
    // Both breadcrumbs are there although the first was left before the service was ready.
    // Parameters are written as a list with a comma after each, the last one included.
    EXPECT_THAT(
        Calls("crash_reports", "log"),
        ElementsAre(R"({"value":"message: one"})", R"({"value":"message: two, params: { a: 1, b: x, }"})"));
    // "early" was logged before the service was ready and is dropped, not queued like the
    // breadcrumb.
    EXPECT_THAT(Calls("crash_reports", "non_fatal"), ElementsAre(R"({"value":"late"})"));
}

TEST_F(TrackersTest, AttributionAloneHearsOfARewardAndGetsTheRevenue) {
    StartAll();
    StartAds();
    // The viewer has to stay to the end, or no reward would be earned and there would be no event
    // to look for.
    sdk.rewarded.viewer = FakeFullScreenAds::Viewer::WatchesToTheEnd;
    ShowRewarded();
    EXPECT_THAT(Calls("attribution", "event"), ElementsAre(R"({"token":"r8ba3n"})"));
    EXPECT_THAT(
        Calls("attribution", "ad_revenue"),
        ElementsAre(HasSubstr(
            R"("revenue":0.25,"currency":"USD","network":"fake_network","ad_unit":"tindra_rewarded","placement":"gift")")));
    EXPECT_THAT(Calls("analytics", "event"), testing::Not(Contains(HasSubstr("ad_rewarded"))));
}

TEST_F(TrackersTest, TheInstallsOriginBecomesUserProperties) {
    auto& service = platform.adapters.Install<Platform::IAttributionSdk, NiceMock<MockAttribution>>();
    Platform::AttributionConfig config;
    std::function<void(Text)> answerAdid;
    // A NiceMock returns false from Start by default, so success has to be stated. The saved
    // config carries the callback through which the test later reports the attribution.
    EXPECT_CALL(service, Start).WillOnce(testing::DoAll(testing::SaveArg<0>(&config), testing::Return(true)));
    EXPECT_CALL(service, GetAdid).WillOnce(testing::SaveArg<0>(&answerAdid));
    Start<AttributionAnalyticsTracker, RecordingTracker>();
    EXPECT_FALSE(config.isProduction);

    // The tracker token, not the campaign's name, ends up in attribution_campaign_id. The name
    // "spring" is still to be had from the tracker's Attributes.
    config.onAttributionChanged({.trackerToken = "token", .campaign = "spring"});
    answerAdid("adid");
    EXPECT_EQ(AnalyticsManager::GetTracker<AttributionAnalyticsTracker>()->Attributes()->campaign, "spring");
    EXPECT_THAT(AnalyticsManager::GetTracker<RecordingTracker>()->properties,
                ElementsAre(testing::Pair("attribution_adid", "adid"),
                            testing::Pair("attribution_campaign_id", "token")));
}

TEST_F(TrackersTest, TheInstanceIdIsAskedForUntilOneIsStored) {
    auto& service = platform.adapters.Install<Platform::ICloudAnalytics, NiceMock<MockAnalytics>>();
    // Each call makes a new tracker, as a new run of the app would. What carries over from one
    // launch to the next is what lies in AppStorage.
    const auto launch = [] { return CloudAnalyticsTracker().Initialize({}, true).IsInitialized(); };
    const auto& analytics = RecordAnalytics();
    EXPECT_TRUE(launch());
    // Failing to get the id leaves a breadcrumb but does not stop the tracker from initialising.
    EXPECT_THAT(analytics.breadcrumbs, ElementsAre("GetAnalyticsInstanceIdFailed"));
    for (const char* id : {"", "first", "second"}) {
        service.id = id;
        launch();
    }
    // Once "first" is stored it stays, although the service offers "second" at the last launch.
    EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeyAnalyticsPseudoId, ""), "first");

    service.status = {false, "Disabled"};
    EXPECT_FALSE(launch());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Disabled"));
}

TEST_F(TrackersTest, TheGameGetsItsSpeedBackHoweverOftenItWasCovered) {
    auto& service = platform.adapters.Install<Platform::ISocialNetworkSdk, NiceMock<MockSocialNetwork>>();
    std::function<void(bool)> setGameShown;
    EXPECT_CALL(service, Init).WillOnce(testing::SaveArg<1>(&setGameShown));
    Start<SocialNetworkAnalyticsTracker>();

    Time::SetScale(2);
    // Hidden twice in a row: the second call finds the scale already at 0. If it remembered that 0
    // as the speed to return to, the game would stay frozen; the 2 from before the first call must
    // come back.
    setGameShown(false);
    setGameShown(false);
    EXPECT_EQ(Time::Scale(), 0);
    setGameShown(true);
    EXPECT_EQ(Time::Scale(), 2);
}

}  // namespace

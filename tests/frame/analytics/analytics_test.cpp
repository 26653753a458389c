/*
 * Checks how analytics events reach their trackers and what the events contain.
 * AnalyticsManagerTest runs a manager with two trackers, one that records at once and one that
 * holds its events back until told it is ready. CatalogueTest calls the OrvaneAnalytics functions
 * and compares the recorded text, in which the order of parameters counts. Session count, clock
 * and watchdog are set through the app data and the fake platform, so the expected strings depend
 * on what each test sets first.
 */
#include "frame/analytics/online_analytics_tracker.h"
#include "frame/analytics/orvane_analytics.h"
#include "support/frame_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Its service becomes ready only when the test says so.
struct SlowTracker final : AnalyticTrackerAbstract, IAttributionSource {
    using AnalyticTrackerAbstract::FlushCache;
    using AnalyticTrackerAbstract::SetInitialized;

    // Leaves the tracker uninitialised, so events go to the cache until the test itself calls
    // SetInitialized.
    AnalyticTrackerAbstract& Initialize(const std::any&, bool) override { return *this; }
    void LogEvent(const std::string& name, const AnalyticsParams& dict) override {
        // Records the name alone; the parameters are kept only on the way into the cache.
        IsInitialized() ? sent.push_back(name) : LogEventToCache(name, dict);
    }
    void SetProperty(const std::string& key, const std::string& value) override {
        IsInitialized() ? sent.push_back(key) : SetPropertyToCache(key, value);
    }
    std::optional<std::string> AttributionToken() const override { return "campaign"; }
    std::string AttributionAdid() const override { return {}; }

    std::vector<std::string> sent;
};

struct AnalyticsManagerTest : FrameFixture {
    // The settings take factories, not trackers: the manager makes its own instances, and the test
    // fetches them by type after Initialize.
    AnalyticsManager& manager = Object::Create("Analytics")
                                    .Add<AnalyticsManager>(AnalyticsManager::Settings{
                                        .trackers = {[] { return std::make_unique<SlowTracker>(); },
                                                     [] { return std::make_unique<RecordingTracker>(); }}});
};

TEST_F(AnalyticsManagerTest, ATrackerGetsWhatCameAfterInitializeOnceItIsReady) {
    AnalyticsManager::LogEvent("too early");
    AnalyticsManager::Initialize(true);
    // The second call changes nothing: the authorisation given by the first one still stands.
    AnalyticsManager::Initialize(false);
    EXPECT_TRUE(AnalyticsManager::IsAttAuthorized());
    auto& slow = *AnalyticsManager::GetTracker<SlowTracker>();
    auto& quick = *AnalyticsManager::GetTracker<RecordingTracker>();

    AnalyticsManager::LogEvent("first");
    // The list here names trackers to leave out, so only the slow one gets the second event. In
    // LogEventInTrackers the list names those to include, and a null entry in it is skipped.
    AnalyticsManager::LogEvent("second", nullptr, {&quick});
    AnalyticsManager::LogEventInTrackers("third", nullptr, {nullptr, &quick});
    // Flushing before the tracker is ready must neither send nor lose the cache; the events still
    // arrive after SetInitialized.
    slow.FlushCache();
    EXPECT_FALSE(AnalyticsManager::IsInitialized<SlowTracker>());
    slow.SetInitialized(true);
    slow.FlushCache();
    // A repeated flush has nothing left to send, so each name appears once in the expectation
    // below.
    slow.FlushCache();
    EXPECT_THAT(slow.sent, ElementsAre("first", "second", "attribution_campaign_id"));

    // The tracker's own AttributionAdid is empty, so the value device can only come from this
    // event. The manager passes it on to the other tracker as a property.
    slow.OnGetAdid.Raise("device");
    manager.SetEnabled(false);
    AnalyticsManager::LogEvent("unheard");
    EXPECT_THAT(quick.Texts(), ElementsAre("first", "third"));
    EXPECT_THAT(quick.properties,
                ElementsAre(Pair("attribution_adid", "device"), Pair("attribution_campaign_id", "campaign")));
}

TEST_F(AnalyticsManagerTest, TheWatchdogIsPolledOnlyAfterInitialize) {
    platform.watchdog.report = "hang";
    StepFrames();
    // The report is still there after a few frames, because nothing polls the watchdog before
    // Initialize. Once started, it is picked up and cleared within the 1.1 seconds below.
    EXPECT_EQ(platform.watchdog.report, "hang");
    AnalyticsManager::Initialize(true);
    Advance(1.1s);
    EXPECT_TRUE(platform.watchdog.isStarted && platform.watchdog.report.empty() &&
                !platform.watchdog.isBridgeLogging);
    EXPECT_FALSE(AnalyticsManager::GetTracker<OnlineAnalyticsTracker>()->IsInitialized());
}

struct CatalogueTest : FrameFixture {
    static void Show(const std::string& name, const std::string& tab = "all",
                     OrvaneAnalytics::VisibleFlags flags = {}) {
        OrvaneAnalytics::LevelBecameVisible(name, flags, "gallery", tab);
    }

    RecordingTracker& tracker = RecordAnalytics();
};

TEST_F(CatalogueTest, EventsHaveTheirKeysKindsAndDefaults) {
    using namespace OrvaneAnalytics;
    // With four sessions is_first_launch comes out as 0; the test of visible pictures leaves the
    // count at 1 and gets 1.
    CurrentAppData().SetSessionsCount(4);
    InitGame("linux");
    // The repeat is dropped, so init_game appears once in the expected list.
    InitGame("linux");
    LogError("no_bundle");
    // An empty extra is not the same as none: this call adds extra1= to the event, while the one
    // before it has no such parameter.
    LogError("no_bundle", "");
    // The empty placement is reported as auto_load.
    AdAction("banner", "", "ad_start");
    EarnVirtualCurrency("hint", 2, 5, {.Source = "e_event"});
    HogLevelStart("park", "", 12, 0);
    LevelEnd({.levelName = "fox", .type = "daily", .isFinished = true, .progress = 0.5}, 90);
    EXPECT_THAT(
        tracker.Texts(),
        ElementsAre("init_game ad_platform=linux is_first_launch=0 sessions_count=4",
                    "custom_error reason=no_bundle is_first_launch=0 sessions_count=4",
                    "custom_error reason=no_bundle is_first_launch=0 sessions_count=4 extra1=",
                    "ad_action ad_type=banner placement=auto_load action=ad_start",
                    "earn_virtual_currency virtual_currency_name=hint value=2 balance=5 source=e_event "
                    "selected_item=0",
                    "level_start_hog level_name=park screen_id= level_objects=12 level_objects_found=0",
                    "level_end level_name=fox success=True type=daily group= ad_placement= pos_x=0 pos_y=0 "
                    "difficulty=0 duration=90 progress=0.5 is_first_launch=0 sessions_count=4 "
                    "screen_id=undefined_screen tab_id=undefined_tab"));
    // The text form would look the same for a whole number held as a float, so the stored type is
    // checked separately.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(tracker.events.back().parameters->at("duration")));

    AdImpression("net", "banner_meta", "source", "unit", "BANNER", 0.01);
    EXPECT_EQ(tracker.events.back().name, "ad_impression_7d");
    // One impression sends two events, the last of them named ad_impression_7d, with equal
    // parameters.
    EXPECT_EQ(tracker.events.back().parameters, tracker.events.rbegin()[1].parameters);
}

TEST_F(CatalogueTest, VisiblePicturesGoOutInFoursOrWhenTheTabChanges) {
    Show("a", "all", {.isNew = true, .isAdsRequiredToStart = true});
    // A picture shown again too soon is ignored, whatever its tab, so this call neither counts nor
    // closes the batch of the first tab.
    Show("a", "other");
    // The flags are packed into one number: this pair gives 6, which is 4 + 2, and the pair on the
    // first picture gives 9, which is 8 + 1, so the four flags use separate bits.
    Show("b", "all", {.isMystery = true, .isMarkedAsDaily = true});
    // The new tab sends out a and b, and c starts the next batch.
    Show("c", "other");
    platform.clock.Advance(4s);
    // Four seconds after its first showing this is still a repeat and is dropped. At five seconds
    // b counts again, and with c, d and e it completes a batch of four, sent without a change of
    // tab.
    Show("a", "other");
    platform.clock.Advance(1s);
    for (const char* name : {"b", "d", "e"}) Show(name, "other");

    const std::string head = "level_visible is_first_launch=1 sessions_count=1 screen_id=gallery ";
    EXPECT_THAT(
        tracker.Texts(),
        ElementsAre(head + "tab_id=all level_name=a extra=9 level_name1=b extra1=6",
                    head + "tab_id=other level_name=c extra=0 level_name1=b extra1=0 level_name2=d extra2=0 "
                           "level_name3=e extra3=0"));
}

TEST_F(CatalogueTest, TheFirstTwelveLabelsInOrderBecomeProperties) {
    std::vector<std::string> labels;
    // Builds 13 labels from m down to a, one too many and in reverse. Sorting makes label_01 a and
    // label_12 l; m is dropped with a log entry. Twelve labels and two more properties make the
    // 14.
    for (char letter = 'm'; letter >= 'a'; --letter) labels.emplace_back(1, letter);
    OrvaneAnalytics::SetProperties("user", "device", labels);
    EXPECT_EQ(tracker.properties.size(), 14u);
    EXPECT_EQ(tracker.properties["label_01"] + tracker.properties["label_12"], "al");
    EXPECT_THAT(log.Problems(), ElementsAre("too many labels"));
}

}  // namespace

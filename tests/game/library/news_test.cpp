/*
 * Covers the news header of the gallery, the daily banner and the request behind a news picture.
 * The header tests set constants and templates, enter the scene, and then compare the tabs' ids
 * and the pager's current panel as time, swipes and taps move it. The banner is built by hand
 * inside the entered scene, and the request is checked purely by the address and cache path it
 * works out.
 */
#include "engine/ui/scroll/snap_pager.h"
#include "frame/scenes/payload_keys.h"
#include "game/catalogue/matches_provider.h"
#include "game/library/news/news_requester.h"
#include "game/library/news/ui_daily_match_news.h"
#include "game/library/screens_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct News : ScreensFixture {
    static std::vector<std::string> TabIds() {
        std::vector<std::string> ids;
        for (const UINewsTab* tab : Stage::Root().FindAllInChildren<UINewsTab>())
            ids.push_back(tab->NewsTypeId());
        return ids;
    }

    // Relies on the test library having at least one group with one pack; `at` throws otherwise.
    static const std::string& PackId() {
        return Providers().Matches()->PackGroups().at(0)->Packs.at(0)->PackId;
    }
    static int Panel() { return The<SnapPager>().CurrentPanel(); }
};

TEST_F(News, WithTheHiddenPetModeItHoldsOnlyThatTab) {
    // The base fixture has switched this off, so it is turned on again before the entry that
    // builds the header.
    OverrideConstant("is_hog_enabled", "1");
    Templates::Current().Register(MetaTemplates::cCritterHuntNewsTab, [](Object& parent) -> Object& {
        return parent.AddChild("Pets").Add<UINewsTab>().GetObject();
    });
    Enter();

    EXPECT_THAT(TabIds(), ElementsAre("hog_meta"));
    // The tab's width of 351 is 24 less than the fixture's screen width of 375.
    EXPECT_EQ(Seen("Pets").GetTransform().Size(), Vec2(351, MetaTemplates::cNewsHeight));
    EXPECT_FALSE(At("Paging"));
}

TEST_F(News, PagesByItselfBySwipeAndByItsEdgesAndOpensAPack) {
    OverrideConstant("news_scroll_period_time_ms", "2000");
    const RecordingTracker& analytics = RecordAnalytics();
    Enter();
    // The tests' library has one pack: its news entry, and then itself to fill the header up.
    EXPECT_THAT(TabIds(), ElementsAre(PackId(), PackId()));

    Advance(2s);
    EXPECT_EQ(Panel(), 1);
    // Lets the automatic move settle, but stays below the period of 2 s so that no further one
    // begins before the swipe.
    Advance(1.2s);
    Pointer().Drag({80, 680}, {300, 680});
    Advance(1.5s);
    EXPECT_EQ(Panel(), 0);
    // From the first panel, going back wraps round to the last one: 0 becomes 1.
    Tap("Paging/Previous");
    EXPECT_EQ(Panel(), 1);

    Tap("News");
    EXPECT_EQ(The<UIPackView>().CurrentPack()->PackId, PackId());
    EXPECT_THAT(analytics.Texts(), testing::Contains(HasSubstr("screen_id=gallery_banner")));
}

TEST_F(News, TheDailyBannerStartsItsPicture) {
    Enter();
    Object& popup = Seen("Overlays").AddChild("Daily popup");
    auto& banner =
        popup.Add<UIDailyMatchNews>(BuildMatchDisplay(popup), BuildCalendarLight(popup).Get<UICalendar>());
    // Without a picture the button only logs a warning. Once data is set, the same click fills the
    // payloads for a start.
    banner.OnButtonClick();
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "No attached match..."));

    banner.SetDailyMatchData(Providers().Matches()->GetMatchViewDataForKey(PictureId("plain")));
    EXPECT_EQ(TextAt("Daily popup/Calendar"), "15");
    banner.OnButtonClick();
    EXPECT_EQ(scenes.payloads.Get<std::string>("start_match_placement"), "daily_news");
    EXPECT_EQ(scenes.payloads.Get<std::string>("start_match_screen_id"), "gallery_banner");
}

TEST_F(News, ARequestIsCachedUnderItsLastPartUnlessThatIsUnsafe) {
    const NewsRequester relative("/spring/a.png", "id");
    EXPECT_EQ(relative.FullWebAddress(), "builtin://content/news-v1/spring/a.png");
    // The file name is the last part of the address with the id appended: "a.png" and "id" give
    // "a.pngid".
    EXPECT_THAT(relative.FullCachePath().string(), testing::EndsWith("/news/a.pngid"));

    const NewsRequester absolute("https://example.com/x/b.png", "/../../id");
    EXPECT_EQ(absolute.FullWebAddress(), "https://example.com/x/b.png");
    // Here the name would be "b.png/../../id", which leads out of the news folder, so the path
    // stays empty.
    EXPECT_EQ(absolute.FullCachePath(), "");
}

}  // namespace

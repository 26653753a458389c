/*
 * Checks the explore tab: packs with their rewards, the calendar of daily pictures, and the way
 * months are dealt into columns. Most steps tap objects by path and read texts back, while Finish
 * followed by Enter plays the return from a completed picture. The dealing of months is checked
 * directly on DealMonths, without a screen.
 */
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/library/daily/daily_page_scroll_controller.h"
#include "game/library/screens_fixture.h"
#include "game/library/scrollers/daily_block_data.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Explore : ScreensFixture {
    void Open() {
        Enter();
        Tap("Tab bar/explore");
    }
};

TEST_F(Explore, APackTellsItsRewardUntilItIsCompleteAndThenPaysOnce) {
    Finish("pack-1");
    Open();
    EXPECT_EQ(TextAt("Packs/Progress/Count"), "1 / 2");
    Tap("Packs/Cover");
    EXPECT_EQ(TextAt("Counts/Count"), "1/2");
    // With one of two pictures done, the box only opens a bubble that names the reward.
    Tap("View - Pack/Reward");
    EXPECT_EQ(TextAt("Bubble/Hints"), "x8");
    EXPECT_FALSE(At(ViewData::Rewards));

    // The screen is open again on the return from its picture.
    Tap("View - Pack/Column 1/Face");
    Finish("pack-2");
    Enter();
    Advance(1s);
    EXPECT_EQ(TextAt("Counts/Count"), "2/2");

    Button& box = Seen("View - Pack/Reward").Get<Button>();
    // The click is raised twice with no frame between. The reward must be paid once, so 8 hints
    // are held at the end and not 16.
    box.OnClick.Raise();
    box.OnClick.Raise();
    Advance(4s);
    The<UICongratulationsWindow>().HandleRewardDirectlyClick();
    Advance(6s);
    EXPECT_TRUE(At("Reward/Claimed"));
    Tap("View - Pack/Reward");
    EXPECT_FALSE(At(ViewData::Rewards));
    EXPECT_EQ(Held(TokenIds::cHint), 8);
    EXPECT_THAT(log.Messages(LogLevel::Error), IsEmpty());
}

TEST_F(Explore, APackWithoutPicturesOrRewardHasComeNoWay) {
    Enter();
    const auto pack = std::make_shared<PackData>();
    pack->PackId = "empty";
    pack->InternalCategory = std::make_shared<CategoryViewData>("empty");
    UIPack::OpenView(pack);
    Advance(0.5s);
    // A pack without pictures would make the meter divide zero by zero, so its value has to be 0.
    EXPECT_EQ(TextAt("Counts/Count"), "0/0");
    EXPECT_EQ(Seen("Meter/Bar").Get<Slider>().Value(), 0);
}

TEST_F(Explore, TheCalendarCountsItsMonthAndIsOpenAgainAfterAPicture) {
    Open();
    Tap("Daily widget/See all");
    EXPECT_THAT(TextAt("Container/Count"), HasSubstr("0 / 3"));
    EXPECT_TRUE(At("View - Daily Matches/This Day/Reward"));
    EXPECT_EQ(TextAt("View - Daily Matches/Column 0/Calendar"), "02");

    Tap("View - Daily Matches/This Day/Match");
    EXPECT_EQ(scenes.payloads.Get<std::string>("start_match_placement"), "daily_window");
    Finish("daily-3");
    Enter();
    Advance(1s);
    // Read without opening the calendar again: it has to be on show after the return, with the
    // finished day counted and marked as claimed.
    EXPECT_THAT(TextAt("Container/Count"), HasSubstr("1 / 3"));
    EXPECT_TRUE(At("View - Daily Matches/This Day/Claimed"));
}

TEST_F(Explore, MonthsAreDealtWithoutTodayAndStartLevel) {
    const auto month = [](const std::string& name, int days) {
        std::vector<MatchViewDataPtr> pictures;
        for (int day = 1; day <= days; ++day)
            pictures.push_back(std::make_shared<MatchViewData>(name + std::to_string(day)));
        MonthSpawnData data{.category = std::make_shared<CategoryViewData>(name)};
        data.category->SetManualMatches(pictures);
        return data;
    };
    const std::vector months{month("p", 6), month("none", 0), month("q", 4)};
    // Gives p3 an aspect of its own, so that the columns don't fill evenly by themselves.
    months[0].category->Matches()[2]->PreviewAspect = 0.7f;

    std::vector<std::string> orders;
    std::vector<float> secondMonthTops;
    for (const CellList& column : DealMonths(months, months[0].category->Matches()[0], 3, 10)) {
        std::string& order = orders.emplace_back();
        float top = 0;
        for (const CellViewDataPtr& cell : column) {
            const std::string id = cell->GetTypeId();
            // Notes the height at which a column's first q picture starts. The 10 added after each
            // cell is the same spacing that DealMonths was given.
            if (id.starts_with('q') && order.find('q') == order.npos) secondMonthTops.push_back(top);
            order += id;
            top += cell->GetHeight() + 10;
        }
    }

    // p1 is today's picture and is left out, so p2 to p6 go round the three columns in turn. The
    // next month starts again at the first column with q1, and the fourth picture comes back to
    // it. Only that column carries the month's "daily" cell.
    EXPECT_THAT(orders, ElementsAre("dailyp2p5dailyq1q4", "p3p6q2", "p4q3"));
    // The second month must start level in all three columns, although the first put two pictures
    // in two of them and one in the third.
    EXPECT_THAT(secondMonthTops, testing::Each(testing::FloatNear(secondMonthTops[0], 0.01f)));
    // The month without pictures adds no cells and logs one error.
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(HasSubstr("zero matches = none")));
}

}  // namespace

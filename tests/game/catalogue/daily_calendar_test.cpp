/*
 * Checks which picture the daily calendar shows on which date, over a pool with one picture for
 * each day of a leap year. Tests move the clock, launch or reload the providers, and compare the
 * listed months, dates and today's mark with dates worked out by std::chrono. The listing runs
 * from today back to the first day of the month eleven months before. Unless a test sets the
 * clock, it is noon UTC on 15 January 2025.
 */
#include "catalogue_fixture.h"
#include "data/profiles/records/local_match_copy.h"
#include "frame/storage/app_storage.h"
#include "pdata/match_info.pb.h"

namespace {

using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using namespace std::chrono;

// Each day's picture is named after it, as in "2/29".
std::string NameOf(year_month_day date) {
    return fmt::format("{0}/{1}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

class DailyCalendar : public CatalogueFixture {
protected:
    DailyCalendar() {
        Names year;
        // 2000 is a leap year, so the pool has 366 entries and 2/29 has a place of its own.
        for (sys_days day = 2000y / 1 / 1; day <= 2000y / 12 / 31; ++day) year.push_back(NameOf(day));
        SetDailyPool(year);
    }

    void ExpectEveryPictureOnItsDay(year_month_day today, const Names& missing = {}) {
        const year_month current = today.year() / today.month();
        Names expected;
        // For 29 February 2024 the days run back to 1 March 2023. That is 366 days, so no name
        // comes up twice.
        for (sys_days day = today; day >= (current - months(11)) / 1; --day) {
            if (std::ranges::count(missing, NameOf(day)) == 0) expected.push_back(NameOf(day));
        }
        Names listed;
        ASSERT_EQ(daily->MonthsSpawnData().size(), 12u);
        // The newest month comes first: exchange returns the month due now and steps the variable
        // back by one.
        for (year_month expectedMonth = current; const auto& [month, category] : daily->MonthsSpawnData()) {
            EXPECT_EQ(month, std::exchange(expectedMonth, expectedMonth - months(1)));
            for (const auto& match : category->Matches()) {
                listed.push_back(match->MatchTypeID());
                EXPECT_EQ(NameOf(match->DateAsDaily), match->MatchTypeID());
                EXPECT_EQ(match->DateAsDaily.year() / match->DateAsDaily.month(), month);
                EXPECT_EQ(match->IsMarkedAsThisDayDaily, match->DateAsDaily == today);
            }
        }
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(daily->DailyMatchesViewData().size(), expected.size());
    }
};

TEST_F(DailyCalendar, IsRightAcrossNewYearsAndLeapYears) {
    Launch();
    for (const year_month_day today :
         {2024y / 2 / 28, 2024y / 2 / 29, 2024y / 3 / 1, 2024y / 12 / 31, 2025y / 1 / 1, 2025y / 2 / 1,
          2025y / 2 / 28, 2025y / 3 / 1, 2025y / 12 / 31, 2026y / 1 / 15}) {
        SCOPED_TRACE(fmt::format("{0}/{1}", static_cast<int>(today.year()), NameOf(today)));
        // The same providers live through all these dates, so each reload must also undo the marks
        // of the date before.
        platform.clock.SetNow(sys_days(today) + 12h);
        Reload();
        ExpectEveryPictureOnItsDay(today);
    }
}

TEST_F(DailyCalendar, AtMidnightYesterdaysPictureLosesTodaysReward) {
    // Local time is already 04:59 on 1 February, yet the day must turn with UTC, one minute later.
    platform.clock.SetUtcOffset(5h);
    platform.clock.SetNow(sys_days(2025y / 1 / 31) + 23h + 59min);
    Launch();
    const auto yesterday = daily->ThisDayDaily();
    const auto lastFebruary = (*matches)["2/10"];
    EXPECT_TRUE(yesterday->HasDailyCompletionRewards());
    // Storing today's day number withdraws the reward. Tomorrow the number no longer matches, so
    // the new picture can offer its own.
    AppStorage::Add("dailyShownStatus", static_cast<int>(TimeData::ServerUnixTimeNowDays()));
    EXPECT_FALSE(yesterday->HasDailyCompletionRewards());

    platform.clock.Advance(1min);
    Reload();
    EXPECT_FALSE(yesterday->HasDailyCompletionRewards());
    // On 31 January the listing reached back to 1 February 2024. A day later it begins at 1 March,
    // so 2/10 drops out.
    EXPECT_FALSE(lastFebruary->IsMarkedAsDaily);
    EXPECT_EQ(daily->FirstDailyMatchData()->matchTypeId, "2/1");
    EXPECT_TRUE(daily->ThisDayDaily()->HasDailyCompletionRewards());
    EXPECT_TRUE(daily->ThisDayDaily()->BaseDailyReward);
    EXPECT_FALSE(daily->ThisDayDaily()->AdsDailyReward);
}

TEST_F(DailyCalendar, AMissingPictureMovesNoOtherDay) {
    const Names missing{"1/15", "1/3", "7/7"};
    // The pool was written in the constructor and still names these three; they are absent from
    // the table that Launch writes.
    for (const std::string& id : missing) pictures.erase(id);
    Launch();
    ExpectEveryPictureOnItsDay(2025y / 1 / 15, missing);
    EXPECT_FALSE(daily->ThisDayDaily());
    EXPECT_FALSE(daily->FirstDailyMatchData());
    EXPECT_TRUE(daily->IsDailyWidgetEnabled());
}

TEST_F(DailyCalendar, LastYearsPaintingIsWipedWhenItsDayComesRound) {
    Launch();
    const auto tomorrows = (*matches)["1/16"];
    LocalMatchCopy::Write(*PaintPicture("1/16", 4, 4));
    PaintPicture("1/15", 1, 4);
    Reload();
    EXPECT_EQ(matches->CachedMyWorkCategories().Overall->Matches().size(), 2u);

    // Midnight makes 1/16 today's picture, so its finished painting and local copy go, while 1/15
    // keeps its progress.
    platform.clock.Advance(12h);
    Reload();
    EXPECT_FALSE(tomorrows->HasProgress());
    EXPECT_FALSE(LocalMatchCopy::Exists("1/16"));
    EXPECT_THAT(matches->CachedMyWorkCategories().Overall->Matches(),
                testing::ElementsAre((*matches)["1/15"]));
}

TEST_F(DailyCalendar, AShortPoolEndsOnItsLastPictureAndAnEmptyOneShowsNothing) {
    SetDailyPool({"a", "b"});
    Launch();
    // Two entries cannot reach the fifteenth day of the year, so the last one stands for today.
    EXPECT_EQ(daily->ThisDayDaily()->MatchTypeID(), "b");
    EXPECT_EQ(daily->MonthsSpawnData().size(), 1u);

    SetDailyPool({});
    Launch();
    EXPECT_FALSE(daily->IsDailyWidgetEnabled());
    EXPECT_TRUE(log.Contains("NO DATA FOR DAILY EXPLORE DATA PROVIDER"));
}

}  // namespace

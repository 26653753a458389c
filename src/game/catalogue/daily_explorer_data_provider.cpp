/*
 * Builds the calendar from the first daily pool and the server's date. The pool's slots are first
 * listed as days running backwards from today; PrepareCategories cuts that list into months, and
 * AddMonth turns each day into a catalogue picture with its rewards and date. Every rebuild starts
 * with Clear. Days and months are filled side by side, and today's picture is kept apart for quick
 * access.
 */
#include "game/catalogue/daily_explorer_data_provider.h"

#include "config_game/config_streaks_catalog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/log/logger.h"
#include "frame/locator/di.h"
#include "frame/time/time_data.h"
#include "game/catalogue/local_saved_match_provider.h"
#include "game/catalogue/matches_provider.h"
#include "game/catalogue/parser/daily_pools.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Orvane;
namespace chrono = std::chrono;

const Engine::Logger cLog{"DailyExplorerDataProvider"};

// A pool's slots are the days of a leap year, counted from 0.
constexpr chrono::year cLeapYear{2000};
// Slots count from 0, so 31 days of January and 28 of February put 29 February at 59.
constexpr int cLeapDaySlot = 59;
constexpr int cSlotsInYear = 366;

// The date must be given in the leap year; 1 March is then slot 60 whatever the real year.
int SlotOf(chrono::year_month_day dayOfLeapYear) {
    return static_cast<int>((chrono::sys_days(dayOfLeapYear) - chrono::sys_days(cLeapYear / 1 / 1)).count());
}

// From today back to 1 January, then from last 31 December back to the start of last year's next month.
std::vector<DailyMatchesViewData> GetAllDailyMatchesViewData(
    const ConfigPtr<MSConfigGame::StreakMatchesPool>& pool, chrono::year_month_day today) {
    std::vector<DailyMatchesViewData> days;
    const auto addBackwards = [&](int last, int first, chrono::year year) {
        // A pool shorter than the year is read only as far as it goes, and an empty one adds
        // nothing.
        for (int slot = std::min(last, pool->matches_size() - 1); slot >= first; --slot) {
            if (slot == cLeapDaySlot && !year.is_leap()) continue;
            const auto& item = pool->matches(slot);
            days.push_back({item.matchtypeid(), ShareRecordIf(item.has_reward(), pool, item.reward()),
                            ShareRecordIf(item.has_rewardforads(), pool, item.rewardforads())});
        }
    };
    addBackwards(SlotOf(cLeapYear / today.month() / today.day()), 0, today.year());
    // On 15 May 2023 the first call takes slots 134 to 0, and this one 365 to 152, which is 31
    // December back to 1 June 2022. In December the first slot would be 366, so nothing is added.
    addBackwards(cSlotsInYear - 1, SlotOf(cLeapYear / today.month() / chrono::last) + 1,
                 today.year() - chrono::years(1));
    return days;
}

// The pool serves every year, so what was painted before the picture's day belongs to an earlier round.
void ResetIfPlayedBeforeItsDay(MatchViewData& match) {
    // Without a profiles manager or any stored progress there is nothing to reset. The match's
    // DateAsDaily must already hold the day it is shown for.
    auto* profiles = DI::TryGet<IProfilesManager>();
    const auto progress = profiles ? profiles->GetMatchProgress(match.MatchTypeID()) : nullptr;
    if (!progress) return;
    // A try at midnight or later on the picture's day counts for this round. A picture dated 1
    // March 2024 and last tried in March 2023 is reset.
    if (TimeData::FromUnixTime(static_cast<std::uint32_t>(progress->lasttryat())) >=
        chrono::sys_days(match.DateAsDaily))
        return;
    // Progress lives in three places, the profile, the local save and the view data, and all have
    // to go together or the old painting would still show somewhere.
    profiles->ResetProgress(*progress);
    LocalSavedMatchProvider::DeleteLocalMatchProgress(match.MatchTypeID());
    match.UpdateProgressData(nullptr);
}

}  // namespace

void DailyExplorerDataProvider::SetupWithRealData() {
    if (const auto pools = GetDailyPools(); !pools.empty()) {
        const chrono::year_month_day today = chrono::floor<chrono::days>(TimeData::ServerDateTimeNow());
        // The list is a temporary that ends with this call, so AddMonth copies the days it keeps.
        PrepareCategories(GetAllDailyMatchesViewData(pools.front(), today), today);
    }
    _matches.SetupProgress();
}

void DailyExplorerDataProvider::Clear() {
    for (const MonthSpawnData& month : _months) {
        // The marks sit on shared picture objects that can outlive the calendar, so they are
        // removed before the months let go of them.
        for (const auto& match : month.category->Matches()) match->ClearDailyMarks();
    }
    _days.clear();
    _months.clear();
    _thisDayDaily = nullptr;
}

bool DailyExplorerDataProvider::IsDailyWidgetEnabled() const {
    // A missing constant counts as enabled.
    return GameConfigsAccessor::GetIntConstant("is_daily_enabled", 1) == 1 && !_days.empty();
}

void DailyExplorerDataProvider::PrepareCategories(Days days, chrono::year_month_day today) {
    Clear();
    const auto info = MatchInfoMaps::Read();
    chrono::year_month month = today.year() / today.month();
    // The first month is cut at today's day, the others at their full length: on 15 May the first
    // 15 entries are May's, and the next 30 April's.
    for (chrono::day lastDay = today.day(); !days.empty();
         lastDay = ((month -= chrono::months(1)) / chrono::last).day()) {
        const std::size_t count = std::min<std::size_t>(static_cast<unsigned>(lastDay), days.size());
        AddMonth(month, days.first(count), info);
        days = days.subspan(count);
    }
    // When no day has a picture, the months hold only empty categories and are dropped too.
    if (_days.empty()) {
        cLog.Error("NO DATA FOR DAILY EXPLORE DATA PROVIDER");
        _months.clear();
    }
}

void DailyExplorerDataProvider::AddMonth(chrono::year_month month, Days days, const MatchInfoMaps& info) {
    std::vector<MatchViewDataPtr> matches;
    for (std::size_t i = 0; i < days.size(); ++i) {
        auto match = _matches.GetMatchViewDataForKey(days[i].matchTypeId, info);
        if (!match) continue;
        match->SetDailyRewards(days[i].baseReward, days[i].adsReward);
        // The index runs backwards through the month: of 15 days, index 0 is the 15th and index 14
        // the 1st. Counting from the index, not from the pictures found, keeps the dates right
        // after a skipped day.
        match->SetDailyMarker(month / chrono::day(days.size() - i));
        // _months stays empty until the first month is complete, so this holds for today's entry
        // alone.
        if (_months.empty() && i == 0) {
            match->SetThisDayDailyMatchMarker();
            _thisDayDaily = match;
        }
        ResetIfPlayedBeforeItsDay(*match);
        _days.push_back(days[i]);
        matches.push_back(std::move(match));
    }
    auto category = std::make_shared<CategoryViewData>(
        fmt::format("DailyMatches Month: {0}", static_cast<unsigned>(month.month())));
    category->SetManualMatches(std::move(matches));
    _months.push_back({month, std::move(category)});
}

}  // namespace Tindra

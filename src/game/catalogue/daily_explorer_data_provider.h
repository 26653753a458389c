// The daily calendar: one picture for each day of this month and of the eleven before, by the server's date.
#pragma once

#include <optional>
#include <span>

#include "game/catalogue/view_data/category_view_data.h"

namespace Tindra {

class MatchesProvider;

struct DailyMatchesViewData {
    std::string matchTypeId;
    MatchViewData::RewardPtr baseReward;
    MatchViewData::RewardPtr adsReward;
};

struct MonthSpawnData {
    std::chrono::year_month month;
    CategoryViewDataPtr category;  // the newest day first
};

// A day whose picture the catalogue lacks is left out, and moves no other day.
class DailyExplorerDataProvider final {
public:
    // The provider must outlive this one.
    explicit DailyExplorerDataProvider(MatchesProvider& matches) : _matches(matches) {}

    void Init() { SetupWithRealData(); }
    // Without an enabled pool the calendar stays as it was. Either way this completes the provider's set-up.
    void SetupWithRealData();
    void Clear();

    bool IsDailyWidgetEnabled() const;

    // Today first, then backwards.
    const std::vector<Tindra::DailyMatchesViewData>& DailyMatchesViewData() const { return _days; }
    // The current month first.
    const std::vector<MonthSpawnData>& MonthsSpawnData() const { return _months; }

    // All three are today's, and are null when today has no picture: hide the "this day" block then.
    const MatchViewDataPtr& ThisDayDaily() const { return _thisDayDaily; }
    const MatchViewDataPtr& FirstMatchData() const { return _thisDayDaily; }
    const Tindra::DailyMatchesViewData* FirstDailyMatchData() const {
        return _thisDayDaily ? &_days.front() : nullptr;
    }

private:
    using Days = std::span<const Tindra::DailyMatchesViewData>;

    void PrepareCategories(Days days, std::chrono::year_month_day today);
    void AddMonth(std::chrono::year_month month, Days days, const MatchInfoMaps& info);

    MatchesProvider& _matches;
    std::vector<Tindra::DailyMatchesViewData> _days;
    std::vector<MonthSpawnData> _months;
    MatchViewDataPtr _thisDayDaily;
};

}  // namespace Tindra

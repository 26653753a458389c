/*
 * Measures the daily task against the local clock; in the very second of the day's end no time is
 * left, but the task expires only after it.
 */
#include "game/shared/critterhunt/hog_daily_manager_interface.h"

#include <algorithm>

#include "frame/time/time_data.h"

namespace Tindra {

bool HogDailyModel::IsFinishedByTime() const {
    return Orvane::TimeData::LocalTimestampSec() > EndOfDayTimeStamp;
}

std::int64_t HogDailyModel::SecondsLeft() const {
    return std::max<std::int64_t>(0, EndOfDayTimeStamp - Orvane::TimeData::LocalTimestampSec());
}

}  // namespace Tindra

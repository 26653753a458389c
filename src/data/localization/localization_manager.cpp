/*
 * Keeps one table of texts for the process and builds the displayed strings from it. Lookups go
 * through `GetText`, which returns the raw text or the id itself; the overload with arguments then
 * passes that text to `CompositeFormat`. Durations are split into whole units, put into a
 * translated pattern and wrapped in markup. `Init` comes first, because the loaders build their
 * paths from the language code it sets. Changing the table does not touch the labels until
 * `RefreshLabels` is called.
 */
#include "data/localization/localization_manager.h"

#include <array>
#include <cmath>
#include <unordered_set>

#include <boost/algorithm/string/replace.hpp>

#include "data/localization/localization_utils.h"
#include "engine/core/runtime.h"
#include "engine/log/logger.h"
#include "engine/text/icons.h"
#include "engine/ui/text_source.h"
#include "frame/locator/process_wide.h"
#include "frame/storage/app_storage.h"

namespace Orvane::LocalizationManager {
namespace {

const Engine::Logger cLog{"LocalizationManager"};

constexpr std::string_view cSmileText = R"(<sprite name="{0}">)";
constexpr std::string_view cSmileTextTint = R"(<sprite name="{0}" tint=1>)";
constexpr std::string_view cTimerWithClock = R"(<sprite name="wait_time" tint=1>{0})";
constexpr std::string_view cSmallCaps = "<smallcaps>{0}</smallcaps>";
constexpr const char* cTimeText_Common_Days_Hours = "ui_time_format_d";
constexpr const char* cTimeText_Common_Hours_Minutes = "ui_time_format_h";
constexpr const char* cTimeText_Common_Minutes_Seconds = "ui_time_format_m";
constexpr const char* cTimeText_Common_Seconds = "ui_time_format_s";
constexpr const char* cCommon_Progress = "m_common_progress";
constexpr std::array cMonthKeys{"month_january",   "month_february", "month_march",    "month_april",
                                "month_may",       "month_june",     "month_july",     "month_august",
                                "month_september", "month_october",  "month_november", "month_december"};

// `errorKeys` holds the ids already reported as missing, so a label that is read repeatedly does
// not flood the log.
struct State {
    std::string defaultLanguageCode;
    Source source;
    std::unordered_set<std::string> errorKeys;
};

// The check only logs, so a code of the wrong form is stored all the same.
void SetLanguageCode(const std::string& languageCode) {
    LocalizationUtils::ValidateLanguageCode(languageCode);
    AppStorage::Add(PlayerPrefsKeys::KeyAppLanguageCode, languageCode);
}

// The counts are passed as integers, which lets a pattern pad them with a style such as {1:D2}.
// The finished text goes into the small capitals as an argument, so its own braces are not read
// again.
std::string TimeText(const char* key, const auto&... units) {
    return CompositeFormat(cSmallCaps, {GetText(key, units.count()...)});
}

}  // namespace

void Init(const std::string& defaultLanguageCode) {
    LocalizationUtils::ValidateLanguageCode(defaultLanguageCode);
    ProcessWide<State>().defaultLanguageCode = defaultLanguageCode;
    SetLanguageCode(defaultLanguageCode);
    // The name has to match the sprite in `cTimerWithClock`.
    Engine::DefineTextSprite("wait_time", {.icon = "clock"});
}

const std::string& DefaultLanguageCode() {
    return ProcessWide<State>().defaultLanguageCode;
}

const Source& LocalizationSource() {
    return ProcessWide<State>().source;
}

void UpdateSourceTextId(const std::string& textId, std::string textValue) {
    ProcessWide<State>().source.insert_or_assign(textId, std::move(textValue));
}

// Replaces the whole table, unlike `UpdateSourceTextId`, which adds or overwrites one text.
void UpdateSource(Source source) {
    ProcessWide<State>().source = std::move(source);
}

void RefreshLabels() {
    Engine::Runtime::Current().Get<Engine::TextSource>().Bind(
        [](const std::string& key) { return GetText(key); });
}

std::string GetText(const std::string& textId) {
    if (textId.empty()) return {};
    State& state = ProcessWide<State>();
    if (const auto found = state.source.find(textId); found != state.source.end()) {
        // Translations carry line breaks as a backslash and an "n". They are turned into real
        // breaks in the returned copy, and the table keeps them as written.
        return boost::replace_all_copy(found->second, "\\n", "\n");
    }
    // `insert` reports true only for an id that was not there yet, which limits the warning to the
    // first miss.
    if (state.errorKeys.insert(textId).second)
        cLog.Warn("LocalizationManager haven't text_key: '{0}'", textId);
    return textId;
}

bool IsHaveText(const std::string& textId) {
    return !textId.empty() && LocalizationSource().contains(textId);
}

std::string GetSmile(std::string_view smileName, bool tint) {
    return CompositeFormat(tint ? cSmileTextTint : cSmileText, {smileName});
}

std::string GetProgressString(const FormatArgument& value1, const FormatArgument& value2) {
    return GetText(cCommon_Progress, value1, value2);
}

// Each smaller unit is counted in what the larger one leaves over. 93,784 seconds are 1 day, 2
// hours, 3 minutes and 4 seconds, and show as 1 and 2 in the days pattern; 3,725 seconds show as 1
// and 2 in the hours pattern, and the last 5 seconds are dropped.
std::string GetTimeString(Engine::Seconds time) {
    using namespace std::chrono;
    const auto total = duration_cast<seconds>(time);
    const auto wholeDays = duration_cast<days>(total);
    const auto wholeHours = duration_cast<hours>(total % days(1));
    const auto wholeMinutes = duration_cast<minutes>(total % 1h);
    if (wholeDays >= days(1)) return TimeText(cTimeText_Common_Days_Hours, wholeDays, wholeHours);
    if (wholeHours >= 1h) return TimeText(cTimeText_Common_Hours_Minutes, wholeHours, wholeMinutes);
    return TimeText(cTimeText_Common_Minutes_Seconds, wholeMinutes, total % 1min);
}

std::string GetTimeString_WithClock(Engine::Seconds time) {
    return CompositeFormat(cTimerWithClock, {GetTimeString(time)});
}

std::string GetTimeStringSimplified(Engine::Seconds timeSpan) {
    using namespace std::chrono;
    // This test must come first, as a negative time would also pass the next one. Exactly zero
    // still shows as zero seconds.
    if (timeSpan < 0s) return "...";
    if (timeSpan < 1min) return TimeText(cTimeText_Common_Seconds, duration_cast<seconds>(timeSpan));
    return GetTimeString(timeSpan);
}

// The number is taken as a length of time in seconds, not as a moment in the calendar.
std::string GetTimeStringFromTimeStampSec(std::int64_t timeStamp) {
    return GetTimeStringSimplified(std::chrono::seconds(timeStamp));
}

std::string GetPercentString(float percentNormalized) {
    // Rounds to tenths of a percent: 0.1234 gives 123, which is shown as 12.3%.
    const double tenths = std::round(static_cast<double>(percentNormalized) * 1000);
    return fmt::format("{}%", tenths == 0 ? 0.0 : tenths / 10);  // never "-0%"
}

std::string GetNumericText(int value) {
    constexpr int cThousand = 1'000;
    constexpr int cMillion = 1'000'000;
    // Integer division cuts the rest off: 1,999,999 is "1M" and 999,999 is "999K". Negative values
    // match neither test and are written in full.
    if (value >= cMillion) return fmt::format("{0}M", value / cMillion);
    if (value >= cThousand) return fmt::format("{0}K", value / cThousand);
    return std::to_string(value);
}

std::string GetMonthName(std::chrono::year_month_day date) {
    // Months count from 1 and the array from 0. A month outside 1 to 12 makes `at` throw.
    return GetText(cMonthKeys.at(static_cast<unsigned>(date.month()) - 1));
}

std::string GetDayId(std::chrono::year_month_day date) {
    return fmt::format("{:02}", static_cast<unsigned>(date.day()));
}

}  // namespace Orvane::LocalizationManager

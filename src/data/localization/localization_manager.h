// The texts of the player's language, and the formats of durations, counts and dates.
#pragma once

#include <chrono>
#include <unordered_map>

#include "data/localization/composite_format.h"
#include "engine/core/seconds.h"

namespace Orvane::LocalizationManager {

using Source = std::unordered_map<std::string, std::string>;

// Takes a code such as "en-US".
void Init(const std::string& defaultLanguageCode);
const std::string& DefaultLanguageCode();

const Source& LocalizationSource();
void UpdateSourceTextId(const std::string& textId, std::string textValue);
void UpdateSource(Source source);
// Makes the UI's labels take their words from here, and read them again. Call it after changing texts.
void RefreshLabels();

// A missing text is logged once and shows as its id.
std::string GetText(const std::string& textId);
bool IsHaveText(const std::string& textId);

// With its placeholders filled: `GetText("level_number", 7)`.
std::string GetText(const std::string& key, const auto& first, const auto&... rest) {
    return CompositeFormat(GetText(key), {first, rest...});
}

std::string GetSmile(std::string_view smileName, bool tint);
std::string GetProgressString(const FormatArgument& value1, const FormatArgument& value2);

// The two largest units, down to minutes and seconds.
std::string GetTimeString(Engine::Seconds time);
std::string GetTimeString_WithClock(Engine::Seconds time);
// For timers: seconds alone in the last minute, and "..." once the time has run out.
std::string GetTimeStringSimplified(Engine::Seconds timeSpan);
std::string GetTimeStringFromTimeStampSec(std::int64_t timeStamp);

// 1 is "100%". At most one decimal is shown.
std::string GetPercentString(float percentNormalized);
// 999, 1K, 2M: always rounded down.
std::string GetNumericText(int value);

std::string GetMonthName(std::chrono::year_month_day date);
// The day of the month, in two digits.
std::string GetDayId(std::chrono::year_month_day date);

}  // namespace Orvane::LocalizationManager

/*
 * Converts the two saved goal records to and from JSON text. GoalRules::LoadRecordAsync calls
 * FromJson and replaces a record that fails to parse with a new one, and GoalRules::Save writes
 * the result of ToJson.
 */
#include "game/critterhunt/goals/goal_records.h"

#include "game/shared/critterhunt/saved_json.h"

namespace Tindra {

using namespace SavedJson;

HogDailyProgressData HogDailyProgressData::FromJson(std::string_view text) {
    const Json record = Json::parse(text);
    // The fallbacks repeat the struct's own defaults, so the two must be changed together.
    return {.DayIndex = Member(record, "DayIndex", 0),
            .FinishTimestamp = Member(record, "FinishTimestamp", std::uint32_t{0}),
            .CurrentItemsCount = Member(record, "CurrentItemsCount", 0),
            .IsFinished = Member(record, "IsFinished", false)};
}

std::string HogDailyProgressData::ToJson() const {
    // The keys must stay the same as those FromJson reads, or players would lose their saved
    // progress.
    return Json{{"DayIndex", DayIndex},
                {"FinishTimestamp", FinishTimestamp},
                {"CurrentItemsCount", CurrentItemsCount},
                {"IsFinished", IsFinished}}
        .dump();
}

HogProgressData HogProgressData::FromJson(std::string_view text) {
    const Json record = Json::parse(text);
    // The fallback is -1 rather than 0, because 0 is a real step.
    return {.Index = Member(record, "Index", cNoStep),
            .CurrentItemsCount = Member(record, "CurrentItemsCount", 0),
            .IsFinished = Member(record, "IsFinished", false)};
}

std::string HogProgressData::ToJson() const {
    return Json{{"Index", Index}, {"CurrentItemsCount", CurrentItemsCount}, {"IsFinished", IsFinished}}
        .dump();
}

}  // namespace Tindra

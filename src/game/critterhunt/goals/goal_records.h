// What is saved of the daily task and of the chest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tindra {

// Malformed text throws.

struct HogDailyProgressData {
    static constexpr const char* cFileName = "HogDailyProgress";

    int DayIndex = 0;
    // The midnight at which the task ends; 0 before the first task.
    std::uint32_t FinishTimestamp = 0;
    int CurrentItemsCount = 0;
    bool IsFinished = false;

    static HogDailyProgressData FromJson(std::string_view text);
    std::string ToJson() const;
};

struct HogProgressData {
    static constexpr const char* cFileName = "HogProgress";
    static constexpr int cNoStep = -1;

    int Index = cNoStep;
    int CurrentItemsCount = 0;
    bool IsFinished = false;

    static HogProgressData FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Tindra

// One local notification, and the same with its time of delivery.
#pragma once

#include <optional>
#include <string>

#include "frame/time/time_data.h"

namespace Orvane {

struct GameNotification {
    std::optional<int> Id;  // none until it is chosen, or given when it is scheduled
    std::string Title;
    std::string Body;
    std::string Data;
    int BadgeNumber = 0;

    bool operator==(const GameNotification&) const = default;
};

struct PendingNotification {
    GameNotification Notification;
    LocalDateTime DeliveryTime{};
    bool IsRepeated = false;
    std::chrono::seconds RepeatInterval{};
    bool Scheduled = false;   // the platform has it
    bool Reschedule = false;  // it came back from the queue file, and goes there again

    bool operator==(const PendingNotification&) const = default;
};

}  // namespace Orvane

// A notification display that shows nothing, and remembers what it was given.
#pragma once

#include <map>

#include "platform/desktop/notifications/notification_display.h"

namespace Platform {

struct RecordingNotificationDisplay final : INotificationDisplay {
    struct Shown {
        std::string title;
        std::string body;
    };

    bool IsAvailable() override { return isAvailable; }
    std::optional<Ticket> Show(const std::string& title, const std::string& body) override {
        shown[++lastTicket] = {title, body};
        return lastTicket;
    }
    void Close(Ticket ticket) override { shown.erase(ticket); }

    bool isAvailable = true;
    std::map<Ticket, Shown> shown;
    Ticket lastTicket = 0;
};

}  // namespace Platform

// The desktop's own notification service, over the session's bus.
#pragma once

#include "platform/desktop/notifications/notification_display.h"

namespace Platform {

// Each call connects anew and waits a second at most; they are days apart.
class DbusNotificationDisplay final : public INotificationDisplay {
public:
    bool IsAvailable() override;
    std::optional<Ticket> Show(const std::string& title, const std::string& body) override;
    void Close(Ticket ticket) override;
};

}  // namespace Platform

// Whatever puts a notification on the desktop's screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

class INotificationDisplay {
public:
    using Ticket = std::uint32_t;

    virtual ~INotificationDisplay() = default;

    virtual bool IsAvailable() = 0;
    // None when it was not shown.
    virtual std::optional<Ticket> Show(const std::string& title, const std::string& body) = 0;
    virtual void Close(Ticket ticket) = 0;
};

}  // namespace Platform

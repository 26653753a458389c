// The shortcuts that the device's launcher offers on the game's icon.
#pragma once

#include <string>

#include "platform/adapters.h"

namespace Platform {

struct MailIntent {
    std::string recipient;
    std::string subject;
};

struct Shortcut {
    std::string id;
    std::string shortLabel;
    std::string longLabel;
    std::string icon;
    int rank = 0;
    MailIntent intent;
};

class IShortcuts {
public:
    virtual ~IShortcuts() = default;

    virtual bool Has(const std::string& id) const = 0;
    virtual void Add(const Shortcut& shortcut) = 0;
};

}  // namespace Platform

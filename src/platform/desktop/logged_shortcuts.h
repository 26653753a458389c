// A desktop has no launcher to hold shortcuts, so each goes to the log.
#pragma once

#include "platform/shortcuts.h"

namespace Platform {

class LoggedShortcuts final : public IShortcuts {
public:
    bool Has(const std::string& /*id*/) const override { return false; }
    void Add(const Shortcut& shortcut) override;
};

}  // namespace Platform

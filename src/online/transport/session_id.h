// Names this run of the online core to the server. Every new hub renews it.
#pragma once

#include <string>

#include "frame/locator/process_wide.h"
#include "frame/utils/guid.h"

namespace Orvane {

class SessionID final {
public:
    static void Renew() { ProcessWide<SessionID>()._value = NewGuid(); }
    // Empty before the first hub.
    static const std::string& Current() { return ProcessWide<SessionID>()._value; }

private:
    std::string _value;
};

}  // namespace Orvane

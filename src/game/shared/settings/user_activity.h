// Tells analytics which controls the player uses, and on which picture.
#pragma once

#include <string>

#include "frame/locator/process_wide.h"

namespace Tindra {

// Kept by the colouring scene; the id is empty elsewhere.
struct OpenPicture {
    static OpenPicture& Current() { return Orvane::ProcessWide<OpenPicture>(); }

    std::string id;
};

void SendUserActivity(const std::string& action);

// For a control of which only the first use is of interest.
class OnceOnlyActivity final {
public:
    explicit OnceOnlyActivity(std::string action) : _action(std::move(action)) {}

    void Send() {
        if (!std::exchange(_wasSent, true)) SendUserActivity(_action);
    }

private:
    std::string _action;
    bool _wasSent = false;
};

}  // namespace Tindra

// Hands links and files to the other programs of the device: browser, store, mail, viewer.
#pragma once

#include <filesystem>
#include <string>

#include "platform/adapters.h"

namespace Platform {

// Each answers whether the thing was handed over; a failure is logged.
class IOpener {
public:
    virtual ~IOpener() = default;

    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool OpenFile(const std::filesystem::path& file) = 0;
};

}  // namespace Platform

// Device facts from the Linux system, the locale variables and the game's window.
#pragma once

#include "platform/device.h"

namespace Platform {

// The graphics facts and the refresh rate are the window's, and empty without one.
class DesktopDevice final : public IDevice {
public:
    DesktopDevice();

    const DeviceFacts& Facts() const override { return _facts; }
    ScreenFacts Screen() const override;
    GraphicsFacts Graphics() const override;
    std::string AdvertisingId() const override { return {}; }

private:
    DeviceFacts _facts;
};

}  // namespace Platform

// Starts the platform's watch for hangs, and acknowledges its reports.
#pragma once

#include "platform/watchdog.h"

namespace Orvane {

class ANRSupervisor final {
public:
    void Init() {
        _isCompatibleDevice = true;
        Watchdog().Start();
    }

    void Update() const {
        if (_isCompatibleDevice && !Watchdog().GetReport().empty()) Watchdog().ReportSent();
    }

    void OnTestANRButtonClicked() const { Watchdog().GenerateHangForTest(); }

private:
    static Platform::IWatchdog& Watchdog() { return Platform::Get<Platform::IWatchdog>(); }

    bool _isCompatibleDevice = false;
};

}  // namespace Orvane

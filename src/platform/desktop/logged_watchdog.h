// A desktop has no watchdog, so the requests go to the log and no hang is ever reported.
#pragma once

#include "engine/log/logger.h"
#include "platform/watchdog.h"

namespace Platform {

class LoggedWatchdog final : public IWatchdog {
public:
    void Start() override { _log.Debug("start: nothing watches for hangs on this platform"); }
    std::string GetReport() override { return {}; }
    void ReportSent() override { _log.Debug("report acknowledged"); }
    void GenerateHangForTest() override { _log.Warn("a test hang is not available on this platform"); }
    void DisableBridgeLogging() override { _log.Debug("bridge logging off"); }

private:
    Engine::Logger _log{"LoggedWatchdog"};
};

}  // namespace Platform

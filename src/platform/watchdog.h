// The system's watch for a frame loop that has stopped answering.
#pragma once

#include <string>

#include "platform/adapters.h"

namespace Platform {

class IWatchdog {
public:
    virtual ~IWatchdog() = default;

    virtual void Start() = 0;
    // Empty unless a hang was seen and has not been acknowledged. Asked every frame.
    virtual std::string GetReport() = 0;
    virtual void ReportSent() = 0;

    // For a debug control: hangs the main thread.
    virtual void GenerateHangForTest() = 0;
    // Silences the trace of calls into the system, which the polling would flood.
    virtual void DisableBridgeLogging() = 0;
};

}  // namespace Platform

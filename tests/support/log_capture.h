// Records what is logged while it lives, and keeps it off the console.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log_appender.h"

namespace Testing {

class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Engine::LogEvent> Events() const;
    std::vector<std::string> Messages(Engine::LogLevel level) const;
    // The messages of the warnings, errors and fatal errors.
    std::vector<std::string> Problems() const;

    // Whether the text is part of some message or of its exception.
    bool Contains(std::string_view text) const;
    bool Contains(Engine::LogLevel level, std::string_view text) const;

    void Clear();

private:
    struct Recorder;
    std::shared_ptr<Recorder> _recorder;
};

}  // namespace Testing

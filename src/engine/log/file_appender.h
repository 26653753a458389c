// Writes log lines to a file, and rolls it over when it grows large.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/log/log_appender.h"

namespace spdlog::sinks {
class sink;
}

namespace Engine {

class FileAppender : public LogAppender {
public:
    // Makes the file's folder. Throws when the file cannot be opened.
    explicit FileAppender(const std::filesystem::path& file, LogLayout layout = LogLayout());

    void Append(const LogEvent& event) override;

private:
    LogLayout _layout;
    std::shared_ptr<spdlog::sinks::sink> _sink;
};

}  // namespace Engine

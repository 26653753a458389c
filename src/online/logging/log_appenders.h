// The appenders that the logging configuration may name.
#pragma once

#include "engine/log/file_appender.h"
#include "platform/folders.h"

namespace Orvane {

class ConsoleLogAppender final : public Engine::LogAppender {
public:
    explicit ConsoleLogAppender(Engine::LogLayout layout) : _layout(std::move(layout)) {}

    void Append(const Engine::LogEvent& event) override {
        Engine::WriteToConsole(event.level, _layout.Render(event));
    }

private:
    Engine::LogLayout _layout;
};

// Its file lies in the folder "Logs" of the cache.
class CacheFileLogAppender final : public Engine::FileAppender {
public:
    CacheFileLogAppender(const std::string& fileName, Engine::LogLayout layout)
        : FileAppender(Platform::Get<Platform::Folders>().cache / "Logs" / fileName, std::move(layout)) {}
};

// Drops its events: crash reports get their lines from the analytics breadcrumbs.
class CrashReportAppender final : public Engine::LogAppender {
public:
    void Append(const Engine::LogEvent&) override {}
};

}  // namespace Orvane

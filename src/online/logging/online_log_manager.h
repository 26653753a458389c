// Sets logging up for the whole run, and drives the shipping of its records to the backend.
#pragma once

#include <memory>
#include <vector>

#include "engine/log/log_level.h"
#include "engine/scene/component.h"
#include "online/logging/bulk_sender.h"

namespace Engine {
class LogAppender;
}

namespace Orvane {

class OnlineLogAppender;

// There is one, and a second destroys its own object. Without one the static calls do nothing.
class OnlineLogManager final : public Engine::Component {
public:
    struct Settings {
        std::string configFilenameRelease = "Logging/release";  // a resource
        bool enableOnlineAppender = false;
    };

    explicit OnlineLogManager(Settings settings) : _settings(std::move(settings)) {}

    // Nothing is uploaded before this.
    static void SetOptions(BulkSenderOptions options);
    static void SetPersistentValue(const std::string& key, std::string value);
    static void AddAppender(std::shared_ptr<Engine::LogAppender> appender,
                            Engine::LogLevel threshold = Engine::LogLevel::Debug);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Settings _settings;
    std::vector<std::shared_ptr<Engine::LogAppender>> _appenders;
    std::shared_ptr<OnlineLogAppender> _onlineLogAppender;
    bool _optionsWasSet = false;
};

}  // namespace Orvane

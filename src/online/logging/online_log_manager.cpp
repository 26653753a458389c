#include "online/logging/online_log_manager.h"

#include "engine/log/log_repository.h"
#include "engine/scene/object.h"
#include "frame/locator/process_wide.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/resources_utils.h"
#include "online/logging/log_configuration.h"
#include "online/logging/online_log_appender.h"
#include "platform/folders.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace PlayerPrefsKeys;

constexpr const char* cLogFileName = "client.log";

struct Live {
    Handle<OnlineLogManager> manager;
};

OnlineLogManager* Instance() {
    return ProcessWide<Live>().manager.Get();
}

LogConfiguration LoadConfiguration(const std::string& resource) {
    if (const auto xml = ResourcesUtils::ReadTextFile(resource))
        return LogConfiguration::Parse(*xml, cLogFileName);
    WriteToConsole(LogLevel::Warn, "The logging configuration is missing: " + resource);
    return {};
}

void Apply(const LogConfiguration& configuration) {
    LogRepository& repository = LogRepository::Instance();
    repository.SetProperty("PersistentDataPath", Platform::Get<Platform::Folders>().data);
    repository.SetProperty("LogFileName", cLogFileName);
    repository.SetRootLevel(configuration.rootLevel);
    for (const auto& [logger, level] : configuration.loggerLevels) repository.SetLevel(logger, level);
    for (const auto& [appender, threshold] : configuration.destinations)
        OnlineLogManager::AddAppender(appender, threshold);
}

}  // namespace

void OnlineLogManager::SetOptions(BulkSenderOptions options) {
    OnlineLogManager* manager = Instance();
    if (!manager) return;
    if (manager->_onlineLogAppender) manager->_onlineLogAppender->AddBulkSenderOptions(std::move(options));
    manager->_optionsWasSet = true;
}

void OnlineLogManager::SetPersistentValue(const std::string& key, std::string value) {
    if (const auto* manager = Instance(); manager && manager->_onlineLogAppender)
        manager->_onlineLogAppender->SetPersistentValue(key, std::move(value));
}

void OnlineLogManager::AddAppender(std::shared_ptr<LogAppender> appender, LogLevel threshold) {
    if (!Instance()) return;
    LogRepository::Instance().AddAppender(appender, threshold);
    Instance()->_appenders.push_back(std::move(appender));
}

void OnlineLogManager::OnCreate() {
    if (Instance()) return GetObject().Destroy();
    ProcessWide<Live>().manager = this;

    const LogConfiguration configuration = LoadConfiguration(_settings.configFilenameRelease);
    Apply(configuration);
    if (_settings.enableOnlineAppender) {
        _onlineLogAppender = std::make_shared<OnlineLogAppender>();
        AddAppender(_onlineLogAppender, configuration.onlineLevel);
    }
    for (const char* key : {KeyUserID, KeyUserName, KeyDeviceId, KeyAppmetricaDeviceId})
        SetPersistentValue(key, AppStorage::Get(key, ""));
    GetObject().KeepAcrossScenes();
}

void OnlineLogManager::OnUpdate() {
    if (_onlineLogAppender && _optionsWasSet) _onlineLogAppender->Update();
}

// Appenders that the host added are the host's to close.
void OnlineLogManager::OnDestroy() {
    if (Instance() != this) return;
    ProcessWide<Live>().manager = nullptr;
    for (const auto& appender : _appenders) LogRepository::Instance().RemoveAppender(*appender);
    if (_onlineLogAppender) _onlineLogAppender->Flush();
    LogRepository::Instance().ResetConfiguration();
}

}  // namespace Orvane

// The two stores of tables. Each reads its files once, at first use, and outlives every accessor.
#pragma once

#include "data/configs/client_configs_accessor.h"
#include "data/configs/configs_store.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/core/json.h"
#include "frame/app/app_settings.h"

namespace Orvane {

template <class TConfig, class TConfigAccessor>
class AppConfigsCacher : public ScriptableSingleton<TConfig>, public ConfigsStore {
public:
    // The settings asset may name another folder.
    explicit AppConfigsCacher(std::string defaultSubPath) { _subPath = std::move(defaultSubPath); }

    const std::optional<AppConfigsPathInfo>& CurrentConfigsPathInfo() const {
        return _currentConfigsPathInfo;
    }

private:
    void Read(const nlohmann::json& asset) override {
        _subPath = asset.value("subPath", _subPath);
        _configsPathInfos = asset.value("configsPathInfos", _configsPathInfos);
    }

    void InitSingleton() override {
        const auto current = std::ranges::find(_configsPathInfos, AppSettings::Instance().TransportType,
                                               &AppConfigsPathInfo::transportType);
        if (current != _configsPathInfos.end()) _currentConfigsPathInfo = *current;
        LoadConfigsFromCache();
    }

    const ConfigsAccessor& Accessor() const override {
        const auto accessor = TConfigAccessor::Instance();
        if (!accessor) throw std::logic_error("A store of configs was used before its accessor was made");
        return *accessor;
    }

    std::vector<AppConfigsPathInfo> _configsPathInfos;
    std::optional<AppConfigsPathInfo> _currentConfigsPathInfo;
};

class AppGameConfigs final : public AppConfigsCacher<AppGameConfigs, GameConfigsAccessor> {
public:
    AppGameConfigs() : AppConfigsCacher("Configs/Game") {}
};

class AppClientConfigs final : public AppConfigsCacher<AppClientConfigs, ClientConfigsAccessor> {
public:
    AppClientConfigs() : AppConfigsCacher("Configs/Client") {}
};

namespace ConfigUtils {

// Takes in the downloaded tables, if any, and fills the current accessors from the stores. Throws when the
// client's table has no data, or when a game table still has none after a download.
void InitAllConfigs(const std::vector<FreshConfig>& freshGameConfigs = {});

}  // namespace ConfigUtils
}  // namespace Orvane

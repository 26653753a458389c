// The accessor's named constants, and the switches built on them.
#include "config_game/config_constants.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/core/json.h"
#include "engine/log/logger.h"
#include "frame/app/app_data.h"
#include "frame/utils/parse_int.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"GameConfigsAccessor"};

const std::string* FindConstant(const std::string& name, std::string_view kind) {
    const auto accessor = GameConfigsAccessor::Instance();
    if (!accessor) return nullptr;
    const auto& constants = accessor->ConfigConstants();
    if (const auto found = constants.find(name); found != constants.end()) return &found->second->value();
    cLog.Warn("failed to get {0} constant {1}", kind, name);
    return nullptr;
}

}  // namespace

int GameConfigsAccessor::GetIntConstant(const std::string& name, int defaultValue) {
    const std::string* value = FindConstant(name, "int");
    return value ? ParseInt(*value).value_or(0) : defaultValue;
}

std::string GameConfigsAccessor::GetStringConstant(const std::string& name, const std::string& defaultValue) {
    const std::string* value = FindConstant(name, "string");
    return value ? *value : defaultValue;
}

void GameConfigsAccessor::ReadJsonConstant(const std::string& name,
                                           const std::function<void(const nlohmann::json&)>& read) {
    const std::string text = GetStringConstant(name);
    if (text.empty()) return;
    try {
        read(nlohmann::json::parse(text));
    } catch (const std::exception& error) {
        cLog.Error(error, "failed to read json constant {0}", name);
    }
}

bool GameConfigsAccessor::IsHogEnabled() const {
    return GetIntConstant("is_hog_enabled", 0) == 1;
}

bool GameConfigsAccessor::IsHogTutorialEnabled() const {
    return IsHogEnabled() && GetIntConstant("is_hog_tutorial_enabled", 1) == 1;
}

bool GameConfigsAccessor::IsNeedToOpenHogTabOnStartup() const {
    return IsHogEnabled() && GetIntConstant("hog_open_feature_tab", 0) == 1 &&
           CurrentAppData().SessionsCount() > 1;
}

}  // namespace Orvane

/*
 * Finds levels in the shared config table and reads three tuning configs from JSON, each on its
 * first request.
 */
#include "game/critterhunt/level/level_config_provider.h"

#include "data/configs/game_configs_accessor.h"
#include "engine/core/json.h"

namespace Tindra {

using namespace Orvane;

namespace {

template <class T>
const T& ReadOnce(std::optional<T>& cache, const char* constantName) {
    // A filled cache is never replaced, so the returned reference stays good for as long as the
    // provider lives, and a later change to the constant goes unnoticed.
    if (!cache) cache = GameConfigsAccessor::GetConfigFromJson<T>(constantName);
    return *cache;
}

}  // namespace

LevelConfigPtr FindHogLevel(int levelId) {
    const auto& levels = GameConfigsAccessor::Instance()->HogLevels();
    // The key is unsigned, so an id of -1 is looked up as 4294967295.
    const auto found = levels.find(static_cast<std::uint32_t>(levelId));
    return found == levels.end() ? nullptr : found->second;
}

const InputConfig& LevelConfigProvider::GetInputConfig() {
    return ReadOnce(_inputConfig, "hog_input_config");
}

const RewardLabelConfig& LevelConfigProvider::GetRewardLabelConfig() {
    return ReadOnce(_rewardLabelConfig, "hog_reward_label_config");
}

const BoneBoosterStartupConfig& LevelConfigProvider::GetBoneBoosterStartupConfig() {
    return ReadOnce(_boneBoosterStartupConfig, "hog_bone_booster_startup_config");
}

}  // namespace Tindra

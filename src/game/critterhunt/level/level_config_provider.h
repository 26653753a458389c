// The table of hidden-pet levels, and the scene's tuning as it was when first asked for.
#pragma once

#include <optional>

#include "data/configs/config_types.h"
#include "game/critterhunt/common/hog_configs.h"

namespace Tindra {

using LevelConfigPtr = Orvane::ConfigPtr<MSConfigGame::LevelType>;

// Null when the table lacks the level.
LevelConfigPtr FindHogLevel(int levelId);

class ILevelConfigProvider {
public:
    virtual ~ILevelConfigProvider() = default;

    virtual LevelConfigPtr GetLevelConfig(int levelId) = 0;
    virtual const InputConfig& GetInputConfig() = 0;
    virtual const RewardLabelConfig& GetRewardLabelConfig() = 0;
    virtual const BoneBoosterStartupConfig& GetBoneBoosterStartupConfig() = 0;
};

class LevelConfigProvider final : public ILevelConfigProvider {
public:
    LevelConfigPtr GetLevelConfig(int levelId) override { return FindHogLevel(levelId); }
    const InputConfig& GetInputConfig() override;
    const RewardLabelConfig& GetRewardLabelConfig() override;
    const BoneBoosterStartupConfig& GetBoneBoosterStartupConfig() override;

private:
    std::optional<InputConfig> _inputConfig;
    std::optional<RewardLabelConfig> _rewardLabelConfig;
    std::optional<BoneBoosterStartupConfig> _boneBoosterStartupConfig;
};

}  // namespace Tindra

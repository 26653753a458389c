// The hidden-pet scene's tuning. Each record is a JSON constant, whose missing members keep these defaults.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tindra {

struct InputConfig {
    // How far a finger may travel in a tap on the ground, and on a pet: in pixels of a 1080 x 2400 screen.
    float DragThreshold = 10;
    float ClickThreshold = 50;
    float ZoomDamping = -1;
    int MinZoom = 1;
    float DragSensitivity = 1;
    float DragDamping = -1;
    float DragInertia = 0;
    // Of a pet's tap circle, at the closest zoom and at the farthest.
    float MinClickAreaMultiplier = 1;
    float MaxClickAreaMultiplier = 2;
    int MissClickAttempts = 1;
    float MissClickTimeoutSeconds = 3;
};

struct BoneBoosterStartupConfig {
    int AutomaticUsesAtLevelStartCount = 3;
    float BeforeAutomaticUseAtLevelStartDelay = 0.35f;
    float BetweenAutomaticUsesAtLevelStartDelay = 0.4f;
};

struct RewardLabelConfig {
    int Periodicity = 6;
    // The constant's keys are added to these.
    std::vector<std::string> Labels{"reward_label_wow",        "reward_label_superb",
                                    "reward_label_super",      "reward_label_outstanding",
                                    "reward_label_incredible", "reward_label_fantastic",
                                    "reward_label_excellent",  "reward_label_brilliant"};
};

void from_json(const nlohmann::json& json, InputConfig& config);
void from_json(const nlohmann::json& json, BoneBoosterStartupConfig& config);
void from_json(const nlohmann::json& json, RewardLabelConfig& config);

}  // namespace Tindra

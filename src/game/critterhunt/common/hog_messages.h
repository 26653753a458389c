// What the parts of the hidden-pet scene tell each other through the scope's `Engine::MessageBroker`.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace Tindra {

// Positions are in the world.
struct ItemClickedMsg {
    int ItemId = 0;
    Engine::Vec2 ItemPosition{0};
};

// A miss that costs health.
struct MissClickMsg {
    Engine::Vec2 WorldPosition{0};
};

struct HintUsedMsg {
    static constexpr const char* BoosterId = "Hint";
    int ItemId = 0;
    std::string BoosterCost;
};

struct BoneUsedMsg {
    static constexpr const char* BoosterId = "Bone";
    int ItemId = 0;
    std::string BoosterCost;
};

struct LevelEndMsg {
    bool Success = false;
};

}  // namespace Tindra

// A chest on the progress bar.
#pragma once

#include <vector>

#include "config_game/config_reward.pb.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "protocol/namespaces.h"

namespace config_game {
class Chest2Type;
}

namespace Tindra {

class UIProgressChest final : public Engine::Component {
public:
    static constexpr const char* cAssetKey = "ProgressChest";

    // One icon for each tier, the lowest first.
    explicit UIProgressChest(std::vector<Engine::Object*> icons) : _icons(std::move(icons)) {}

    // Whether painting that share of a picture, from 0 to 1, takes the player past a chest at that
    // percentage.
    static bool IsPassed(int progressPercent, float progress) {
        return static_cast<float>(progressPercent) / 100 < progress;
    }

    // Draws one of the type's rewards, of which there must be some, and takes its place along its parent.
    void Init(const MSConfigGame::Chest2Type& chestType);

    bool CanBeClaimed(float progress) const { return IsPassed(_progressPercent, progress); }
    const MSConfigGame::Reward& Reward() const { return _reward; }

private:
    void Place() const;

    std::vector<Engine::Object*> _icons;
    int _progressPercent = 0;
    MSConfigGame::Reward _reward;
};

}  // namespace Tindra

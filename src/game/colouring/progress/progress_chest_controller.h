// Places the chests along the progress bar, and offers each one's reward when the painting passes it.
#pragma once

#include <vector>

#include "data/configs/game_configs_accessor.h"
#include "engine/core/handle.h"
#include "engine/tasks/task.h"

namespace config_game {
class Chest2Type;
}

namespace Engine {
class Object;
}

namespace Tindra {

class AdBreakController;
class EaselController;
class UIProgressBar;
class UIProgressChest;
class UIRewardTooltip;

// Destroying it takes the chests away.
class ProgressChestController final {
public:
    struct Refs {
        UIProgressBar& progressBar;
        // Null while ad breaks are off. It outlives this controller.
        AdBreakController* adBreaks;
        Engine::Object& chestParent;
        Engine::Object& tooltipParent;
    };

    explicit ProgressChestController(const Refs& refs) : _refs(refs) {}
    ~ProgressChestController();

    // Chests that the picture has passed already are left out.
    void Init(const MSConfigGame::ChestsForProgressType& config, const EaselController& easel);

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::Task<> LoadTooltipAsync();
    Engine::Task<> SpawnChestAsync(MSConfigGame::Chest2Type chestType);
    void OnProgress(float progress);
    Engine::Task<> ShareRewardAsync(Engine::Handle<UIProgressChest> chest);
    Engine::Task<> ShowTooltipAsync(Engine::Handle<UIProgressChest> chest, Engine::CancellationToken token);
    void OnRewardViewClosed(const std::string& viewName);

    Refs _refs;
    // Those that are not yet passed.
    std::vector<Engine::Handle<UIProgressChest>> _chests;
    Engine::Handle<UIRewardTooltip> _tooltip;
    Engine::CancellationTokenSource _tooltipStay;
    int _openedPopups = 0;
    Engine::Subscriptions _subscriptions;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra

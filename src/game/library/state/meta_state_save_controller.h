// Notes the main screen's state before the scene is left, and returns to it when the scene is built again.
#pragma once

#include <vector>

#include "engine/tasks/task.h"
#include "frame/signals/reload_meta_signal.h"
#include "game/shared/meta_state/meta_element_state.h"

namespace Tindra {

class UIFeatureTabController;

class MetaStateSaveController final : public Engine::Component,
                                      public Orvane::ISignalObserver<Orvane::ReloadMetaSignal> {
public:
    // The elements live as long as the scene, and their tab names differ.
    MetaStateSaveController(std::vector<MetaElementState*> tabs, UIFeatureTabController& tabController)
        : _tabs(std::move(tabs)), _tabController(tabController) {}

    // Between these two, a restart saves too.
    void Initialize();
    void Clear();

    void Save(const std::string& openedMatchId, int x, int y);
    // An empty key restores what was saved; any other opens that tab, with every element at its default.
    void Load(const std::string& tabKey);

    void ReceiveSignal(const Orvane::ReloadMetaSignal&) override { Save({}, -1, -1); }

private:
    Engine::Task<> ActivateWhenReadyAsync(std::string tabKey);

    std::vector<MetaElementState*> _tabs;
    UIFeatureTabController& _tabController;
    Engine::Task<> _activation;
};

}  // namespace Tindra

// Shows and hides the tutorials' guide, one line at a time and never in the middle of its animations.
#pragma once

#include "engine/tasks/task.h"
#include "ui/tutorial/master/tutorial_master_data.h"

namespace Orvane {

class IUIManager;

class ITutorialMasterService {
public:
    virtual ~ITutorialMasterService() = default;

    // A guide that is shown already leaves first.
    virtual Engine::Task<> ShowMasterAsync(std::string textId, TutorialMasterSite siteId,
                                           Engine::CancellationToken token, bool showArrow) = 0;
    // The position is in window pixels.
    virtual Engine::Task<> ShowMasterAsync(std::string textId, Engine::Vec2 targetPosition,
                                           Engine::CancellationToken token, bool showArrow) = 0;
    virtual Engine::Task<> HideMasterAsync(Engine::CancellationToken token) = 0;
};

class TutorialMasterService final : public ITutorialMasterService {
public:
    explicit TutorialMasterService(IUIManager& uiManager) : _uiManager(uiManager) {}

    Engine::Task<> ShowMasterAsync(std::string textId, TutorialMasterSite siteId,
                                   Engine::CancellationToken token, bool showArrow) override;
    Engine::Task<> ShowMasterAsync(std::string textId, Engine::Vec2 targetPosition,
                                   Engine::CancellationToken token, bool showArrow) override;
    Engine::Task<> HideMasterAsync(Engine::CancellationToken token) override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::Task<> ShowAsync(std::string textId, TutorialMasterData data, Engine::CancellationToken token);

    IUIManager& _uiManager;
    bool _isShown = false;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane

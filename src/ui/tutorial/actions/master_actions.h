// The actions that bring the guide on with a line of text, and send it off.
#pragma once

#include "frame/ids/game_object_id_service.h"
#include "ui/tutorial/master/tutorial_master_service.h"
#include "ui/tutorial/steps/tutorial_action.h"

namespace Orvane {

struct ShowTutorialMasterActionConfig final : TutorialActionConfigT<class ShowTutorialMasterAction> {
    std::string TextId;
    // While this is Custom, the guide is shown only if RuntimePositionId leads to an object.
    TutorialMasterSite SiteId = TutorialMasterSite::Custom;
    // The id of the object that marks a custom site.
    std::string RuntimePositionId;
    bool ShowArrow = false;

    void Read(TutorialFields& fields) override;
};

// Uses the id service only for a custom site, and looks the object up afresh on each run.
class ShowTutorialMasterAction final : public TutorialAction<ShowTutorialMasterActionConfig>,
                                       public ICancelableAction {
public:
    ShowTutorialMasterAction(ITutorialMasterService& masterService, IGameObjectIdService& idService)
        : _masterService(masterService), _idService(idService) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
    // Undoes the run by sending the guide off. The call is made even if the run found no object
    // and showed nothing.
    Engine::Task<> WaitForCancelAsync(Engine::CancellationToken token) override {
        return _masterService.HideMasterAsync(token);
    }

private:
    ITutorialMasterService& _masterService;
    IGameObjectIdService& _idService;
};

struct HideTutorialMasterActionConfig final : TutorialActionConfigT<class HideTutorialMasterAction> {};

class HideTutorialMasterAction final : public TutorialAction<HideTutorialMasterActionConfig> {
public:
    explicit HideTutorialMasterAction(ITutorialMasterService& masterService)
        : _masterService(masterService) {}

    // Makes the same call as the cancel of ShowTutorialMasterAction, for a script that sends the
    // guide off in an action of its own.
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override {
        return _masterService.HideMasterAsync(token);
    }

private:
    ITutorialMasterService& _masterService;
};

}  // namespace Orvane

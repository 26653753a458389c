// The way from the colouring scene back to the library, with the picture's progress in the payloads.
#pragma once

#include "data/profiles/records/profile_types.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace Tindra {

class CoreController;

// The back key does what the back button does, unless a view or an ad covers the scene.
class CoreNavigation final : public Engine::Component {
public:
    // The values of the constant that says when the ad at the end of a picture is shown.
    enum class StopAdMoment { BeforeWin = 0, OnLeaving = 1 };

    // `hud` holds all of the scene's own controls.
    CoreNavigation(CoreController& coreController, Engine::Object& hud)
        : _coreController(coreController), _hud(hud) {}

    static void SetCompleteMatchPayloads();
    // Ends at once unless this is the configured moment.
    static Engine::Task<> ShowMatchStopAdAsync(StopAdMoment moment, Orvane::MatchProgressPtr progress);

    // Asks first, if the picture is begun but not finished. Does nothing from the win until the win screen's
    // buttons show, so that no reward is lost.
    void HandleBackButton();
    void FullfitGoToMeta();

private:
    void OnCreate() override;
    bool IsCovered() const;
    bool TryAskToLeave();
    Engine::Task<> GoToMetaAsync();

    CoreController& _coreController;
    Engine::Object& _hud;
    bool _isLeaving = false;
};

}  // namespace Tindra

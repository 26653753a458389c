// The actions that show and hide the pointing finger.
#pragma once

#include "frame/ids/id_component.h"
#include "ui/tutorial/finger/tutorial_finger_service.h"
#include "ui/tutorial/steps/tutorial_action.h"

namespace Orvane {

struct ShowFingerActionConfig final : TutorialActionConfigT<class ShowFingerAction> {
    Orvane::IdAsset IdAsset;
    // One of five places for the finger, each with its own figure in the finger's view.
    FingerSite SiteId = FingerSite::Default;
    Engine::Vec2 Offset{0};

    void Read(TutorialFields& fields) override {
        using enum FingerSite;
        fields.Read("IdAsset", IdAsset);
        // The script gives the site as one of these words. A new FingerSite needs a row here
        // before a script can name it.
        fields.Read(
            "SiteId", SiteId,
            {{"Default", Default}, {"Top", Top}, {"Bottom", Bottom}, {"Left", Left}, {"Right", Right}});
        fields.Read("Offset", Offset);
    }
};

class ShowFingerAction final : public TutorialAction<ShowFingerActionConfig>, public ICancelableAction {
public:
    explicit ShowFingerAction(ITutorialFingerService& fingerService) : _fingerService(fingerService) {}

    // The service takes the id by value, so its task keeps a copy of its own while the finger is
    // being loaded.
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override {
        return _fingerService.ShowFinger(_config.IdAsset.Id, _config.Offset, token, _config.SiteId);
    }
    // Undoes the run by hiding the finger. The call names no object, so it also hides a finger
    // that a later action has put up.
    Engine::Task<> WaitForCancelAsync(Engine::CancellationToken token) override {
        return _fingerService.HideFinger(token);
    }

private:
    ITutorialFingerService& _fingerService;
};

// Has no fields, as the service keeps a single finger and need not be told which to hide.
struct HideFingerActionConfig final : TutorialActionConfigT<class HideFingerAction> {};

class HideFingerAction final : public TutorialAction<HideFingerActionConfig> {
public:
    explicit HideFingerAction(ITutorialFingerService& fingerService) : _fingerService(fingerService) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override {
        return _fingerService.HideFinger(token);
    }

private:
    ITutorialFingerService& _fingerService;
};

}  // namespace Orvane

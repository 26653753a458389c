// The actions that wait: for time to pass, for a tap, or for the player to move the camera.
#pragma once

#include "frame/ids/game_object_id_service.h"
#include "frame/ids/id_component.h"
#include "ui/tutorial/steps/tutorial_action.h"

namespace Orvane {

struct WaitForSecondsActionConfig final : TutorialActionConfigT<class WaitForSecondsAction> {
    float Delay = 0;

    void Read(TutorialFields& fields) override { fields.Read("Delay", Delay); }
};

class WaitForSecondsAction final : public TutorialAction<WaitForSecondsActionConfig> {
public:
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
};

struct WaitForTapAnywhereActionConfig final : TutorialActionConfigT<class WaitForTapAnywhereAction> {};

// It hears the tap also while input is disabled.
class WaitForTapAnywhereAction final : public TutorialAction<WaitForTapAnywhereActionConfig> {
public:
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
};

struct WaitForTapOnButtonActionConfig final : TutorialActionConfigT<class WaitForTapOnButtonAction> {
    Orvane::IdAsset IdAsset;

    void Read(TutorialFields& fields) override { fields.Read("IdAsset", IdAsset); }
};

// The button is on the object or below it. Without one there is nothing to wait for.
class WaitForTapOnButtonAction final : public TutorialAction<WaitForTapOnButtonActionConfig> {
public:
    explicit WaitForTapOnButtonAction(IGameObjectIdService& idService) : _idService(idService) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;

private:
    IGameObjectIdService& _idService;
};

struct WaitForCameraZoomConfig final : TutorialActionConfigT<class WaitForCameraZoomAction> {};

// This and the next end at once without a main camera.
class WaitForCameraZoomAction final : public ITutorialAction {
public:
    void Initialize(const TutorialActionConfig&) override {}
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
};

struct WaitForCameraSwipeConfig final : TutorialActionConfigT<class WaitForCameraSwipeAction> {};

class WaitForCameraSwipeAction final : public ITutorialAction {
public:
    void Initialize(const TutorialActionConfig&) override {}
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
};

}  // namespace Orvane

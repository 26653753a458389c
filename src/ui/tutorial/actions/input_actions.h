// The actions that take the player's taps away, all of them or all but those on one object, and give them
// back.
#pragma once

#include "frame/ids/game_object_id_service.h"
#include "frame/ids/id_component.h"
#include "ui/input/ui_input_system_interface.h"
#include "ui/tutorial/steps/tutorial_action.h"

namespace Orvane {

struct DisableUIInputActionConfig final : TutorialActionConfigT<class DisableUIInputAction> {};

// Input stays disabled after the run has completed, until WaitForCancelAsync or another caller
// enables it.
class DisableUIInputAction final : public TutorialAction<DisableUIInputActionConfig>,
                                   public ICancelableAction {
public:
    explicit DisableUIInputAction(IUIInputSystem& inputSystem) : _inputSystem(inputSystem) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
    Engine::Task<> WaitForCancelAsync(Engine::CancellationToken token) override;

private:
    IUIInputSystem& _inputSystem;
};

struct EnableUIInputActionConfig final : TutorialActionConfigT<class EnableUIInputAction> {};

// Not cancelable: once it has run, input stays enabled and there is no step here to undo that.
class EnableUIInputAction final : public TutorialAction<EnableUIInputActionConfig> {
public:
    explicit EnableUIInputAction(IUIInputSystem& inputSystem) : _inputSystem(inputSystem) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;

private:
    IUIInputSystem& _inputSystem;
};

struct BlockClicksActionConfig final : TutorialActionConfigT<class BlockClicksAction> {
    // Without one, all input is disabled.
    IdAsset exceptItem;

    void Read(TutorialFields& fields) override { fields.Read("exceptItem", exceptItem); }
};

// The excepted object is looked up when the action runs, not when the configuration is read, so it
// may be created in between. The block outlasts the run, and WaitForCancelAsync lifts it.
class BlockClicksAction final : public TutorialAction<BlockClicksActionConfig>, public ICancelableAction {
public:
    BlockClicksAction(IGameObjectIdService& idService, IUIInputSystem& inputSystem)
        : _idService(idService), _inputSystem(inputSystem) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
    Engine::Task<> WaitForCancelAsync(Engine::CancellationToken token) override;

private:
    IGameObjectIdService& _idService;
    IUIInputSystem& _inputSystem;
};

struct UnblockClicksActionConfig final : TutorialActionConfigT<class UnblockClicksAction> {};

// Answers a BlockClicksAction that named an object. One that named none has disabled all input,
// and EnableUIInputAction makes the matching call for that.
class UnblockClicksAction final : public TutorialAction<UnblockClicksActionConfig> {
public:
    explicit UnblockClicksAction(IUIInputSystem& inputSystem) : _inputSystem(inputSystem) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;

private:
    IUIInputSystem& _inputSystem;
};

}  // namespace Orvane

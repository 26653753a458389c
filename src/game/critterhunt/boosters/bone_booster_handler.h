// The bone: it is thrown from the HUD at a hidden pet that is in view, and finds it.
#pragma once

#include <vector>

#include "engine/core/message_broker.h"
#include "game/critterhunt/level/booster_handler.h"

namespace Orvane {
class ICommandExecutor;
class IUIManager;
}  // namespace Orvane

namespace Tindra {

class ICameraBorder;
class ILevelModel;
class ILevelViewFactory;

class BoneBoosterHandler final : public BoosterHandlerBase {
public:
    BoneBoosterHandler(Orvane::IUIInputSystem& uiInputSystem, Orvane::ICommandExecutor& commandExecutor,
                       ILevelViewFactory& viewFactory, ILevelModel& levelModel, ICameraBorder& cameraBorder,
                       Orvane::IUIManager& uiManager, Engine::MessageBroker& broker)
        : BoosterHandlerBase(uiInputSystem),
          _commandExecutor(commandExecutor),
          _viewFactory(viewFactory),
          _levelModel(levelModel),
          _cameraBorder(cameraBorder),
          _uiManager(uiManager),
          _broker(broker) {}

    std::string BoosterId() const override;
    // Gathers the pets again on each call, so the answer follows the camera: a pet that is hidden
    // but off the screen does not count.
    bool CanUse() override { return !HiddenItemsInView().empty(); }

private:
    // Takes the cost by value, because the coroutine still needs it after its waits, when a
    // caller's string could be gone.
    Engine::Task<> HandleBooster(std::string cost) override;
    // Returns a reference to _intBuffer, which the next call clears and refills. The list is empty
    // when there is no items controller.
    const std::vector<int>& HiddenItemsInView();

    Orvane::ICommandExecutor& _commandExecutor;
    ILevelViewFactory& _viewFactory;
    ILevelModel& _levelModel;
    ICameraBorder& _cameraBorder;
    Orvane::IUIManager& _uiManager;
    Engine::MessageBroker& _broker;
    // A member so that its memory is reused: clearing a vector keeps its capacity.
    std::vector<int> _intBuffer;
};

}  // namespace Tindra

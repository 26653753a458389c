// The hint: it flies the camera to a hidden pet and highlights it.
#pragma once

#include "engine/core/message_broker.h"
#include "game/critterhunt/level/booster_handler.h"

namespace Tindra {

class ICameraModel;
class ILevelModel;
class ILevelViewFactory;

class HintBoosterHandler final : public BoosterHandlerBase {
public:
    HintBoosterHandler(Orvane::IUIInputSystem& uiInputSystem, ILevelModel& levelModel,
                       ICameraModel& cameraModel, ILevelViewFactory& viewFactory,
                       Engine::MessageBroker& broker)
        : BoosterHandlerBase(uiInputSystem),
          _levelModel(levelModel),
          _cameraModel(cameraModel),
          _viewFactory(viewFactory),
          _broker(broker) {}

    std::string BoosterId() const override;
    // Asks for a hidden pet that is not highlighted yet, so it can be false while pets are still
    // hidden. Unlike the bone's check, it does not look at the camera's view.
    bool CanUse() override;

private:
    // The cost is taken by value, since it is used only after three waits, when the message is
    // published.
    Engine::Task<> HandleBooster(std::string cost) override;

    ILevelModel& _levelModel;
    ICameraModel& _cameraModel;
    ILevelViewFactory& _viewFactory;
    Engine::MessageBroker& _broker;
};

}  // namespace Tindra

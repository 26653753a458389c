// Switches the player's taps and the dragging of the camera off and on together. The calls nest.
#pragma once

#include "game/critterhunt/camera/camera_behavior.h"
#include "ui/input/ui_input_system_interface.h"

namespace Tindra {

class IGameInteractionService {
public:
    virtual ~IGameInteractionService() = default;

    virtual void DisableInteraction() = 0;
    virtual void EnableInteraction() = 0;
};

class GameInteractionService final : public IGameInteractionService {
public:
    explicit GameInteractionService(Orvane::IUIInputSystem& uiInputSystem) : _uiInputSystem(uiInputSystem) {}

    void DisableInteraction() override {
        _uiInputSystem.DisableInput();
        if (_camera) _camera->DisableDrag();
    }

    void EnableInteraction() override {
        _uiInputSystem.EnableInput();
        if (_camera) _camera->EnableDrag();
    }

private:
    Orvane::IUIInputSystem& _uiInputSystem;
    Engine::Handle<CameraBehavior> _camera = CameraBehavior::OfMainCamera();
};

}  // namespace Tindra

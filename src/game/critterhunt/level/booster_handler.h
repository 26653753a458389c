// What one kind of booster does to the level. The player's taps are off while it does.
#pragma once

#include <string>

#include "engine/core/scope_guard.h"
#include "engine/tasks/task.h"
#include "ui/input/ui_input_system_interface.h"

namespace Tindra {

class IBoosterHandler {
public:
    virtual ~IBoosterHandler() = default;

    virtual std::string BoosterId() const = 0;
    virtual bool CanUse() = 0;
    virtual bool IsBusy() const = 0;
    // Does nothing while it is busy.
    virtual Engine::Task<> UseBooster(std::string cost) = 0;
};

class BoosterHandlerBase : public IBoosterHandler {
public:
    bool IsBusy() const final { return _isBoosterProcessing; }

    Engine::Task<> UseBooster(std::string cost) final {
        if (std::exchange(_isBoosterProcessing, true)) co_return;
        _uiInputSystem.DisableInput();
        const Engine::ScopeGuard release([this] {
            _uiInputSystem.EnableInput();
            _isBoosterProcessing = false;
        });
        co_await HandleBooster(std::move(cost));
    }

    // The scope ends a use under way.
    Engine::TaskScope& Tasks() { return _tasks; }

protected:
    explicit BoosterHandlerBase(Orvane::IUIInputSystem& uiInputSystem) : _uiInputSystem(uiInputSystem) {}

    virtual Engine::Task<> HandleBooster(std::string cost) = 0;

private:
    Orvane::IUIInputSystem& _uiInputSystem;
    bool _isBoosterProcessing = false;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra

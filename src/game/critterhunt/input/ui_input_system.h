// The hidden-pet scene's gate for taps, over the engine's event system.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/critterhunt/common/nested_switch.h"
#include "ui/input/ui_input_system_interface.h"

namespace Tindra {

// Lets pointers through to one object only, while it has one.
class HogInputModule final {
public:
    HogInputModule();
    HogInputModule(const HogInputModule&) = delete;
    HogInputModule& operator=(const HogInputModule&) = delete;

    Engine::Handle<Engine::Object> OnlyClickable;

private:
    Engine::Subscription _filter;
};

class UIInputSystem final : public Orvane::IUIInputSystem {
public:
    void DisableInput() override;
    void EnableInput() override;
    void BlockAllClicksExcept(Engine::Object& target) override;
    void UnblockAllClicks() override;

private:
    NestedSwitch _switch;
    Engine::Subscription _suspension;
    std::optional<HogInputModule> _module;
};

}  // namespace Tindra

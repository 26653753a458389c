/*
 * Turns the event system's input off and on in nested pairs, and can narrow pointers down to one
 * object.
 */
#include "game/critterhunt/input/ui_input_system.h"

#include "engine/input/event_system.h"
#include "engine/scene/object.h"

namespace Tindra {

using namespace Engine;

namespace {

EventSystem& TargetEventSystem() {
    return Runtime::Current().Get<EventSystem>();
}

}  // namespace

HogInputModule::HogInputModule()
    : _filter(TargetEventSystem().Restrict(
          [this](const Object* top) { return !OnlyClickable || (top && top->IsInside(*OnlyClickable)); })) {}

void UIInputSystem::DisableInput() {
    // Checked before the switch goes off, so that the outermost call takes the suspension and
    // nested ones leave it alone.
    if (_switch.IsOn()) _suspension = TargetEventSystem().Suspend();
    _switch.Disable();
}

void UIInputSystem::EnableInput() {
    _switch.Enable();
    if (_switch.IsOn()) _suspension.Reset();
}

void UIInputSystem::BlockAllClicksExcept(Object& target) {
    if (!_module) _module.emplace();
    _module->OnlyClickable = target;
}

void UIInputSystem::UnblockAllClicks() {
    if (_module) _module->OnlyClickable = nullptr;
}

}  // namespace Tindra

/*
 * Switches a toggle by tap or by code and keeps a group to one choice. Set decides whether the
 * change may happen and turns the group's other toggles off, Change stores the state and raises
 * the event, and ShowBlend paints it, at once or frame by frame from OnUpdate.
 */
#include "engine/ui/toggle.h"

namespace Engine {

Toggle::Toggle(Look look) : _look(std::move(look)) {
    if (_look) _look(_blend);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnUpdate() {
    Selectable::OnUpdate();
    ShowBlend(Approach(_blend, _isOn));
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    if (!_group) return Change(on, notify);
    if (!on && !_group->_allowSwitchOff) return;

    for (const Handle<Toggle>& other : _group->Toggles()) {
        if (other && other.Get() != this && other->_isOn) other->Change(false, notify);
    }
    Change(on, notify);
    // Listeners called by Change may have switched this toggle off again or removed the group, so
    // both are checked anew.
    if (notify && _isOn && _group) _group->OnSelected.Raise(_group->ActiveIndex());
}

void Toggle::Change(bool on, bool notify) {
    _isOn = on;
    if (!notify || !IsActiveAndEnabled()) ShowBlend(on ? 1 : 0);
    if (notify) OnValueChanged.Raise(on);
}

void Toggle::ShowBlend(float blend) {
    if (blend == _blend) return;
    _blend = blend;
    if (_look) _look(blend);
}

void ToggleGroup::Add(Toggle& toggle) {
    // The earlier choice stands, and the newcomer goes off without notice. This must come before
    // it joins the list, or ActiveIndex would find the newcomer itself.
    if (toggle._isOn && ActiveIndex() >= 0) toggle.Change(false, false);
    std::erase_if(_toggles, [](const Handle<Toggle>& member) { return !member; });
    _toggles.emplace_back(&toggle);
    toggle._group = this;
}

std::vector<Handle<Toggle>> ToggleGroup::Toggles() const {
    auto alive = _toggles;
    std::erase_if(alive, [](const Handle<Toggle>& member) { return !member; });
    return alive;
}

int ToggleGroup::ActiveIndex() const {
    const auto toggles = Toggles();
    const auto active =
        std::ranges::find_if(toggles, [](const Handle<Toggle>& member) { return member->IsOn(); });
    return active == toggles.end() ? -1 : static_cast<int>(active - toggles.begin());
}

}  // namespace Engine

// A control that a tap switches on and off, alone or as one of a group of choices.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    // Paints the state, from 0 (off) to 1 (on); the values between are the change.
    using Look = std::function<void(float on)>;

    explicit Toggle(Look look = {});

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // Also skips the animation: for showing a stored setting.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Event<bool> OnValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

private:
    friend class ToggleGroup;

    void OnUpdate() override;

    void Set(bool on, bool notify);
    void Change(bool on, bool notify);
    void ShowBlend(float blend);

    Look _look;
    bool _isOn = false;
    float _blend = 0;
    Handle<ToggleGroup> _group;
};

// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    // Unless switching off is allowed, the toggle that is on stays on until another is chosen.
    explicit ToggleGroup(bool allowSwitchOff = false) : _allowSwitchOff(allowSwitchOff) {}

    void Add(Toggle& toggle);

    // Those that still exist, in the order in which they were added.
    std::vector<Handle<Toggle>> Toggles() const;
    // The place in `Toggles` of the one that is on, or -1.
    int ActiveIndex() const;

    // A toggle was switched on, by the player or with notice.
    Event<int> OnSelected;

private:
    friend class Toggle;

    bool _allowSwitchOff;
    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace Engine

// Ties the toggle on its own object to a stored setting. Add the toggle first.
#pragma once

#include "engine/scene/component.h"
#include "game/shared/settings/user_activity.h"

namespace Tindra {

class ToggleListenerBase : public Engine::Component {
protected:
    // The default holds until the player has chosen; 1 is on.
    ToggleListenerBase(std::string prefsKey, std::string activityAction, int defaultState = 1)
        : _prefsKey(std::move(prefsKey)), _defaultState(defaultState), _activity(std::move(activityAction)) {}

    // With the stored state at creation, and then with each change.
    virtual void OnValueChanged(bool /*state*/) {}

    void OnCreate() override;

private:
    void Callback(bool state);

    std::string _prefsKey;
    int _defaultState;
    OnceOnlyActivity _activity;
};

// Only records the choice.
class MusicToggle final : public ToggleListenerBase {
public:
    MusicToggle();
};

class HapticToggle final : public ToggleListenerBase {
public:
    HapticToggle();

private:
    void OnValueChanged(bool state) override;
};

}  // namespace Tindra

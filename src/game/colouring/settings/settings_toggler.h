// Slides the colouring scene's settings panel in from the right edge, and out again.
#pragma once

#include "engine/tween/tween.h"
#include "game/shared/settings/user_activity.h"

namespace Engine {
class Button;
class TouchInput;
struct Finger;
}  // namespace Engine

namespace Tindra {

// On the panel, whose place at creation is the open one.
class SettingsToggler final : public Engine::Component {
public:
    struct Refs {
        Engine::Button& settingsButton;
        Engine::Graphic& targetImage;
        Engine::Color inactiveColor;
        Engine::TouchInput& touchInput;
    };

    explicit SettingsToggler(Refs refs);

    // Neither interrupts the other's slide.
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void HideIfTapOutOfRect(const Engine::Finger& finger);
    void HideOnWin();

    Refs _refs;
    Engine::Color _activeColor;
    float _shownX = 0;
    float _hiddenX = 0;
    Engine::Tween _showTween;
    Engine::Tween _hideTween;
    Engine::Subscription _tapped;
    OnceOnlyActivity _activity;
};

// Answers the button that opens the panel.
Engine::Object& BuildCoreSettings(Engine::Object& parent, Engine::TouchInput& touchInput);

}  // namespace Tindra

// The button that brings the whole picture back into view.
#pragma once

#include "engine/tween/tween.h"
#include "game/catalogue/settings/button_listener_base.h"
#include "game/shared/settings/user_activity.h"

namespace Tindra {

class FieldBounds;

class ZoomButtonView final : public ButtonListenerBase {
public:
    ZoomButtonView(Engine::CanvasGroup& canvasGroup, FieldBounds& fieldBounds);

    void Show();
    void Hide();

private:
    void OnClick() override;

    Engine::CanvasGroup& _canvasGroup;
    FieldBounds& _fieldBounds;
    Engine::Tween _showTween;
    Engine::Tween _hideTween;
    OnceOnlyActivity _resetActivity;
};

// Shows the button whenever the zoom is not the default one, until the picture is finished.
class ZoomButtonController final : public Engine::Component {
public:
    ZoomButtonController(ZoomButtonView& view, FieldBounds& fieldBounds)
        : _view(view), _fieldBounds(fieldBounds) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    ZoomButtonView& _view;
    FieldBounds& _fieldBounds;
    Engine::Subscription _zoomed;
    Engine::Subscription _won;
};

}  // namespace Tindra

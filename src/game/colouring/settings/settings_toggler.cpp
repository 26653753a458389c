/*
 * Opens and closes the settings panel by moving its x between two values measured at creation. The
 * object's active flag serves as the state: it is set as the opening slide begins and cleared only
 * when the closing slide has ended.
 */
#include "game/colouring/settings/settings_toggler.h"

#include "engine/input/touch_input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "game/colouring/core/core_controller.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const TweenSettings cSlide{0.3s, Ease::InOutSine};

}  // namespace

SettingsToggler::SettingsToggler(Refs refs)
    : _refs(refs),
      _activeColor(refs.targetImage.GetColor()),
      _activity(BAUserActivityAction::action_core_settings) {}

void SettingsToggler::OnCreate() {
    Transform& rect = GetTransform();
    _shownX = rect.AnchoredPosition().x;
    // Puts the panel's left edge on its anchor. A panel 260 wide with a pivot x of 1 gets 260, one
    // with 0.5 gets 130.
    _hiddenX = rect.Size().x * rect.Pivot().x;
    rect.SetAnchoredPosition({_hiddenX, rect.AnchoredPosition().y});
    GetObject().SetActive(false);

    Keep(_refs.settingsButton.OnClick.Subscribe([this] { GetObject().IsActive() ? Hide() : Show(); }));
    Keep(CoreController::OnWinStateRequest().Subscribe([this](EaselController&) { HideOnWin(); }));
}

void SettingsToggler::Show() {
    if (GetObject().IsActive()) return;
    GetObject().SetActive(true);
    // inactiveColor marks the open panel, and _activeColor, the image's colour at construction,
    // the closed one.
    _refs.targetImage.SetColor(_refs.inactiveColor);
    AnalyticsManager::LeaveBreadcrumb("click_core_settings");
    _activity.Send();
    _showTween = Tween::AnchoredPositionX(GetTransform(), _shownX, cSlide);
    _tapped =
        _refs.touchInput.OnFingerTap.Subscribe([this](const Finger& finger) { HideIfTapOutOfRect(finger); });
}

void SettingsToggler::Hide() {
    // Does nothing during either slide, so the tap that opened the panel can't close it again at
    // once.
    if (!GetObject().IsActive() || _showTween.IsAlive() || _hideTween.IsAlive()) return;
    _refs.targetImage.SetColor(_activeColor);
    _hideTween = Tween::AnchoredPositionX(GetTransform(), _hiddenX, cSlide).OnComplete(*this, [this] {
        GetObject().SetActive(false);
    });
    _tapped.Reset();
}

void SettingsToggler::HideIfTapOutOfRect(const Finger& finger) {
    // A tap on the button lies outside the panel as well. Whichever of the two calls to Hide comes
    // second finds the slide running and returns.
    if (!GetTransform().WorldRect().Contains(finger.position)) Hide();
}

void SettingsToggler::HideOnWin() {
    _refs.settingsButton.GetObject().SetActive(false);
    // Hide would refuse while the panel is still opening, so that slide is stopped first and the
    // panel closes from where it stands.
    _showTween.Stop();
    Hide();
}

}  // namespace Tindra

/*
 * Fades the zoom button in and out as the zoom changes. While enabled, the controller listens to
 * the bounds and calls Show or Hide, and the view stops the opposite fade before it starts its
 * own.
 */
#include "game/colouring/field/zoom_button_view.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "frame/analytics/analytics_values.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/core/field_bounds.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr Seconds cFadeDuration = 0.2s;

}  // namespace

ZoomButtonView::ZoomButtonView(CanvasGroup& canvasGroup, FieldBounds& fieldBounds)
    : _canvasGroup(canvasGroup),
      _fieldBounds(fieldBounds),
      _resetActivity(BAUserActivityAction::action_camera_reset) {}

void ZoomButtonView::Show() {
    // A zoom that passes through the default one starts a fade, which must not win.
    if (GetObject().IsActive() && !_hideTween.IsAlive()) return;
    _hideTween.Stop();
    GetObject().SetActive(true);
    _showTween = Tween::Alpha(_canvasGroup, 1, {cFadeDuration});
}

void ZoomButtonView::Hide() {
    // Zoom events can come in quick succession; a hide already under way is left alone, or each
    // event would start the fade anew.
    if (!GetObject().IsActive() || _hideTween.IsAlive()) return;
    _showTween.Stop();
    _hideTween = Tween::Alpha(_canvasGroup, 0, {cFadeDuration}).OnComplete(*this, [this] {
        // The object stays active until the fade ends, which is why Show has to look at the hide
        // tween too.
        GetObject().SetActive(false);
    });
}

void ZoomButtonView::OnClick() {
    _resetActivity.Send();
    _fieldBounds.ResetToSeeEverything();
}

void ZoomButtonController::OnCreate() {
    _view.GetObject().SetActive(false);
}

void ZoomButtonController::OnEnable() {
    _zoomed = _fieldBounds.OnZoomRecalculated.Subscribe(
        [this](float) { _fieldBounds.InMaxOrtho() ? _view.Hide() : _view.Show(); });
    _won = CoreController::OnWinStateRequest().Subscribe([this](EaselController&) {
        // Dropped before hiding, so that later zoom changes do not bring the button back.
        _zoomed.Reset();
        _view.Hide();
    });
}

void ZoomButtonController::OnDisable() {
    _zoomed.Reset();
    _won.Reset();
}

}  // namespace Tindra

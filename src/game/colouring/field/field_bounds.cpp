/*
 * Keeps the camera's zoom range and default view in step with the picture and the window. `Setup`
 * must come first: `FitToWindow` works out the limits from the target rectangle and the camera's
 * aspect, and the other calls zoom and move by them through the pinch and drag controllers. Zoom
 * changes are passed on as a value relative to the default view, and zooms and moves are reported
 * as user activity. A win switches input and camera control off.
 */
#include "game/colouring/field/field_bounds.h"

#include "engine/input/box_constraint.h"
#include "engine/input/drag_camera.h"
#include "engine/input/pinch_camera.h"
#include "engine/input/touch_input.h"
#include "engine/log/logger.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "frame/analytics/analytics_values.h"
#include "game/colouring/scene/core_controller.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"FieldBounds"};

constexpr float cWideAspect = 1.1f;
constexpr float cMostMagnification = 11;
constexpr float cMostWideMagnification = 9;
// Of the size that just shows the whole picture.
constexpr float cDefaultShare = 1.04f;
constexpr float cFarthestShare = 1.34f;
// The palette and the banner cover more of the screen than the top bar, so the picture sits this share of
// the screen's height above the middle.
constexpr float cDefaultLift = 0.05f;
constexpr float cLookAtZoomPercent = 0.1f;

}  // namespace

FieldBounds::FieldBounds(Refs refs)
    : _refs(refs),
      _zoomActivity(BAUserActivityAction::action_camera_zoom),
      _moveActivity(BAUserActivityAction::action_camera_move) {}

void FieldBounds::Setup(Vec2i textureSize) {
    Keep(CoreController::OnWinStateRequest().Subscribe([this](EaselController&) {
        ToggleInput(false);
        ToggleCameraBounds(false);
    }));

    const Rect picture = _refs.targetRect.WorldRect();
    _refs.constraint.SetBox(picture);
    _isWide = Vec2(textureSize).x / Vec2(textureSize).y >= cWideAspect;
    FitToWindow();
    _refs.pinch.SetZoomAtOnce(_defaultOrtho);
    _refs.camera.GetTransform().SetPosition(_defaultFraming.position);

    Keep(_refs.pinch.OnZoomChanged.Subscribe([this](float) { OnZoomChanged(); }));
    Keep(_refs.pinch.OnZoomBecameStable.Subscribe([this] { ++_zoomCameraBecomeStable; }));
    Keep(_refs.drag.OnCameraMoveStop.Subscribe([this] { _moveActivity.Send(); }));
    Keep(Screen::Current().OnResized.Subscribe([this] { OnWindowResized(); }));

    // Set before the event, so a handler that subscribes from now on is run at once instead of
    // missing it.
    _isInitialized = true;
    _calculationFinished.Raise();
    cLog.Debug("Zoom [minOrtho={0} maxOrtho={1}]; default={2}", _minOrtho, _refs.pinch.Settings().maxZoom,
               _refs.camera.OrthographicSize());
}

float FieldBounds::ZoomRecalculatedValue() const {
    // Gives 0 at the closest zoom, 1 at the default and more beyond it: with 100 as the closest
    // and 1000 as the default, a size of 1150 gives 1.17.
    return (_refs.camera.OrthographicSize() - _minOrtho) / (_defaultOrtho - _minOrtho);
}

bool FieldBounds::InMaxOrtho() const {
    // Measured against the default view, not the farthest zoom allowed, with a tolerance of one
    // world unit.
    return std::abs(_defaultOrtho - _refs.camera.OrthographicSize()) < 1;
}

void FieldBounds::LookAt(Vec2 worldPosition) {
    _refs.drag.MoveTo(worldPosition);
    _refs.pinch.SetZoom(Lerp(_minOrtho, _defaultOrtho, cLookAtZoomPercent));
}

void FieldBounds::ResetToSeeEverything(float extraVerticalIndent, float extraModifier) {
    _refs.drag.MoveTo(_defaultFraming.position + Vec2(0, extraVerticalIndent));
    _refs.pinch.SetZoom(_defaultOrtho * extraModifier);
}

void FieldBounds::ToggleInput(bool state) {
    _refs.touchInput.SetUseTouch(state);
    _refs.touchInput.SetUseMouse(state);
}

void FieldBounds::ToggleCameraBounds(bool state) {
    _refs.pinch.SetEnabled(state);
    _refs.drag.SetEnabled(state);
    _refs.constraint.SetEnabled(state);
}

Subscription FieldBounds::OnBoundsCalculationFinished(std::function<void()> handler) const {
    if (_isInitialized) handler();
    return _calculationFinished.Subscribe(std::move(handler));
}

void FieldBounds::FitToWindow() {
    const Rect picture = _refs.targetRect.WorldRect();
    // Orthographic size is half the height seen. A 1000 by 1000 picture on a camera with an aspect
    // of 0.5 needs 2000 units of height to fit its width, so `whole` is 1000, the default 1040 and
    // the farthest 1340.
    const float whole = std::max(picture.Height(), picture.Width() / _refs.camera.Aspect()) / 2;
    _minOrtho = whole / (_isWide ? cMostWideMagnification : cMostMagnification);
    _defaultOrtho = whole * cDefaultShare;
    // The camera goes down so that the picture goes up: a default of 1040 shows 2080 units, and 5%
    // of that is 104. The size stored here is half the picture's height, without the margin or the
    // fit to the width.
    _defaultFraming = {picture.Center() - Vec2(0, 2 * _defaultOrtho * cDefaultLift), picture.Height() / 2};
    _refs.pinch.Settings().minZoom = _minOrtho;
    _refs.pinch.Settings().maxZoom = whole * cFarthestShare;
}

// The player stays as far zoomed in as before.
void FieldBounds::OnWindowResized() {
    // Taken before `FitToWindow` replaces the default: a zoom of 520 out of 1040 is 0.5, and
    // becomes 400 if the new default is 800.
    const float share = _refs.pinch.Zoom() / _defaultOrtho;
    FitToWindow();
    // With pinching off, as after a win, the limits change but the zoom is left alone.
    if (_refs.pinch.IsEnabled()) _refs.pinch.SetZoomAtOnce(_defaultOrtho * share);
}

void FieldBounds::OnZoomChanged() {
    OnZoomRecalculated.Raise(ZoomRecalculatedValue());
    // The first rest is that after the set-up.
    if (_zoomCameraBecomeStable > 1) _zoomActivity.Send();
}

}  // namespace Tindra

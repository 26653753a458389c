/*
 * Works out how far the camera may zoom and where it rests, from the picture's rectangle, the
 * window and the part of it that is clear. Setup fits once and starts listening to zoom and drag;
 * OnLateUpdate fits again when the window or clear area changes. FitToWindow is the one place that
 * computes the limits and the default view, which the other methods then read. Zoom values are
 * orthographic sizes, half the height of the view, so a smaller value is closer.
 */
#include "game/colouring/core/field_bounds.h"

#include "engine/input/box_constraint.h"
#include "engine/input/drag_camera.h"
#include "engine/input/pinch_camera.h"
#include "engine/input/touch_input.h"
#include "engine/log/logger.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "frame/analytics/analytics_values.h"
#include "game/colouring/core/core_controller.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"FieldBounds"};

constexpr float cWideAspect = 1.1f;
// Divides the size that shows the whole picture on the full window: a picture 1100 high, limited
// by its height, gives 550 / 11 = 50 as the closest zoom.
constexpr float cMostMagnification = 11;
constexpr float cMostWideMagnification = 9;
// Of the size that just shows the whole picture.
constexpr float cDefaultShare = 1.04f;
constexpr float cFarthestShare = 1.34f;
constexpr float cLeastClearShare = 0.25f;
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
    // Must be known before FitToWindow, which picks the magnification by it. A texture of 1200 by
    // 1000 has a ratio of 1.2 and counts as wide.
    _isWide = Vec2(textureSize).x / Vec2(textureSize).y >= cWideAspect;
    FitToWindow();
    _refs.pinch.SetZoomAtOnce(_defaultOrtho);
    _refs.camera.GetTransform().SetPosition(_defaultFraming.position);

    Keep(_refs.pinch.OnZoomChanged.Subscribe([this](float) { OnZoomChanged(); }));
    Keep(_refs.pinch.OnZoomBecameStable.Subscribe([this] { ++_zoomCameraBecomeStable; }));
    Keep(_refs.drag.OnCameraMoveStop.Subscribe([this] { _moveActivity.Send(); }));

    // Set before the event is raised, so a handler that registers during it is still called at
    // once.
    _isInitialized = true;
    _calculationFinished.Raise();
    cLog.Debug("Zoom [minOrtho={0} maxOrtho={1}]; default={2}", _minOrtho, _refs.pinch.Settings().maxZoom,
               _refs.camera.OrthographicSize());
}

float FieldBounds::ZoomRecalculatedValue() const {
    // 0 at the closest zoom and 1 at the default. With limits of 50 and 572, a size of 311 gives
    // 0.5. Zooming out past the default gives more than 1.
    return (_refs.camera.OrthographicSize() - _minOrtho) / (_defaultOrtho - _minOrtho);
}

bool FieldBounds::InMaxOrtho() const {
    // Compares the size alone, within one unit; the camera's position isn't checked.
    return std::abs(_defaultOrtho - _refs.camera.OrthographicSize()) < 1;
}

void FieldBounds::LookAt(Vec2 worldPosition) {
    _refs.drag.MoveTo(worldPosition);
    // A tenth of the way from the closest zoom to the default: between 50 and 572 that is 102.2.
    _refs.pinch.SetZoom(Lerp(_minOrtho, _defaultOrtho, cLookAtZoomPercent));
}

void FieldBounds::ResetToSeeEverything(float extraVerticalIndent, float extraModifier) {
    const float clearHeight = 2 * _defaultOrtho * extraModifier * _fittedRect.Height() / _fittedScreen.y;
    // Half the clear height that the picture leaves free, which limits the indent so the picture
    // isn't pushed out of view. At a default size of 572 with the whole window clear, 1144 - 1100
    // leaves 22 either way.
    const float slack = std::max(clearHeight - _refs.targetRect.WorldRect().Height(), 0.0f) / 2;
    _refs.drag.MoveTo(_defaultFraming.position + Vec2(0, std::clamp(extraVerticalIndent, -slack, slack)));
    _refs.pinch.SetZoom(_defaultOrtho * extraModifier);
}

void FieldBounds::ToggleInput(bool state) {
    _refs.touchInput.SetUseTouch(state);
    _refs.touchInput.SetUseMouse(state);
}

void FieldBounds::ToggleCameraBounds(bool state) {
    // Turning the pinch off also stops the refitting in OnLateUpdate.
    _refs.pinch.SetEnabled(state);
    _refs.drag.SetEnabled(state);
    _refs.constraint.SetEnabled(state);
}

Subscription FieldBounds::OnBoundsCalculationFinished(std::function<void()> handler) const {
    // A late caller is served at once and subscribed as well.
    if (_isInitialized) handler();
    return _calculationFinished.Subscribe(std::move(handler));
}

// The default view stays the default view, and any other stays as far zoomed in as it was.
void FieldBounds::OnLateUpdate() {
    if (!_isInitialized || !_refs.pinch.IsEnabled()) return;
    if (_fittedScreen == Vec2(Screen::Current().Size()) && _fittedRect == ClearRect()) return;

    Transform& camera = _refs.camera.GetTransform();
    // These three values must be read before FitToWindow replaces the default size, the closest
    // size and the framing they are measured against.
    const bool hadDefaultZoom = std::abs(_refs.pinch.Zoom() - _defaultOrtho) < 1;
    const bool wasAtHome = hadDefaultZoom && glm::distance(camera.Position(), _defaultFraming.position) < 1;
    const float share = _refs.pinch.Zoom() / _minOrtho;
    FitToWindow();
    // Away from the default zoom, the ratio to the closest size is kept: 100 over 50 is 2, so a
    // new closest size of 40 gives 80.
    _refs.pinch.SetZoomAtOnce(hadDefaultZoom ? _defaultOrtho : _minOrtho * share);
    if (wasAtHome) camera.SetPosition(_defaultFraming.position);
}

// A window that leaves next to nothing clear is used whole.
Rect FieldBounds::ClearRect() const {
    const Rect screen{Vec2(0), Vec2(Screen::Current().Size())};
    const Rect clear = _clearArea ? _clearArea->WorldRect() : screen;
    return clear.Height() < screen.Height() * cLeastClearShare ? screen : clear;
}

void FieldBounds::FitToWindow() {
    _fittedScreen = Screen::Current().Size();
    _fittedRect = ClearRect();
    const Rect picture = _refs.targetRect.WorldRect();
    const auto sizeThatShowsAll = [&](float heightShare) {
        // The height must fit in the clear share, the width in the full window. A picture of 800
        // by 1100 with a share of 0.8 and an aspect of 0.5 needs 1375 for its height and 1600 for
        // its width, so the size is 800.
        return std::max(picture.Height() / heightShare, picture.Width() / _refs.camera.Aspect()) / 2;
    };
    const float whole = sizeThatShowsAll(_fittedRect.Height() / _fittedScreen.y);
    _minOrtho = sizeThatShowsAll(1) / (_isWide ? cMostWideMagnification : cMostMagnification);
    _defaultOrtho = whole * cDefaultShare;
    // Shifts the camera the opposite way, so the picture sits at the centre of the clear area.
    // With that centre at 0.55 of the window and a default size of 572, the lift is 57.2.
    const float lift = (_fittedRect.Center().y / _fittedScreen.y - 0.5f) * 2 * _defaultOrtho;
    _defaultFraming = {picture.Center() - Vec2(0, lift), picture.Height() / 2};
    _refs.pinch.Settings().minZoom = _minOrtho;
    _refs.pinch.Settings().maxZoom = whole * cFarthestShare;
}

// Listeners get every change, while the activity waits until the zoom has come to rest twice.
void FieldBounds::OnZoomChanged() {
    OnZoomRecalculated.Raise(ZoomRecalculatedValue());
    // The first rest is that after the set-up.
    if (_zoomCameraBecomeStable > 1) _zoomActivity.Send();
}

}  // namespace Tindra

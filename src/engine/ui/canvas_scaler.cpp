/*
 * Keeps a canvas's transform matched to the window, so that its size in canvas units times its
 * scale gives the window's pixels. Fit does this on enabling, when the window is resized, and
 * after a change to the reference or the match.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/theme.h"

namespace Engine {
namespace {

// Height over width.
constexpr float cTallestTablet = 1.7f;
// The share of the reference height that is always in view.
constexpr float cLeastHeightShare = 0.8f;

Vec2 WindowSize() {
    return Screen::Current().Size();
}

}  // namespace

bool CanvasScaler::IsTabletWindow() {
    const Vec2 window = WindowSize();
    return window.y / window.x <= cTallestTablet;
}

Vec2 CanvasScaler::ReferenceResolution() const {
    return _reference.value_or(IsTabletWindow() ? Theme::cTabletCanvas : Theme::cPhoneCanvas);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    _reference = resolution;
    Fit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = Clamp01(match);
    Fit();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = WindowSize() / ReferenceResolution();
    // A weighted geometric mean of the two ratios: with 2 and 0.5, a match of 0.5 gives 1.
    const float matched = std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
    // At a height ratio of 0.4 the scale may reach 0.4 / 0.8 = 0.5, which leaves exactly 0.8 of
    // the reference height in view.
    return std::min(matched, ratio.y / cLeastHeightShare);
}

void CanvasScaler::OnEnable() {
    _resized = Screen::Current().OnResized.Subscribe([this] { Fit(); });
    Fit();
}

void CanvasScaler::OnDisable() {
    _resized = {};
}

void CanvasScaler::Fit() {
    const float scale = ScaleFactor();
    Transform& transform = GetTransform();
    // With the pivot in the middle, a position at half the window's size centres the canvas.
    transform.SetPivot(Vec2(0.5f));
    transform.SetScale(Vec2(scale));
    transform.SetSize(WindowSize() / scale);
    transform.SetPosition(WindowSize() / 2.0f);
}

}  // namespace Engine

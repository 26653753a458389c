/*
 * Works out the scroll position that puts the item's centre in the middle of the view, and tweens
 * the scroll view there. A click does this when the settings ask for it; other code may call it
 * directly.
 */
#include "frame/widgets/horizontal_scroll_center_on_click.h"

#include "engine/scene/transform.h"

namespace Orvane {
namespace {

using namespace Engine;

constexpr float cCloseEnough = 1e-6f;

}  // namespace

void HorizontalScrollCenterOnClick::CenterCurrentItem() {
    if (!_scrollRect) return;
    const Transform& content = _scrollRect->Content();
    const float viewWidth = _scrollRect->Viewport().Size().x;
    const float range = content.Size().x - viewWidth;
    // Content that fits the view has nowhere to scroll, and would make the division below fail.
    if (range <= 0) return;

    // From the content's left edge, whatever the item's anchors and pivot.
    const float center =
        content.InverseTransformPoint(GetTransform().WorldRect().Center()).x - content.LocalRect().min.x;
    // Content 1000 wide in a view of 400 has a range of 600: a centre at 500 gives 0.5, and one at
    // 100 is clamped to 0.
    const float target = Clamp01((center - viewWidth / 2) / range);
    const float current = _scrollRect->HorizontalNormalizedPosition();
    if (std::abs(current - target) < cCloseEnough) return;

    ClearTween();
    _tween = Tween::Property<float>(
        *_scrollRect, &ScrollView::HorizontalNormalizedPosition, &ScrollView::SetHorizontalNormalizedPosition,
        target,
        {.duration = _settings.alignDuration, .ease = Ease::OutSine, .startDelay = _settings.alignDelay});
}

void HorizontalScrollCenterOnClick::OnPointerClick(const PointerEvent&) {
    if (_settings.autoCenter) CenterCurrentItem();
}

}  // namespace Orvane

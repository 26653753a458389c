/*
 * Snaps in two ways. In each frame without a drag, OnUpdate looks for the nearest item; a new
 * index starts a tween that ends in the event, and with no tween alive the view is eased towards
 * the same place. FindNearest leaves that place in _nearestPosition, which both ways read, so it
 * must run before them.
 */
#include "frame/widgets/scroll_rect_snap_to_item.h"

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "frame/widgets/child_change_watcher.h"

namespace Orvane {

using namespace Engine;

void ScrollRectSnapToItem::SetSnapIndex(int index) {
    // Before OnStart there is no scroll view, so the index is stored and nothing moves.
    if (std::exchange(_snapIndex, index) == index || !_scrollRect) return;
    // The target is the nearest position found last; the index only decides what is reported at
    // the end.
    _tween = Tween::Property<float>(*_scrollRect, &ScrollView::HorizontalNormalizedPosition,
                                    &ScrollView::SetHorizontalNormalizedPosition, _nearestPosition,
                                    {_settings.alignDuration, Ease::InOutQuint})
                 .OnComplete(*this, [this, index] { ReportCentered(index); });
}

void ScrollRectSnapToItem::ResetInternalIndex() {
    ClearTween();
    // FindNearest reads through the found element, so it must not run on an empty list.
    if (!_positions.empty()) _snapIndex = FindNearest();
}

void ScrollRectSnapToItem::OnStart() {
    _scrollRect = GetObject().Get<ScrollView>();
    auto& watcher = _scrollRect->Content().GetObject().FindOrAdd<ChildChangeWatcher>();
    Keep(watcher.OnChildTransformChanged.Subscribe([this] { Rebuild(); }));
    Rebuild();
}

void ScrollRectSnapToItem::OnUpdate() {
    if (_dragging || _positions.empty()) return;
    SetSnapIndex(FindNearest());
    // A live tween owns the position; easing as well would have two writers.
    if (_tween.IsAlive()) return;
    // At speed 10, a frame of 0.02 s covers 20 % of the remaining way.
    _scrollRect->SetHorizontalNormalizedPosition(Lerp(_scrollRect->HorizontalNormalizedPosition(),
                                                      _nearestPosition,
                                                      Clamp01(Time::Delta() * _settings.backToSnapSpeed)));
}

void ScrollRectSnapToItem::Rebuild() {
    const std::size_t count = _scrollRect->Content().GetObject().ChildCount();
    // Five items stand at 0, 0.25, 0.5, 0.75 and 1. A single item keeps 0, and the loop that would
    // divide by zero does not run.
    _positions.assign(count, 0);
    for (std::size_t i = 1; i < count; ++i)
        _positions[i] = static_cast<float>(i) / static_cast<float>(count - 1);
}

// Of two items equally near, the first.
int ScrollRectSnapToItem::FindNearest() {
    const float current = _scrollRect->HorizontalNormalizedPosition();
    const auto nearest =
        std::ranges::min_element(_positions, {}, [=](float each) { return std::abs(each - current); });
    _nearestPosition = *nearest;
    return static_cast<int>(nearest - _positions.begin());
}

void ScrollRectSnapToItem::ReportCentered(int index) {
    const Object& content = _scrollRect->Content().GetObject();
    // Children may have gone while the tween ran, so the index is checked again on arrival.
    if (index < 0 || std::cmp_greater_equal(index, content.ChildCount())) return;
    OnItemCentered.Raise(index, content.Child(index).GetTransform());
}

}  // namespace Orvane

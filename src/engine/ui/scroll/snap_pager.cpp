#include "engine/ui/scroll/snap_pager.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/scroll/scroll_view.h"

namespace Engine {
namespace {

constexpr float cSnapResponse = 12;  // How fast, a second, the way to the panel shrinks.
constexpr float cFlickSpeed = 250;   // Faster than this turns the page, however short the drag.
constexpr float cRestingDistance = 0.1f;

}  // namespace

int SnapPager::PanelCount() const {
    return static_cast<int>(_scroll.Content().GetObject().ChildCount());
}

void SnapPager::GoToPanel(int index) {
    index = std::clamp(index, 0, std::max(PanelCount() - 1, 0));
    if (std::exchange(_current, index) != index) OnPanelChanged.Raise(index);
}

void SnapPager::ArrangePanels() {
    const auto place = [](Transform& transform, float width) {
        transform.SetAnchors({0, 0}, {0, 1});
        transform.SetPivot({0, 0.5f});
        transform.SetSizeDelta({width, 0});
    };
    Transform& content = _scroll.Content();
    place(content, std::max(static_cast<float>(PanelCount()) * Pitch() - _spacing, 0.0f));
    for (int i = 0; i < PanelCount(); ++i) {
        Transform& panel = content.GetObject().Child(i).GetTransform();
        place(panel, Pitch() - _spacing);
        panel.SetAnchoredPosition({static_cast<float>(i) * Pitch(), 0});
    }
}

void SnapPager::OnUpdate() {
    ArrangePanels();
    const bool wasDragging = std::exchange(_wasDragging, _scroll.IsDragging());
    if (_wasDragging) return;
    GoToPanel(wasDragging ? PanelAfterDrag() : _current);
    _scroll.StopMovement();

    const float target = -static_cast<float>(_current) * Pitch();
    const float distance = _scroll.Content().AnchoredPosition().x - target;
    const float left = distance * std::exp(-cSnapResponse * Time::UnscaledDelta());
    _scroll.Content().SetAnchoredPosition({std::abs(left) < cRestingDistance ? target : target + left, 0});
}

float SnapPager::Pitch() const {
    return _scroll.Viewport().Size().x + _spacing;
}

int SnapPager::PanelAfterDrag() const {
    if (Pitch() <= 0) return _current;
    const float place = -_scroll.Content().AnchoredPosition().x / Pitch();
    const float speed = _scroll.Velocity().x;
    if (std::abs(speed) < cFlickSpeed) return static_cast<int>(std::round(place));
    return static_cast<int>(speed < 0 ? std::ceil(place) : std::floor(place));
}

}  // namespace Engine

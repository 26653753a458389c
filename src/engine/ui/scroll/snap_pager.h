// Turns a horizontal scroll view into pages: each as wide as the viewport, and one always comes to rest in
// it.
#pragma once

#include "engine/scene/object.h"

namespace Engine {

class ScrollView;

// Every child of the scroll view's content is a panel, which the pager places.
class SnapPager final : public Component {
public:
    explicit SnapPager(ScrollView& scroll, float spacing = 0) : _scroll(scroll), _spacing(spacing) {}

    int PanelCount() const;
    int CurrentPanel() const { return _current; }

    void GoToPanel(int index);
    // Both wrap round.
    void GoToNextPanel() { GoToPanel((_current + 1) % std::max(PanelCount(), 1)); }
    void GoToPreviousPanel() { GoToPanel(_current > 0 ? _current - 1 : PanelCount() - 1); }

    // Puts the panels in their places, as the pager does every frame while it is enabled.
    void ArrangePanels();

    Event<int> OnPanelChanged;

private:
    void OnUpdate() override;

    float Pitch() const;
    int PanelAfterDrag() const;

    ScrollView& _scroll;
    float _spacing;
    int _current = 0;
    bool _wasDragging = false;
};

}  // namespace Engine

// A scroll view that limits how far it is pulled down, and tells when it moves and how long it has rested.
#pragma once

#include <limits>

#include "engine/core/seconds.h"
#include "engine/ui/scroll/scroll_view.h"

namespace Orvane {

class DetailedScrollRect : public Engine::ScrollView {
public:
    // The content may be pulled `maxOverdrag` below where it stands when this component is added.
    explicit DetailedScrollRect(Engine::Transform& content, Engine::ScrollSettings settings = {},
                                float maxOverdrag = 50);

    // 0 while it moves.
    float GetSecondsSinceLastScroll() const;

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    // Which coordinate of the content OnScrollWasActive watches.
    bool VerticalVisibility = true;
    // Raised at the first change of position, and then for every 145 units. The delta is always 0.
    Engine::Event<float, DetailedScrollRect&> OnScrollWasActive;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void FollowDrag(Engine::Vec2 moved);
    void ReportScroll();

    float _maxOverdrag;
    Engine::Vec2 _originalPosition{0};
    float _previousScrollDelta = std::numeric_limits<float>::lowest();
    Engine::Seconds _lastScrollTime{};
    bool _draggingByTouch = false;
    bool _overdragging = false;
    bool _isScrollStopped = false;
};

}  // namespace Orvane

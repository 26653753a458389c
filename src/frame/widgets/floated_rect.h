// Keeps a header floating over a scrolled list, and measures how much of it is still on screen.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/scroll/scroll_view.h"

namespace Orvane {

class FloatedRect final : public Engine::Component {
public:
    struct Refs {
        Engine::ScrollView& targetScroll;
        // Holds the header's place in the content.
        Engine::Transform& targetRect;
        Engine::Transform& targetCanvas;
        // Its anchored height is where the header has gone altogether.
        Engine::Transform& immersionBorder;
    };

    explicit FloatedRect(Refs refs) : _refs(refs) {}

    Engine::Vec2 TargetAnchoredPosition() const { return _refs.targetRect.AnchoredPosition(); }
    Engine::Vec2 TargetSize() const { return GetTransform().Size(); }

    float ImmersionBorderHeight() const { return _refs.immersionBorder.AnchoredPosition().y; }
    float ImmersionBorderWidthAbsolute() const { return std::abs(ImmersionBorderHeight()); }

    // From 0 to 1.
    float ScreenPresencePercentage = 1;

private:
    void OnUpdate() override;

    Refs _refs;
};

}  // namespace Orvane

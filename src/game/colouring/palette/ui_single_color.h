// One swatch of the palette: a numbered colour that shows how much of it is left, and leaves when none is.
#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/pool.h"
#include "engine/tween/sequence.h"
#include "game/shared/settings/user_activity.h"

namespace Engine {
class ScrollView;
class Text;
}  // namespace Engine

namespace Orvane {
class HorizontalScrollCenterOnClick;
}

namespace Tindra {

class ColorGroup;

class UISingleColor final : public Engine::Component,
                            public Engine::IPooled,
                            public Engine::IPointerClickHandler {
public:
    struct Refs {
        Engine::Transform& root;  // What grows when it is selected.
        Engine::Image& foreground;
        Engine::Image& ring;
        // Under the ring, which is translucent and may be pale: its full circle, and a copy of its arc.
        Engine::Image& ringTrack;
        Engine::Image& ringShade;
        Engine::Image& progressDot;
        Engine::Text& label;
        Engine::Graphic& completeSign;
        Engine::Object& containerNotPainted;
        Engine::Object& containerPainted;
        Engine::CanvasGroup& canvasGroup;
        Orvane::HorizontalScrollCenterOnClick& scrollCenterOnClick;
    };

    explicit UISingleColor(Refs refs);

    void Attach(const ColorGroup& group, Engine::ScrollView& scroll);
    // Null while it is in the pool.
    const ColorGroup* Data() const { return _data; }
    float Width() const;

    void MarkAsSelected(bool selected);
    void CenterWithinScroll();
    // Slides there, after a short pause.
    void AlignToPosition(Engine::Vec2 targetPosition);

    // Its colour is complete. It then returns to the pool by itself.
    Engine::Event<UISingleColor&> OnSelfDetachRequest;

    void OnSpawned() override;
    void OnDespawned() override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    struct Slide {
        Engine::Vec2 target{0};
        Engine::Vec2 velocity{0};
        float delay = 0;
    };

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnGroupChanged();
    void OnGroupCompleted();
    float DotAlpha() const;
    bool IsVisibleInScroll() const;
    float CalculateScreensFromRight() const;

    Refs _refs;
    Engine::Color _ringColor;
    const ColorGroup* _data = nullptr;
    Engine::ScrollView* _scroll = nullptr;
    Engine::Subscriptions _groupEvents;
    bool _isSelected = false;
    bool _isMarkedAsCompleted = false;
    std::optional<Slide> _slide;
    Engine::Tween _tweenFill;
    Engine::Sequence _tweenSelection;
    OnceOnlyActivity _selectedActivity;
};

}  // namespace Tindra

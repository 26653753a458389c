// Shows and hides its object with an animation, and knows how far it has come.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

// It starts hidden. A hidden container's object is inactive, and one that is hiding takes no more taps.
class UIContainer final : public Component {
public:
    static constexpr Seconds cShowDuration{0.28};
    static constexpr Seconds cHideDuration{0.18};

    // Paints the state, from 0 (hidden) to 1 (visible). The container fades the object by itself.
    using Look = std::function<void(float shown)>;

    explicit UIContainer(Look look = {}) : _look(std::move(look)) {}

    // From the start of a show to the start of the next hide.
    bool IsVisible() const { return _state == State::Showing || _state == State::Visible; }
    // Only once the hide has ended.
    bool IsHidden() const { return _state == State::Hidden; }

    // Each turns a running animation round where it is.
    void Show();
    void Hide();
    void InstantShow();
    void InstantHide();

    // At the start and at the end of a show, and of a hide.
    Event<> OnShow;
    Event<> OnVisible;
    Event<> OnHide;
    Event<> OnHidden;

private:
    enum class State { Hidden, Showing, Visible, Hiding };

    void OnCreate() override;
    void AnimateTo(float shown, Seconds duration, std::function<void()> done);
    void Paint(float shown);

    Look _look;
    State _state = State::Hidden;
    float _shown = 0;
    Tween _tween;
};

}  // namespace Engine

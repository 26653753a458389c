// The base of every control: it can be pressed, or switched off, and looks it.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/theme.h"

namespace Engine {

// A control needs no graphic to be hit, and is never smaller to the pointer than the theme's least tap size.
// Its look is applied when it is painted, so it never fights an animation of the object's scale or alpha.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Also false below a group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool IsPressed() const { return _pressed; }

    // 1 turns the effect off.
    void SetPressedScale(float scale) { _pressedScale = scale; }

    float PaintScale() const { return Lerp(1.0f, _pressedScale, _pressDepth); }
    float PaintOpacity() const { return _interactable ? 1 : Theme::cDisabledOpacity; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

    // Moves a value between 0 and 1 one frame's way towards its goal, at the pace of all controls.
    static float Approach(float value, bool goal);

private:
    bool _interactable = true;
    bool _pressed = false;
    float _pressDepth = 0;
    float _pressedScale = Theme::cPressedScale;
};

}  // namespace Engine

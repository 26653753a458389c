// Spreads a root canvas over the window, scaled so that views are laid out in the same units on any screen.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class CanvasScaler final : public Component {
public:
    // Whether the window is as squat as a tablet.
    static bool IsTabletWindow();

    // Until one is set it is the theme's, for a phone or a tablet according to the window's shape.
    Vec2 ReferenceResolution() const;
    void SetReferenceResolution(Vec2 resolution);

    // 0 keeps the reference width and 1 the reference height. Either way a very low window is scaled
    // further down, so that a popup still fits.
    void SetMatchWidthOrHeight(float match);

    // Window pixels in one canvas unit.
    float ScaleFactor() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Fit();

    std::optional<Vec2> _reference;
    float _match = 0;
    Subscription _resized;
};

}  // namespace Engine

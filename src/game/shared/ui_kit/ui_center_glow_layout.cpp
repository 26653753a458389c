/*
 * Builds a wheel of rays that turns as one, with a blurred halo over its middle. All sizes scale
 * with the diameter.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/shared/ui_kit/rotating_loader.h"
#include "game/shared/ui_kit/ui_center_glow.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr int cRayCount = 12;
constexpr float cRayAlpha = 0.45f;
constexpr float cHaloAlpha = 0.5f;
constexpr float cRotationSpeed = 30;
// As shares of the diameter.
constexpr Vec2 cRaySize{0.5f, 0.06f};
constexpr float cHaloSize = 0.45f;

void AddRay(Object& rays, float degrees, Vec2 size, const Color& color) {
    // Ends in the same colour at zero alpha, so that the ray fades without shifting towards
    // another tint.
    const Gradient fadeOut{.to = color.WithAlpha(0)};
    Image& ray = Panel(rays, "Ray",
                       {.color = color.WithAlpha(cRayAlpha), .gradient = fadeOut, .corners = Theme::cRound});
    Transform& transform = Sized(ray, size).GetTransform();
    // With the pivot in the middle of its inner end, the ray turns about the centre of the glow
    // like the hand of a clock.
    transform.SetPivot({0, 0.5f});
    transform.SetAnchoredPosition({0, 0});
    transform.SetRotation(degrees);
}

}  // namespace

UICenterGlow& BuildCenterGlow(Object& parent, float diameter, const Color& color) {
    Object& glow = Pin(Sized(parent.AddChild("Glow"), Vec2(diameter)), Anchor::Center);
    glow.Add<CanvasGroup>().SetBlocksRaycasts(false);

    Object& rays = glow.AddChild("Rays");
    // Twelve rays stand 30 degrees apart, from 0 to 330. For a diameter of 200 each is 100 long
    // and 12 thick, so it reaches from the centre to the edge.
    for (int i = 0; i < cRayCount; ++i) AddRay(rays, 360.0f * i / cRayCount, cRaySize * diameter, color);
    rays.Add<RotatingLoader>(cRotationSpeed);

    const float halo = diameter * cHaloSize;
    Sized(Panel(glow, "Halo",
                {.color = color.WithAlpha(cHaloAlpha), .corners = Theme::cRound, .blur = halo / 2}),
          Vec2(halo));
    // Has to come last: on creation it looks for the `RotatingLoader` added above.
    return glow.Add<UICenterGlow>();
}

}  // namespace Tindra

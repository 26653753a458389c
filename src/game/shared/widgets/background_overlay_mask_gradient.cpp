/*
 * Colours an overlay as if it were a window onto a vertical gradient that fills the background's
 * rectangle. OnStart gives the image its own material on a shader shared by all instances, and
 * UpdateGradient tells it which part of the background the overlay covers.
 */
#include "game/shared/widgets/background_overlay_mask_gradient.h"

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace Tindra {
namespace {

using namespace Engine;

// The overlay's lower left corner and its size are fractions of the background's rectangle.
const ShaderPtr& GradientShader() {
    // For an overlay from 25 to 75 on a background 100 high, the position is 0.25 and the size
    // 0.5, so the mix runs from 0.25 at its bottom to 0.75 at its top. The clamp gives parts
    // beyond the background the nearest end colour.
    static const auto cShader = std::make_shared<const Shader>(
        Shader{.properties = {{"_Color1", 4}, {"_Color2", 4}, {"_Position", 2}, {"_Size", 2}}, .source = R"(
            vec4 Shade(vec2 uv) {
                vec4 color = mix(_Color2, _Color1, clamp(_Position.y + uv.y * _Size.y, 0.0, 1.0));
                return vec4(color.rgb * color.a, color.a);
            })"});
    return cShader;
}

Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

void UIBackgroundOverlayMaskGradient::OnStart() {
    _overlayMaterial = std::make_shared<Material>(GradientShader());
    _overlayMaterial->Set("_Color1", ToVector(_refs.backgroundColor1));
    _overlayMaterial->Set("_Color2", ToVector(_refs.backgroundColor2));
    GetObject().Get<Image>().SetMaterial(_overlayMaterial);
    UpdateGradient();
}

void UIBackgroundOverlayMaskGradient::UpdateGradient() {
    const Rect background = _refs.backgroundImage.GetTransform().WorldRect();
    // The method can be called before OnStart has made the material, and an empty background would
    // mean dividing by zero.
    if (!_overlayMaterial || background.IsEmpty()) return;
    const Rect overlay = GetTransform().WorldRect();
    _overlayMaterial->Set("_Position", (overlay.min - background.min) / background.Size());
    _overlayMaterial->Set("_Size", overlay.Size() / background.Size());
}

}  // namespace Tindra

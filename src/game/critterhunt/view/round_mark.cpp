/*
 * Draws a disc centred on the object's origin and, if the style has one, an icon over it. A
 * separate helper rescales a transform from the height that the main camera sees.
 */
#include "game/critterhunt/view/round_mark.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"
#include "engine/ui/theme.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr float cIconShare = 0.7f;

}  // namespace

void RoundMark::Draw(DrawList& list) {
    const Affine& toWorld = GetTransform().ToWorld();
    // The square's side is twice the radius, so corners of that radius round it into a circle: 0.5
    // gives a disc 1 unit wide, with an icon of 0.7.
    const Vec2 size(_style.radius * 2);
    // The mark's alpha multiplies the list's opacity, which is put back at the end so that later
    // drawables don't inherit it.
    const float opacity = list.Opacity();
    list.SetOpacity(opacity * _alpha);
    list.AddShape(toWorld, {.rect = Rect::FromCenter({0, 0}, size),
                            .corners = _style.radius,
                            .color = _style.color,
                            .borderWidth = _style.rimWidth,
                            .borderColor = _style.rimColor});
    if (_style.icon)
        list.AddShape(toWorld, {.rect = Rect::FromCenter({0, 0}, size * cIconShare), .sprite = _style.icon});
    list.SetOpacity(opacity);
}

void ScaleToScreen(Transform& transform) {
    // Without a main camera the scale stays as it was.
    if (const Camera* camera = Camera::Main())
        transform.SetScale(camera->VisibleRect().Height() / Theme::cPhoneCanvas.y);
}

}  // namespace Tindra

#include "game/critterhunt/view/level_frame.h"

#include "engine/render/draw_list.h"
#include "engine/text/icons.h"
#include "engine/ui/theme.h"
#include "game/critterhunt/view/world_orders.h"

namespace Tindra {

using namespace Engine;

namespace {

// In world units.
constexpr float cRimWidth = 0.22f;
constexpr float cCorners = 0.7f;
constexpr float cShadowBlur = 0.35f;
constexpr float cPawSize = 0.7f;
constexpr float cPawSpacing = 1.3f;

constexpr int cPawPixels = 128;
constexpr float cPawDegrees = 20;
// Towards the green of the screen that leads into a level.
constexpr float cClothGreenness = 0.65f;
constexpr float cShadowDepth = 0.35f;

}  // namespace

LevelFrame::LevelFrame(const Rect& area, const Color& surround)
    : _area(area),
      _cloth(Lerp(surround, Theme::cGreen, cClothGreenness)),
      _paw(MakeIconSprite("paw", cPawPixels)) {
    SetSortOrder(WorldOrders::cFrame);
}

void LevelFrame::Draw(DrawList& list) {
    // Each of the three shapes costs a whole screen of pixels, and mostly no edge is in view.
    const Rect view = list.View().Inverse().Bounds({{0, 0}, Vec2(list.TargetSize())});
    const Rect inner = _area.Expanded(-cCorners);
    if (inner.Contains(view.min) && inner.Contains(view.max)) return;

    // The shadow is what the cloth's soft hole leaves of the shade below it.
    const Rect frame = _area.Expanded(cRimWidth / 2);
    list.AddCutout({},
                   {.rect = _area, .corners = cCorners, .color = Lerp(_cloth, Theme::cInk, cShadowDepth)});
    list.AddCutout({}, {.rect = frame.Expanded(cShadowBlur / 2),
                        .corners = cCorners + cShadowBlur,
                        .color = _cloth,
                        .blur = cShadowBlur});
    DrawPawPrints(list, view);
    list.AddShape({}, {.rect = frame,
                       .corners = cCorners + cRimWidth / 2,
                       .color = Color::Clear(),
                       .borderWidth = cRimWidth,
                       .borderColor = Theme::cCard});
}

void LevelFrame::DrawPawPrints(DrawList& list, const Rect& view) const {
    const Shape paw{.rect = Rect::FromCenter({0, 0}, Vec2(cPawSize)), .color = Theme::cGlass, .sprite = _paw};
    const Rect keptClear = _area.Expanded(cPawSize);
    const Vec2i first = glm::floor(view.min / cPawSpacing), last = glm::ceil(view.max / cPawSpacing);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 place = Vec2(column, row) * cPawSpacing;
            if ((row + column) % 2 != 0 || keptClear.Contains(place)) continue;
            list.AddShape(Affine::From(place, row % 2 ? cPawDegrees : -cPawDegrees, Vec2(1)), paw);
        }
    }
}

}  // namespace Tindra

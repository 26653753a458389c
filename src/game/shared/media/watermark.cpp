/*
 * Draws the mark off screen, as a pill with an icon and the localized name, and reads it back as a
 * bitmap. It needs a current renderer, and the text follows the language at the time of the call.
 */
#include "game/shared/media/watermark.h"

#include "data/localization/localization_manager.h"
#include "engine/render/renderer.h"
#include "engine/text/icons.h"
#include "engine/text/text_layout.h"
#include "engine/ui/theme.h"

namespace Tindra {

using namespace Engine;

namespace {

// About as many pixels as it covers on the largest pictures.
constexpr Vec2i cSize{720, 180};
constexpr Rect cPill{{150, 10}, {718, 170}};
// A 96 by 96 square, 42 from the top and the bottom of the mark, and 12 short of where the name
// begins.
constexpr Rect cIcon{{196, 42}, {292, 138}};
constexpr Rect cName{{304, 10}, {676, 170}};
constexpr TextStyle cNameStyle{
    .font = Font::Heading, .size = 96, .align = TextAlign::Center, .wraps = false, .minSize = 48};
constexpr Color cPillColor = Theme::cCard.WithAlpha(0.85f);

}  // namespace

Bitmap DrawWatermark() {
    DrawList list(cSize);
    // The pill goes first, so that the icon and the name lie on top of it.
    list.AddShape({}, {.rect = cPill, .corners = Theme::cRound, .color = cPillColor});
    DrawIcon(list, {}, cIcon, "palette", Theme::cAccent);
    TextLayout(Orvane::LocalizationManager::GetText("watermark"), cNameStyle, cName.Size())
        .Draw(list, {}, cName, Theme::cInk);

    const auto target = std::make_shared<Texture>(cSize);
    Renderer::Current().Render(list, target);
    return target->ReadPixels();
}

}  // namespace Tindra

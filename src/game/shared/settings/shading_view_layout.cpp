/*
 * Builds one square choice for a shading: a preview sprite, an accent ring around it and a button
 * on the root. The id, the button and the ring's object go back to the caller, and nothing is
 * subscribed or selected here.
 */
#include <fmt/core.h>

#include "engine/ui/blocks/blocks.h"
#include "game/shared/settings/shading_selector.h"
#include "game/shared/widgets/shading_database.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cSide = 48;
constexpr float cOutlineWidth = 2.5f;
constexpr float cPreviewInset = 5;

}  // namespace

ShadingView BuildShadingView(Object& parent, int id) {
    Object& choice = Sized(parent.AddChild(fmt::format("Shading {0}", id)), Vec2(cSide));
    const Sprite& preview = ShadingDatabaseSO::Instance().shadingsData.at(id).preview;
    Stretch(Panel(choice, "Preview", {.corners = Theme::cRound, .sprite = preview}), cPreviewInset);
    // Stretched with no inset, unlike the preview, so the ring runs outside the picture's edge.
    Image& outline = Stretch(Panel(
        choice, "Outline", {.color = Theme::cAccent, .corners = Theme::cRound, .ringWidth = cOutlineWidth}));
    return {id, choice.Add<Button>(), outline.GetObject()};
}

}  // namespace Tindra

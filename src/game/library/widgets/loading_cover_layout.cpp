/*
 * Lays a rounded panel over the parent and centres a rotating ring on it.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/library/widgets/loading_cover.h"
#include "game/shared/ui_kit/rotating_loader.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cSpinnerSize = 28;
constexpr float cSpinnerWidth = 3;
// Three quarters of the ring, or 270 degrees; a full ring would not show that it turns.
constexpr float cSpinnerArc = 0.75f;

}  // namespace

CanvasGroup& BuildLoadingCover(Object& parent, const Color& ground) {
    Image& cover = Stretch(Panel(parent, "Loading", {.color = ground, .corners = Theme::cCardCorners}));
    Image& spinner = Panel(cover, "Spinner",
                           {.color = Theme::cLightAccent,
                            .corners = Theme::cRound,
                            .fill = {.method = FillMethod::Clockwise, .amount = cSpinnerArc},
                            .ringWidth = cSpinnerWidth});
    Pin(Sized(spinner, Vec2(cSpinnerSize)), Anchor::Center).GetObject().Add<RotatingLoader>();
    // The group sits on the cover, so one alpha fades the ground and the spinner together.
    return cover.GetObject().Add<CanvasGroup>();
}

}  // namespace Tindra

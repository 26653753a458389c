#include "engine/ui/blocks/blocks.h"
#include "engine/ui/cutout_mask.h"
#include "ui/elements/element_animations.h"
#include "ui/elements/ui_root.h"
#include "ui/tutorial/tutorial_sort_orders.h"
#include "ui/tutorial/vignette/vignette_popup.h"

namespace Orvane {

using namespace Engine;

namespace {

// Lighter than a popup's dimmer: the player should still see where the hole is in the scene.
constexpr Color cOverlay = Theme::cDimmer.WithAlpha(0.68f);
// Enough to make a circle around the largest round button.
constexpr float cHoleCorners = 44;

}  // namespace

Object& BuildVignettePopup(Object& parent) {
    Object& popup = Layer(parent, "VignettePopup");
    popup.Add<Canvas>();
    popup.Add<SortableUIUnit>(TutorialSortOrders::cVignette);
    AddFadeAnimations(popup);
    popup.Add<VignettePopup>(Layer(popup, "Overlay").Add<CutoutMask>(cOverlay, cHoleCorners));
    return popup;
}

}  // namespace Orvane

/*
 * Builds the controls around the picture and returns references to the parts that other code fills
 * or drives. BuildCoreHud adds the middle area, the footer with the palette, the top bar and last
 * a hidden layer with the failure message. The field must be built first, since the zoom button
 * needs its bounds and the settings need its touch input.
 */
#include "game/colouring/hud/core_hud_layout.h"

#include "engine/ui/blocks/blocks.h"
#include "game/colouring/field/field_layout.h"
#include "game/colouring/field/zoom_button_view.h"
#include "game/colouring/palette/palette_layout.h"
#include "game/colouring/settings/settings_toggler.h"
#include "game/shared/ui_kit/ui_simple_appear.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cTopBarHeight = 64;
constexpr float cFooterHeight = 96;
constexpr float cBarGap = 8;
constexpr float cFatalIconSize = 64;
constexpr Shadow cBarShadow{.color = Theme::cInk.WithAlpha(0.1f), .blur = 8};

void BuildZoomButton(Object& parent, FieldBounds& bounds) {
    Object& button = IconButton(parent, "Zoom out", "magnify-minus").GetObject();
    Pin(button, Anchor::BottomRight, Vec2(Theme::cGap));
    // The controller sits on the parent because the view switches the button object off: on the
    // button it would be disabled too and lose the subscription that shows the button again. The
    // group starts at 0, so the first Show fades in from nothing.
    parent.Add<ZoomButtonController>(button.Add<ZoomButtonView>(button.Add<CanvasGroup>(0.0f), bounds),
                                     bounds);
}

// Only builds the card; the returned button has no action yet, and the caller gets it as
// fatalBack.
Button& BuildFatalMessage(Object& layer) {
    Object& card = Card(layer, "Card", {.width = Theme::cPopupWidth, .padding = Theme::cPopupPadding});
    Pin(card, Anchor::Center).Add<UISimpleAppear>(card.Add<CanvasGroup>());
    Hug(Symbol(card, "image-broken-variant", Theme::cLightAccent, cFatalIconSize));
    Subheading(card, "core_fatal_title");
    Caption(card, "core_fatal_message");
    return PrimaryButton(card, "To library", "core_fatal_button");
}

}  // namespace

CoreHudParts BuildCoreHud(Object& parent, const FieldParts& field) {
    // The insets keep pinned things clear of both bars: a parent 900 high leaves 900 - 64 - 96 =
    // 740.
    Object& middle = Stretch(parent.AddChild("Middle"), {0, cTopBarHeight, 0, cFooterHeight});
    BuildZoomButton(middle, field.bounds);
    Object& settingsButton = BuildCoreSettings(middle, field.touchInput);

    Image& footer = Panel(parent, "Footer", {.color = Theme::cCard, .shadow = cBarShadow});
    Dock(WithHeight(footer, cFooterHeight), Edge::Bottom);

    Object& topBar = Row(parent, "Top bar",
                         {.height = cTopBarHeight,
                          .padding = Padding(Theme::cGap, 0),
                          .gap = cBarGap,
                          .color = Theme::cCard,
                          .corners = 0,
                          .shadow = cBarShadow});
    Dock(topBar, Edge::Top);
    auto& back = IconButton(topBar, "Back", "chevron-left");
    Object& topCenter = Grow(WithHeight(topBar.AddChild("Center"), Theme::cMinTapSize));
    Object& topRight = Row(topBar, "Right", {.gap = cBarGap});

    Object& fatalMessage = Hidden(Layer(parent, "Fatal message"));
    // Braced initialisers run from top to bottom, so the wand slot joins the row before the hint
    // slot. Swapping these lines would swap the two on screen.
    return {.topBar = topBar,
            .back = back,
            .topCenter = topCenter,
            .topRight = topRight,
            .wandSlot = Sized(topRight.AddChild("Wand slot"), Vec2(Theme::cMinTapSize)),
            .hintSlot = Sized(topRight.AddChild("Hint slot"), Vec2(Theme::cMinTapSize)),
            .middle = middle,
            .settingsButton = settingsButton,
            .footer = footer.GetObject().Add<CanvasGroup>(),
            .palette = BuildPalette(footer.GetObject()),
            .fatalMessage = fatalMessage,
            .fatalBack = BuildFatalMessage(fatalMessage)};
}

}  // namespace Tindra

/*
 * Lays out the popup's card from top to bottom, with an emblem, title, body text, progress bar,
 * timer and buttons, and puts the component on the popup's root.
 */
#include "game/critterhunt/meta/critter_hunt_popup.h"
#include "game/shared/views/view_frames.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cEmblemSize = 88;
constexpr float cClockSize = 18;

}  // namespace

Object& BuildCritterHuntPopup(Object& parent) {
    const auto popup = PopupView(parent);
    Object& emblem = Row(popup.card, "Emblem", {.justify = Justify::Center});
    Symbol(
        Sized(Panel(emblem, "Disc", {.color = Theme::cGreen, .corners = Theme::cRound}), Vec2(cEmblemSize)),
        "paw", Theme::cOnColor, cEmblemSize * 0.6f);
    Text& title = Label(popup.card, "Title", Theme::cHeading);
    Caption(popup.card, "hog_popup_body");
    auto& bar = CritterHunt::BuildProgressBar(popup.card, Theme::cGold, Theme::cSoftGold);

    Object& timer = Row(popup.card, "Timer", {.gap = Theme::cSmallGap, .justify = Justify::Center});
    Symbol(timer, "clock", Theme::cMuted, cClockSize);
    // Braced initialisers run in the order written, so the time label, the start button and the
    // close button are created here in that order. The start button thus joins the card after the
    // timer row, and moving these entries would change the layout.
    popup.root.Add<CritterHuntPopup>(
        CritterHuntPopup::Refs{.titleText = title,
                               .progressBar = bar,
                               .timeText = Label(timer, "Time", Theme::cCounter, {.color = Theme::cMuted}),
                               .start = PrimaryButton(popup.card, "Start", "hog_popup_start"),
                               .close = CloseButton(popup.card)});
    return popup.root;
}

}  // namespace Tindra

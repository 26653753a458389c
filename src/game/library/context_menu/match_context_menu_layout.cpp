/*
 * Builds the popup's card from the title down to the close button, with two button groups of which
 * the controller shows one at a time. The parts come first, because the controller keeps
 * references to them. The controller is then added to the popup's root before any button is bound,
 * since every click handler is called on it.
 */
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/layout/fitters.h"
#include "game/library/context_menu/match_context_menu_controller.h"
#include "game/library/widgets/bind_click.h"
#include "game/shared/views/view_frames.h"

namespace Tindra {
namespace {

using namespace Engine;
using Menu = MatchContextMenuController;

// The popup's width less the padding on both sides, used as a height, so the stage can be about as
// tall as the card's content is wide.
constexpr float cStageHeight = Theme::cPopupWidth - 2 * Theme::cPopupPadding;
constexpr float cActionWidth = 64;
constexpr float cActionSize = 48;

// One entry holds both the look of a button and the menu method it calls, so a group is just a
// list of these.
struct Action {
    const char* name;
    const char* icon;
    const char* key;
    void (Menu::*handler)();
    // Only `cDelete` replaces this default, to stand out from the others.
    Color color = Theme::cAccent;
};

constexpr Action cSave{"Save", "download", "match_menu_save", &Menu::Save};
constexpr Action cShare{"Share", "share-variant", "match_menu_share", &Menu::Share};
constexpr Action cRestart{"Restart", "replay", "match_menu_restart", &Menu::Restart};
constexpr Action cDelete{"Delete", "delete", "match_menu_delete", &Menu::Delete, Theme::cRose};

// Adds a centred row of icon buttons, one for each action in the order given, and below it a wide
// button that calls `StartMatch`. The groups differ in their actions and in the wide button's
// text, `startKey`, but not in what that button does.
void FillGroup(Object& group, Menu& menu, std::initializer_list<Action> actions,
               const std::string& startKey) {
    Object& row = Row(group, "Actions", {.gap = Theme::cSmallGap, .justify = Justify::Center});
    for (const Action& action : actions) {
        Object& button = Column(row, action.name, {.width = cActionWidth, .gap = 4});
        // The face is a faint wash of the action's colour, at 0.12 alpha, behind an icon in the
        // full colour.
        IconButtonFace(
            button, "Face", action.icon,
            {.size = cActionSize, .color = action.color.WithAlpha(0.12f), .iconColor = action.color});
        Label(button, "Label", Theme::cSmall, {.color = Theme::cMuted}).SetKey(action.key);
        BindClick(button.Add<Button>(), menu, action.handler);
    }
    BindClick(PrimaryButton(group, "Continue", startKey), menu, &Menu::StartMatch);
}

}  // namespace

Object& BuildMatchContextMenu(Object& parent) {
    const PopupParts popup = PopupView(parent);
    Subheading(popup.card, "match_menu_title");
    RawImage& preview = PictureBox(WithHeight(popup.card.AddChild("Stage"), cStageHeight), "Preview");
    preview.SetShadow(Theme::cSoftShadow);

    // Braced initialisers run in the order written, so the time, the unfinished group and the
    // finished group are added to the card in that order. Moving these lines would change the
    // layout.
    const Menu::Refs refs{
        .aspectRatioFitter = preview.GetObject().Add<AspectFitter>(1, AspectMode::FitInParent),
        .previewImage = preview,
        .timeText = Label(popup.card, "Time", Theme::cCaption, {.color = Theme::cMuted}),
        .inProgressButtons = Column(popup.card, "In progress", {.gap = Theme::cCardPadding}),
        .finishedButtons = Column(popup.card, "Finished", {.gap = Theme::cCardPadding})};
    auto& menu = popup.root.Add<Menu>(refs);
    // An unfinished picture gets two actions and a finished one four, as saving and sharing are
    // offered for finished pictures only.
    FillGroup(refs.inProgressButtons, menu, {cRestart, cDelete}, "button_continue");
    FillGroup(refs.finishedButtons, menu, {cSave, cShare, cRestart, cDelete}, "match_menu_open");

    BindClick(CloseButton(popup.card), menu, &Menu::Close);
    auto& outside = popup.dimmer.GetObject().Add<Button>();
    // A pressed scale of 1 keeps the dimmer at full size while it is held down; it is a button
    // only so that a tap outside the card closes the menu.
    outside.SetPressedScale(1);
    BindClick(outside, menu, &Menu::Close);
    return popup.root;
}

}  // namespace Tindra

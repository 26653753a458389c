/*
 * Builds the link and the unlink popups from one shared card and one shared set of three buttons.
 * They differ in texts, icon and button style, and in that only the link component receives the
 * view, because it hides it on a click.
 */
#include "game/library/linking/ui_view_link_accounts.h"
#include "game/library/linking/ui_view_unlink_accounts.h"
#include "game/shared/views/view_base.h"
#include "game/shared/views/view_frames.h"
#include "ui/popups/popup_parts.h"

namespace Tindra {
namespace {

using namespace Engine;

// Adds the `ViewBase` to the popup's root, and the view itself keeps the subscription by which its
// close button hides it.
ViewBase& BuildCard(const PopupParts& popup, const char* icon, const char* titleKey, const char* messageKey) {
    Orvane::AddEmblem(popup.root, popup.card).Show({icon});
    Heading(popup.card, titleKey);
    Caption(popup.card, messageKey);

    auto& view = popup.root.Add<ViewBase>();
    view.Keep(CloseButton(popup.card).OnClick.Subscribe([&view] { view.Hide(0s); }));
    return view;
}

// Any button builder with the signature of `PrimaryButton<>` fits, which lets the unlink view pass
// `SecondaryButton<>`. The order must match the fields of `AccountButtons`, which are filled by
// position.
AccountButtons BuildButtons(Object& card, decltype(PrimaryButton<>) makeButton) {
    return {makeButton(card, "SocialNetwork", "link_social_network", {.icon = "account-multiple"}),
            makeButton(card, "GamesPlatform", "link_games_platform", {.icon = "gamepad-variant"}),
            makeButton(card, "GameCenter", "link_game_center", {.icon = "account"})};
}

}  // namespace

Object& BuildLinkView(Object& parent) {
    const PopupParts popup = PopupView(parent);
    ViewBase& view = BuildCard(popup, "cloud-check", "link_title", "link_message");
    popup.root.Add<UIViewLinkAccounts>(BuildButtons(popup.card, PrimaryButton<>), view);
    return popup.root;
}

Object& BuildUnlinkView(Object& parent) {
    const PopupParts popup = PopupView(parent);
    BuildCard(popup, "link-variant-off", "unlink_title", "unlink_message");
    popup.root.Add<UIViewUnlinkAccounts>(BuildButtons(popup.card, SecondaryButton<>));
    return popup.root;
}

}  // namespace Tindra

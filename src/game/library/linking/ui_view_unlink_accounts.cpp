/*
 * Wires the unlink view's buttons to unlink requests, with no callback of its own, so a success
 * leads straight to the restart.
 */
#include "game/library/linking/ui_view_unlink_accounts.h"

#include "engine/log/logger.h"
#include "engine/ui/button.h"
#include "game/library/linking/account_requests.h"
#include "online/social/social_type.h"

namespace Tindra {
namespace {

const Engine::Logger cLog{"UIViewUnlinkAccounts"};

}  // namespace

void UIViewUnlinkAccounts::OnCreate() {
    Keep(_buttons.buttonFacebook.OnClick.Subscribe([this] {
        cLog.Info("Hande Unlink Facebook");
        // Checked again at the click, because the buttons are refreshed only when the view is
        // enabled and the link may have changed since.
        if (IsFacebookConnected()) UnlinkAccount(Orvane::SocialType::Facebook);
    }));
    Keep(_buttons.buttonGooglePlay.OnClick.Subscribe([this] {
        cLog.Info("Hande Unlink GooglePlay");
        if (IsGooglePlayConnected()) UnlinkAccount(Orvane::SocialType::GooglePlay);
    }));
    Keep(_buttons.buttonGameCenter.OnClick.Subscribe([] { cLog.Info("Hande Unlink GameCenter"); }));
}

}  // namespace Tindra

/*
 * Wires the link view's buttons: a click on Facebook or Google Play hides the view and starts the
 * link request, while the Game Center handler only logs.
 */
#include "game/library/linking/ui_view_link_accounts.h"

#include "engine/log/logger.h"
#include "engine/ui/button.h"
#include "game/library/linking/account_requests.h"
#include "game/shared/views/view_base.h"
#include "online/social/social_type.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"UIViewLinkAccounts"};

}  // namespace

void UIViewLinkAccounts::OnCreate() {
    Keep(_buttons.buttonFacebook.OnClick.Subscribe([this] {
        cLog.Info("Hande Link Facebook");
        OnLinkSocialClick(SocialType::Facebook);
    }));
    Keep(_buttons.buttonGooglePlay.OnClick.Subscribe([this] {
        cLog.Info("Hande Link GooglePlay");
        OnLinkSocialClick(SocialType::GooglePlay);
    }));
    Keep(_buttons.buttonGameCenter.OnClick.Subscribe([] { cLog.Info("Hande Link GameCenter"); }));
}

void UIViewLinkAccounts::OnLinkSocialClick(const std::string& socialType) {
    // Hidden before the request goes out, so the view is not in the way if the player must then
    // choose between two accounts.
    _view.Hide(0s);
    LinkAccount(socialType);
}

}  // namespace Tindra

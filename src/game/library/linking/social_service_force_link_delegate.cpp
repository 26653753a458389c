/*
 * Turns the conflict between two accounts into a popup with three answers, each of which passes
 * its own result to the action that the social service supplied. The service's name picks the
 * popup; the two users are not used, so the popup is told nothing about the accounts.
 */
#include "game/library/linking/social_service_force_link_delegate.h"

#include "engine/log/logger.h"
#include "frame/locator/di.h"
#include "online/social/social_type.h"
#include "ui/popups/popup_factory_interface.h"

namespace Tindra::Linking {
namespace {

using namespace Orvane;

const Engine::Logger cLog{"SocialServiceForceLinkDelegate"};

}  // namespace

void SocialServiceForceLinkDelegate::OnForceLinkToThisAccount(
    const std::string& socialType, const User&, const User&,
    std::function<void(ForceLinkResult)> forceLinkAction) {
    // Each binding holds its own copy of the action, so the popup can answer long after this
    // method has returned.
    const auto linkThis = std::bind_front(forceLinkAction, ForceLinkResult::LinkToThisAccount);
    const auto useOther = std::bind_front(forceLinkAction, ForceLinkResult::LoginToOtherAccount);
    const auto cancel = std::bind_front(forceLinkAction, ForceLinkResult::Cancel);

    // Unlike a `TryGet`, the result is used without a null check: the popup factory must be
    // registered before any link request.
    IPopupFactory& popups = *DI::Get<IPopupFactory>();
    if (socialType == SocialType::Facebook) {
        popups.ChooseWhatToDoWithProfileOnSocialNetworkLink(linkThis, useOther, cancel);
    } else if (socialType == SocialType::GooglePlay) {
        popups.ChooseWhatToDoWithProfileOnGamesPlatformLink(linkThis, useOther, cancel);
    } else if (socialType == SocialType::GameCenter) {
        popups.ChooseWhatToDoWithProfileOnGameCenterLink(linkThis, useOther, cancel);
    } else {
        cLog.Error("{0} unsupported social type", socialType);
        cancel();  // unanswered, the flow would refuse every later link
    }
}

}  // namespace Tindra::Linking

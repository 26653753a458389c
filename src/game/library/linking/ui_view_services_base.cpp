/*
 * Answers each question by asking `LinkChecker` afresh; nothing is cached, so a caller that shows
 * the result must ask again to refresh it.
 */
#include "game/library/linking/ui_view_services_base.h"

#include "game/library/linking/link_checker.h"

namespace Tindra {

using Orvane::MonoSocialTypeEnum;

bool UIViewServicesBase::IsFacebookConnected() const {
    return LinkChecker::Instance()->IsSocialNetworkConnected(MonoSocialTypeEnum::FacebookId);
}

// Looks at the player id alone: a filled `googleid` field does not count as a Google Play link.
bool UIViewServicesBase::IsGooglePlayConnected() const {
    return LinkChecker::Instance()->IsSocialNetworkConnected(MonoSocialTypeEnum::GooglePlayerId);
}

bool UIViewServicesBase::IsGameCenterConnected() const {
    return LinkChecker::Instance()->IsSocialNetworkConnected(MonoSocialTypeEnum::GameCenterId);
}

}  // namespace Tindra

/*
 * Sends an action to analytics with the id of the picture open at that moment.
 */
#include "game/shared/settings/user_activity.h"

#include "frame/analytics/orvane_analytics.h"

namespace Tindra {

void SendUserActivity(const std::string& action) {
    Orvane::OrvaneAnalytics::UserActivity(OpenPicture::Current().id, action);
}

}  // namespace Tindra

/*
 * Gives the image to the platform's share sheet, waits for its outcome, then reports the share to
 * analytics and to the log.
 */
#include "game/shared/media/share_service.h"

#include "engine/log/logger.h"
#include "frame/analytics/orvane_analytics.h"
#include "platform/adapters.h"
#include "platform/share_sheet.h"

namespace Tindra {

using namespace Engine;
using Platform::ShareResult;

namespace {

const Logger cLog{"ShareService"};

const char* NameOf(ShareResult result) {
    if (result == ShareResult::Unknown) return "Unknown";
    return result == ShareResult::Shared ? "Shared" : "NotShared";
}

}  // namespace

Task<> ShareService::ShareAsync(Bitmap image, std::string matchId) {
    const auto outcome =
        co_await Platform::Get<Platform::IShareSheet>().ShareImage(std::move(image), "Image.png");
    // Runs for each outcome the sheet returns, `NotShared` and `Unknown` included, so it does not
    // count completed shares alone.
    Orvane::OrvaneAnalytics::ShareData(matchId);
    cLog.Debug("Share result: {0}, selected app: {1}", NameOf(outcome.result), outcome.selectedApp);
}

}  // namespace Tindra

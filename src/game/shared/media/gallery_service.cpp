/*
 * Takes a bitmap through the permission check, the optional watermark, the write to the gallery
 * and the message to the player, in that order. Without a granted permission nothing is marked or
 * written, and the player is offered the settings instead. Popups come from the locator, and where
 * no factory is bound only the message is lost.
 */
#include "game/shared/media/gallery_service.h"

#include <fmt/format.h>

#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/locator/di.h"
#include "frame/time/time_data.h"
#include "frame/utils/watermark_utils.h"
#include "platform/adapters.h"
#include "platform/clock.h"
#include "platform/gallery.h"
#include "ui/popups/popup_factory_interface.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;
using Platform::IGallery;
using Platform::Permission;

namespace {

const Logger cLog{"GalleryService"};

constexpr const char* cAlbum = "Tindra Color";

// Named after today's local midnight, in steps of 100 nanoseconds since 1601.
std::string TodaysFileName() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const LocalDateTime midnight = floor<days>(Platform::Get<Platform::IClock>().LocalNow());
    // The subtraction moves the epoch from 1970 to 1601, then seconds widen to ticks: Unix time 0
    // gives 11644473600 seconds, or 116444736000000000 ticks.
    const Ticks fileTime = sys_seconds(seconds(TimeData::ToUnixTimeLong(midnight))) - sys_days(1601y / 1 / 1);
    return fmt::format("tindra-color-artwork_{0}.jpg", fileTime.count());
}

}  // namespace

Task<> GalleryService::SaveTextureToGalleryAsync(std::string matchId, Bitmap image, CancellationToken token,
                                                 BitmapPtr watermark) {
    auto& gallery = Platform::Get<IGallery>();
    Permission permission = gallery.CheckPermission();
    if (permission == Permission::ShouldAsk) {
        permission = co_await WithCancellation(gallery.RequestPermission(), token);
    }
    if (permission != Permission::Granted) {
        if (auto* popups = DI::Get<IPopupFactory>()) {
            popups->GenerateStoragePermissionPopup([&gallery] { gallery.OpenSettings(); });
        }
        co_return;
    }

    // The image was passed by value, so the mark goes on this call's own bitmap. It has to be
    // drawn before the move below.
    if (watermark) WatermarkUtils::AddWatermarkToBottomRight(image, *watermark, 1);
    auto saving = gallery.SaveImage(std::move(image), cAlbum, TodaysFileName());
    // Sent before the result is known, so a failed write is reported as well.
    OrvaneAnalytics::SaveData(matchId);

    const auto file = co_await saving;
    // An empty `file` is a failed write: the popup is skipped and only the log tells of it.
    if (auto* popups = file ? DI::Get<IPopupFactory>() : nullptr) popups->GenerateSaveSuccessPopup();
    cLog.Debug("Media save result: {0} Path: {1}", file ? "True" : "False", file.value_or("").string());
}

}  // namespace Tindra

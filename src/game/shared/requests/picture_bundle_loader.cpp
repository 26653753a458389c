/*
 * Produces a parsed picture bundle from one request object, which names the local file, the
 * download and its cached copy. The local file is tried first, and the downloader is asked only if
 * that gives nothing. Parsing of a download runs in the background, and only bundle errors are
 * handled here, so other exceptions reach the caller.
 */
#include "game/shared/requests/picture_bundle_loader.h"

#include "data/bundle/bundle_error.h"
#include "data/bundle/bundle_file.h"
#include "data/bundle/local_storage_utils.h"
#include "data/downloader/bundle_requester.h"
#include "data/downloader/downloader_interface.h"
#include "engine/log/logger.h"
#include "engine/tasks/background.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/locator/di.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

const Logger cLog{"PictureBundleLoader"};

}  // namespace

Task<std::shared_ptr<PictureBundle>> LoadPictureBundleAsync(std::string matchTypeID, std::int64_t updatedAt,
                                                            CancellationToken token) {
    const auto request = std::make_shared<BundleRequester>(matchTypeID, updatedAt);
    try {
        if (!request->FullLocalPath().empty()) {
            auto builtIn =
                co_await LocalStorageUtils::GetBundleFromStreamingAsync(request->FullLocalPath(), token);
            if (builtIn) co_return builtIn;
        }
    } catch (const BundleError& error) {
        // Does not return: a damaged built-in copy falls through to the download below.
        cLog.Error(error, "The built-in bundle of {0} is damaged", matchTypeID);
    }

    auto* downloader = DI::Get<IDownloaderFeature>();
    if (!downloader) co_return nullptr;
    FileData bytes = co_await WithCancellation(downloader->GetObject(request), token);
    if (!bytes) co_return nullptr;
    try {
        // Awaited inside the try, so that an error thrown by the background parser is caught here.
        // The lambda owns the bytes, which keeps them alive while it runs.
        co_return co_await RunInBackground(
            [bytes = std::move(*bytes)] { return std::make_shared<PictureBundle>(ReadBundle(bytes)); },
            token);
    } catch (const BundleError& error) {
        cLog.Error(error, "The downloaded bundle of {0} is damaged", matchTypeID);
    }
    // Reached only after a failed parse, as each other path has returned or thrown. The bad copy
    // is removed so that it does not stay in the cache.
    std::error_code ignored;
    std::filesystem::remove(request->FullCachePath(), ignored);
    OrvaneAnalytics::LogError(BAErrorReason::reason_engine_failed_to_load_bundle, matchTypeID);
    co_return nullptr;
}

}  // namespace Tindra

/*
 * Encodes the image as PNG on a background task, writes it into the cache's "share" folder, and
 * then asks the opener to show that file.
 */
#include "platform/desktop/opener_share_sheet.h"

#include "engine/log/logger.h"
#include "engine/render/image_codec.h"
#include "engine/storage/files.h"
#include "engine/tasks/background.h"
#include "platform/adapters.h"
#include "platform/folders.h"
#include "platform/opener.h"

namespace Platform {

using namespace Engine;

namespace {

const Logger cLog{"OpenerShareSheet"};

}  // namespace

Task<ShareOutcome> OpenerShareSheet::ShareImage(Bitmap image, std::string fileName) {
    const auto file = Get<Folders>().cache / "share" / fileName;
    try {
        // The image moves into the job, so the coroutine keeps only the path, which it needs again
        // afterwards.
        co_await RunInBackground(
            [image = std::move(image), file] { WriteFile(file, EncodePng(image), Durability::CacheOnly); });
    } catch (const std::filesystem::filesystem_error& error) {
        cLog.Warn("Cannot write the picture to share: {0}", error.what());
        co_return {.result = ShareResult::NotShared};
    }
    // A successful hand-over still says nothing about what the player did with the picture.
    co_return {.result = Get<IOpener>().OpenFile(file) ? ShareResult::Unknown : ShareResult::NotShared};
}

}  // namespace Platform

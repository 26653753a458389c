/*
 * Joins the path to the content folder on the caller's side, then reads and parses the bundle file
 * in a background task.
 */
#include "data/bundle/local_storage_utils.h"

#include "data/bundle/bundle_file.h"
#include "engine/storage/files.h"
#include "engine/tasks/background.h"
#include "platform/folders.h"

namespace Orvane::LocalStorageUtils {

using Tindra::PictureBundle;

Engine::Task<std::shared_ptr<PictureBundle>> GetBundleFromStreamingAsync(std::filesystem::path path,
                                                                         Engine::CancellationToken token) {
    // The lambda owns the joined path and borrows nothing from the caller. An absolute path
    // replaces the content folder in this join.
    auto read = [file = Platform::Get<Platform::Folders>().content / path] {
        const auto bytes = Engine::ReadFile(file);
        return bytes ? std::make_shared<PictureBundle>(Tindra::ReadBundle(*bytes)) : nullptr;
    };
    return Engine::RunInBackground(std::move(read), token);
}

}  // namespace Orvane::LocalStorageUtils

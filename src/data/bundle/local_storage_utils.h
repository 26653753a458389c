// Loads the picture bundles that ship with the game.
#pragma once

#include <filesystem>
#include <memory>

#include "data/bundle/picture_bundle.h"
#include "engine/tasks/task.h"

namespace Orvane::LocalStorageUtils {

// Off the frame loop. A relative path is below the content folder. A missing file gives null; a damaged one
// throws BundleError.
Engine::Task<std::shared_ptr<Tindra::PictureBundle>> GetBundleFromStreamingAsync(
    std::filesystem::path path, Engine::CancellationToken token);

}  // namespace Orvane::LocalStorageUtils

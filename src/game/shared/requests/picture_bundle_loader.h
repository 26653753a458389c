// Gets a picture's bundle: the built-in copy if there is one, else the content server's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/bundle/picture_bundle.h"
#include "engine/tasks/task.h"

namespace Tindra {

// Null when there is none to be had, or its bytes are no bundle. Such a download is dropped from the cache.
Engine::Task<std::shared_ptr<PictureBundle>> LoadPictureBundleAsync(std::string matchTypeID,
                                                                    std::int64_t updatedAt,
                                                                    Engine::CancellationToken token);

}  // namespace Tindra

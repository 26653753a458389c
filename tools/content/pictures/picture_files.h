// The files that one cut picture is kept in. They live in the cache, and the outputs link to them.
#pragma once

#include <cstdint>
#include <filesystem>

#include "content/cut/cutter.h"
#include "content/pipeline/asset_cache.h"

namespace Tindra::Content {

// Never 0, and different as soon as the fragments, their colour numbers or their order are.
std::int64_t VersionOf(const PictureBundle& bundle);

// Reads the bundle back as the game would, and throws when the game would refuse it.
AssetCache::Files EncodePicture(const Picture& picture);

struct PictureFiles {
    // `folder` holds what EncodePicture gave.
    static PictureFiles In(const std::filesystem::path& folder);

    std::filesystem::path bundle;
    std::filesystem::path preview;
    std::filesystem::path finished;

    Engine::Vec2i size{0};
    std::int64_t version = 0;
    int fragments = 0;
    int colors = 0;
    int difficulties = 0;
};

}  // namespace Tindra::Content

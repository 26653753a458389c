// The images that stand for a pack, and the one that stands in for a missing preview.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/pipeline/asset_cache.h"

namespace Tindra::Content {

// From the pack's finished pictures, best first. The mini and medium covers are square; the big one is a
// banner whose left half is free for a title in white.
AssetCache::Files MakePackCovers(const std::vector<std::filesystem::path>& pictures);

std::string MakeFallbackPreview();

}  // namespace Tindra::Content

// Makes the music and the sounds from their scores.
#pragma once

#include <filesystem>

namespace Tindra::Content {

class AssetCache;
class OutputTree;

// Each file of the folder holds scores by their catalogue keys. Throws ContentError.
void WriteSounds(const std::filesystem::path& folder, const AssetCache& cache, OutputTree& output);

}  // namespace Tindra::Content

// Cuts the library's pictures and puts their files where the game and the content server expect them.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "content/pictures/picture_files.h"
#include "content/pictures/picture_library.h"

namespace Tindra::Content {

class OutputTree;

using CutPictures = std::map<std::string, PictureFiles>;  // By name.

// Cuts, in parallel, those that are not in the cache. Throws ContentError.
CutPictures CutAll(const std::vector<PictureRecipe>& recipes, const AssetCache& cache,
                   std::ostream& progress);

// Bundles, previews, finished images and pack covers.
void WritePictures(const PictureLibrary& library, const CutPictures& pictures, const AssetCache& cache,
                   OutputTree& output);

}  // namespace Tindra::Content

// Many pictures on one page, finished and as line art, for judging them side by side.
#pragma once

#include <filesystem>
#include <vector>

#include "content/pictures/picture_outputs.h"

namespace Tindra::Content {

void WriteContactSheet(const std::vector<PictureRecipe>& recipes, const CutPictures& pictures,
                       const std::filesystem::path& png);

}  // namespace Tindra::Content

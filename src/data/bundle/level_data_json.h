// The JSON text of a level description.
#pragma once

#include <string>
#include <string_view>

#include "data/bundle/level_data.h"

namespace Tindra {

inline constexpr int cMaxPictureSide = 8192;

// Throws BundleError unless the text is a description that agrees with itself.
LevelData ParseLevelData(std::string_view text);

std::string FormatLevelData(const LevelData& level);

}  // namespace Tindra

// Reads and writes the file that a picture bundle travels in. Safe to call from a worker thread.
#pragma once

#include <string>
#include <string_view>

#include "data/bundle/bundle_error.h"
#include "data/bundle/picture_bundle.h"

namespace Tindra {

// Checks everything that the game will rely on, and throws a BundleError that says what is wrong.
// The finished image is handed on undecoded.
PictureBundle ReadBundle(std::string_view file);

std::string WriteBundle(const PictureBundle& bundle);

}  // namespace Tindra

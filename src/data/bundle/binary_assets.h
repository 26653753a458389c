// The binary encodings of a bundle's masks and outline. The decoders throw BundleError.
#pragma once

#include <string>
#include <string_view>

#include "data/bundle/picture_bundle.h"

namespace Tindra {

std::string EncodeMask(const FragmentMask& mask);
FragmentMask DecodeMask(std::string_view bytes);

std::string EncodeOutline(const OutlineMesh& mesh);
OutlineMesh DecodeOutline(std::string_view bytes);

}  // namespace Tindra

// Standard Base64, with padding.
#pragma once

#include <string>
#include <string_view>

namespace Orvane {

std::string ToBase64(std::string_view bytes);

// White space is skipped. Throws std::runtime_error for anything else that does not belong.
std::string FromBase64(std::string_view text);

}  // namespace Orvane

// Changes the case of UTF-8 text, in any script.
#pragma once

#include <string>
#include <string_view>

namespace Orvane {

std::string ToLowerCase(std::string_view text);
// Only the first letter is a capital.
std::string ToSentenceCase(std::string_view text);

}  // namespace Orvane

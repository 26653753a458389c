// Makes outside text safe for a string field, where one bad byte would make the whole message unreadable.
#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// Replaces each byte that is not part of valid UTF-8 with U+FFFD. Never use it on a bytes field.
std::string RepairUtf8(std::string_view text);

}  // namespace Orvane

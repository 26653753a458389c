// The address of a document in the player's language.
#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// Puts the code of the player's language, such as "de", in place of "{language}". Where the game ships the
// document but not in that language, the address is that of the English one.
std::string LocalizedAddress(std::string_view address);

}  // namespace Orvane

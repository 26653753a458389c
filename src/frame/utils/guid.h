// Random identifiers.
#pragma once

#include <string>

namespace Orvane {

// A version 4 UUID: 36 characters, lower-case hexadecimal with hyphens.
std::string NewGuid();

}  // namespace Orvane

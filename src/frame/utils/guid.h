// Random identifiers.
#pragma once

#include <string>

namespace Platform {
class IRandom;
}

namespace Orvane {

// A version 4 UUID: 36 characters, lower-case hexadecimal with hyphens.
std::string NewGuid();
std::string NewGuid(Platform::IRandom& random);

}  // namespace Orvane

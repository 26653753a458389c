/*
 * Formats 122 of 128 drawn bits as a UUID. The literal 4 is the version, and 0x8000 above fourteen
 * random bits sets the variant.
 */
#include "frame/utils/guid.h"

#include <fmt/format.h>

#include "platform/random.h"

namespace Orvane {

std::string NewGuid() {
    return NewGuid(Platform::Get<Platform::IRandom>());
}

std::string NewGuid(Platform::IRandom& random) {
    const std::uint64_t high = random.NextBits();
    const std::uint64_t low = random.NextBits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFF, 0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Orvane

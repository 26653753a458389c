#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace Platform {

int IRandom::Range(int min, int max) {
    if (max <= min) return min;
    // 64 bits over a span of at most 32 leave no bias worth removing.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float IRandom::Range(float min, float max) {
    if (max <= min) return min;
    constexpr int cFloatBits = 24;
    const float unit = std::ldexp(static_cast<float>(NextBits() >> (64 - cFloatBits)), -cFloatBits);
    return std::min(std::lerp(min, max, unit), std::nextafter(max, min));
}

}  // namespace Platform

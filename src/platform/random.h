// The shared source of random numbers.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/adapters.h"

namespace Platform {

class IRandom {
public:
    virtual ~IRandom() = default;

    virtual uint64_t NextBits() = 0;

    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

    // Each position from the first on swaps with one from itself to the end.
    void Shuffle(auto& items) {
        const int count = static_cast<int>(std::size(items));
        for (int i = 0; i < count; ++i) std::swap(items[i], items[Range(i, count)]);
    }
};

}  // namespace Platform

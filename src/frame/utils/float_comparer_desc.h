// Orders floats from the largest down.
#pragma once

namespace Orvane {

struct FloatComparerDesc {
    // 0 when they are equal, or when either is not a number.
    static constexpr int Compare(float x, float y) { return (x < y) - (x > y); }

    constexpr bool operator()(float x, float y) const { return Compare(x, y) < 0; }
};

}  // namespace Orvane

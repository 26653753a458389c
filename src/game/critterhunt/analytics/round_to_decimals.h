// The rounding of the progress that the mode's analytics report.
#pragma once

#include <cmath>

namespace Tindra {

// A halfway value goes to the even neighbour.
inline double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::nearbyint(value * scale) / scale;
}

}  // namespace Tindra

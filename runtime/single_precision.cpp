#include "runtime/single_precision.h"

#include <cmath>
#include <limits>

namespace tesmiran {

float StoreSingle(double value) noexcept {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Half a unit in the last place of the largest single. Values from here on round to infinity (at the
    // exact half the even neighbour is the infinity, since the largest single's significand is odd).
    constexpr double kOverflowFrom = kMax + 0x1p103;
    if (std::fabs(value) >= kOverflowFrom) {
        return std::signbit(value) ? -std::numeric_limits<float>::infinity()
                                   : std::numeric_limits<float>::infinity();
    }
    if (std::fabs(value) > kMax) {
        return std::signbit(value) ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    }
    return static_cast<float>(value);
}

}  // namespace tesmiran

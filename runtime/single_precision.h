#pragma once

#include <cmath>
#include <limits>

namespace tesmiran {

// Rounds a double to the nearest single-precision value, as storing into a float field does.
// A finite value that rounds beyond the single range becomes an infinity of its sign (IEEE overflow);
// unlike a plain cast, this is defined behaviour for every input. NaN stays NaN.
//   StoreSingle(0.1) -> 0.100000001f (0x3DCCCCCD)    StoreSingle(1e39) -> +inf
inline float StoreSingle(double value) noexcept {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Half a unit in the last place of the largest single. Values from here on round to infinity (at the
    // exact half the even neighbour is the infinity, since the largest single's significand is odd).
    constexpr double kOverflowFrom = kMax + 0x1p103;
    const double magnitude = std::fabs(value);
    if (magnitude > kMax) [[unlikely]] {
        if (magnitude >= kOverflowFrom) {
            return std::signbit(value) ? -std::numeric_limits<float>::infinity()
                                       : std::numeric_limits<float>::infinity();
        }
        return std::signbit(value) ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    }
    return static_cast<float>(value);
}

}  // namespace tesmiran

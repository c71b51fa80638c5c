#pragma once

#include <cmath>
#include <string_view>

namespace tesmiran {

// Raises the power operation's error for a negative base with a fractional exponent
// (ErrorNumber::InvalidArgument), naming `subject`.
[[noreturn]] void RaiseNegativeBaseError(std::string_view subject);

// The power operation: `base` raised to `exponent`, in double precision.
// A negative base with an exponent that is not a whole number has no real power: that is an
// ErrorNumber::InvalidArgument error, never a NaN handed on. A negative zero counts as zero.
// Every other case is std::pow's (0 for a base of 0 and a positive exponent).
// `subject` names the input the base comes from, for the error; empty when there is none.
//   Power(10, 8) -> 1e8     Power(0, 1.85) -> 0     Power(-2, 3) -> -8     Power(-2, 0.2) -> throws
inline double Power(double base, double exponent, std::string_view subject = {}) {
    // Only a negative base looks at the exponent, so the common path costs one comparison.
    if (base < 0.0 && std::isfinite(exponent) && std::trunc(exponent) != exponent) [[unlikely]] {
        RaiseNegativeBaseError(subject);
    }
    return std::pow(base, exponent);
}

}  // namespace tesmiran

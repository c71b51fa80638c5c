#pragma once

#include <string_view>

namespace tesmiran {

// The power operation: `base` raised to `exponent`, in double precision.
// A negative base with an exponent that is not a whole number has no real power: that is an
// ErrorNumber::InvalidArgument error, never a NaN handed on. A negative zero counts as zero.
// Every other case is std::pow's (0 for a base of 0 and a positive exponent).
// `subject` names the input the base comes from, for the error; empty when there is none.
//   Power(10, 8) -> 1e8     Power(0, 1.85) -> 0     Power(-2, 3) -> -8     Power(-2, 0.2) -> throws
double Power(double base, double exponent, std::string_view subject = {});

}  // namespace tesmiran

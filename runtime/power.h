#pragma once

namespace tesmiran {

// The power operation: `base` raised to `exponent`, in double precision.
// A negative base with an exponent that is not a whole number has no real power: that is an
// ErrorNumber::InvalidArgument error, never a NaN handed on. A negative zero counts as zero. Every other
// case is std::pow's (0 for a base of 0 and a positive exponent).
//   Power(10, 8) -> 1e8     Power(0, 1.85) -> 0     Power(-2, 3) -> -8
//   Power(-2, 0.2) -> throws RuntimeError(InvalidArgument, ErrorKind::NegativeBase)
double Power(double base, double exponent);

}  // namespace tesmiran

#pragma once

#include "runtime/runtime_error.h"

namespace tesmiran {

// The power operation: `base` raised to `exponent`, in double precision.
// A negative base with an exponent that is not a whole number has no real power: that is an
// ErrorNumber::InvalidArgument error naming `subject`, never a NaN handed on, described for the input it
// is about. A negative zero counts as zero. Every other case is std::pow's (0 for a base of 0 and a
// positive exponent).
//   Power(10, 8) -> 1e8     Power(0, 1.85) -> 0     Power(-2, 3) -> -8
//   Power(-2, 0.2, Input::FreeAirFlow) -> throws "Debi negatif olamaz: 0 ya da daha büyük bir sayı yazın."
double Power(double base, double exponent, Input subject = Input::None);

}  // namespace tesmiran

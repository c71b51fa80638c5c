/*
 * Throws for fractional powers of negative bases before std::pow runs.
 */
#include "runtime/power.h"

#include <cmath>

#include "runtime/runtime_error.h"

namespace tesmiran {

double Power(double base, double exponent) {
    // Without isfinite, a NaN exponent, unequal even to its own trunc, would throw here.
    if (base < 0.0 && std::isfinite(exponent) && std::trunc(exponent) != exponent) {
        throw RuntimeError(ErrorNumber::InvalidArgument, ErrorKind::NegativeBase);
    }
    return std::pow(base, exponent);
}

}  // namespace tesmiran

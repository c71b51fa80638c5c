/*
 * Throws a RuntimeError for a NaN or either infinity; finite values, zero included, pass.
 */
#include "runtime/floating_point_check.h"

#include <cmath>

#include "runtime/runtime_error.h"

namespace tesmiran {

void CheckFloatingPoint(double value) {
    if (!std::isfinite(value)) {
        throw RuntimeError(ErrorNumber::FloatingPoint, ErrorKind::OutOfRange);
    }
}

}  // namespace tesmiran

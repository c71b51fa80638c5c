#include "runtime/floating_point_check.h"

#include <cmath>

#include "runtime/error_descriptions.h"
#include "runtime/runtime_error.h"

namespace tesmiran {

void CheckFloatingPoint(double value) {
    if (!std::isfinite(value)) {
        throw RuntimeError(ErrorNumber::FloatingPoint, descriptions::kOutOfRange);
    }
}

}  // namespace tesmiran

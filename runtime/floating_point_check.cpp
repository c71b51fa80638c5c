#include "runtime/floating_point_check.h"

#include <cmath>

#include "runtime/error_descriptions.h"

namespace tesmiran {
namespace {

[[noreturn]] void RaiseFloatingPointError(Input subject) {
    // Only a number that overflowed as it was stored makes an input hold an infinity.
    throw RuntimeError(ErrorNumber::FloatingPoint,
                       subject == Input::None ? descriptions::kOutOfRange : descriptions::kNumberTooLarge, subject);
}

}  // namespace

void CheckFloatingPoint(double value, Input subject) {
    if (!std::isfinite(value)) {
        RaiseFloatingPointError(subject);
    }
}

}  // namespace tesmiran

#include "runtime/power.h"

#include <cmath>

#include "runtime/error_descriptions.h"

namespace tesmiran {
namespace {

[[noreturn]] void RaiseNegativeBaseError(Input subject) {
    const char* description = subject == Input::FreeAirFlow  ? descriptions::kNegativeFlow
                              : subject == Input::PipeLength ? descriptions::kNegativeLength
                                                             : descriptions::kNegativeBase;
    throw RuntimeError(ErrorNumber::InvalidArgument, description, subject);
}

}  // namespace

double Power(double base, double exponent, Input subject) {
    if (base < 0.0 && std::isfinite(exponent) && std::trunc(exponent) != exponent) {
        RaiseNegativeBaseError(subject);
    }
    return std::pow(base, exponent);
}

}  // namespace tesmiran

#include "runtime/power.h"

#include <cmath>

namespace tesmiran {
namespace {

[[noreturn]] void RaiseNegativeBaseError(Input subject) {
    throw RuntimeError(ErrorNumber::InvalidArgument,
                       "Değer negatif olamaz: negatif bir sayının kesirli kuvveti tanımsızdır.", subject);
}

}  // namespace

double Power(double base, double exponent, Input subject) {
    if (base < 0.0 && std::isfinite(exponent) && std::trunc(exponent) != exponent) {
        RaiseNegativeBaseError(subject);
    }
    return std::pow(base, exponent);
}

}  // namespace tesmiran

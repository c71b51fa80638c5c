#include "runtime/power.h"

#include <cmath>
#include <string>

#include "runtime/runtime_error.h"

namespace tesmiran {

double Power(double base, double exponent, std::string_view subject) {
    // The test stays cheap on the common path: only a negative base looks at the exponent.
    if (base < 0.0 && std::isfinite(exponent) && std::trunc(exponent) != exponent) {
        throw RuntimeError(ErrorNumber::InvalidArgument,
                           "Değer negatif olamaz: negatif bir sayının kesirli kuvveti tanımsızdır.",
                           std::string(subject));
    }
    return std::pow(base, exponent);
}

}  // namespace tesmiran

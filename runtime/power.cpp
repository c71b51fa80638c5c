#include "runtime/power.h"

#include <string>

#include "runtime/runtime_error.h"

namespace tesmiran {

void RaiseNegativeBaseError(std::string_view subject) {
    throw RuntimeError(ErrorNumber::InvalidArgument,
                       "Değer negatif olamaz: negatif bir sayının kesirli kuvveti tanımsızdır.", std::string(subject));
}

}  // namespace tesmiran

#include "runtime/floating_point_check.h"

#include <cmath>

namespace tesmiran {
namespace {

[[noreturn]] void RaiseFloatingPointError(Input subject) {
    throw RuntimeError(ErrorNumber::FloatingPoint,
                       "Kayan nokta hatası (taşma, sıfıra bölme ya da geçersiz işlem): değer, hesaplanabilen "
                       "aralığın dışında. Mutlak değeri yaklaşık 3,4 × 10^38'den küçük bir sayı yazın.",
                       subject);
}

}  // namespace

void CheckFloatingPoint(double value, Input subject) {
    if (!std::isfinite(value)) {
        RaiseFloatingPointError(subject);
    }
}

}  // namespace tesmiran

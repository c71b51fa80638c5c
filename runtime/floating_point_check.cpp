#include "runtime/floating_point_check.h"

#include <string>

#include "runtime/runtime_error.h"

namespace tesmiran {

void RaiseFloatingPointError(std::string_view subject) {
    throw RuntimeError(ErrorNumber::FloatingPoint,
                       "Kayan nokta hatası (taşma, sıfıra bölme ya da geçersiz işlem): değer, hesaplanabilen "
                       "aralığın dışında. Mutlak değeri yaklaşık 3,4 × 10^38'den küçük bir sayı yazın.",
                       std::string(subject));
}

}  // namespace tesmiran

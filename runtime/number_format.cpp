#include "runtime/number_format.h"

#include <array>
#include <charconv>
#include <cmath>

#include "runtime/runtime_error.h"

namespace tesmiran {

std::string FormatOneDecimal(float value, char decimalSeparator) {
    if (!std::isfinite(value)) {
        throw RuntimeError(ErrorNumber::InvalidArgument, ErrorKind::ResultNotANumber);
    }
    // A single has at most 24 significant bits, so ten times it (at most 28 bits) is exact in double, and so
    // are its whole part and the fraction left over: the half is judged on the exact value, not on a
    // rounded decimal text.
    const double tenfold = std::fabs(static_cast<double>(value)) * 10.0;
    double tenths = std::floor(tenfold);
    if (tenfold - tenths >= 0.5) {
        tenths += 1.0;
    }
    // `tenths` is a whole number of at most 40 digits; fixed notation with no decimals writes it exactly.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), tenths,
                                      std::chars_format::fixed, 0);
    std::string digits(buffer.data(), result.ptr);
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    std::string text;
    if (std::signbit(value) && tenths != 0.0) {
        text += '-';
    }
    text.append(digits, 0, digits.size() - 1);
    text += decimalSeparator;
    text += digits.back();
    return text;
}

}  // namespace tesmiran

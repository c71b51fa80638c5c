#include "runtime/number_reading.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "runtime/error_descriptions.h"
#include "runtime/runtime_error.h"

namespace tesmiran {
namespace {

constexpr bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr bool IsSeparator(char c) noexcept { return c == ',' || c == '.'; }

std::string_view TrimBlanks(std::string_view text) noexcept {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void RaiseNotANumber(std::string_view trimmed) {
    throw RuntimeError(ErrorNumber::NotANumber,
                       trimmed.empty() ? descriptions::kNoValue : descriptions::kNotANumber);
}

[[noreturn]] void RaiseOverflow() {
    throw RuntimeError(ErrorNumber::FloatingPoint, descriptions::kNumberTooLarge);
}

// What the scan of a well-formed number found out about it.
struct NumberShape {
    bool Negative = false;
    // Decimal order of magnitude: the value lies in [10^(Order-1), 10^Order); meaningful only when
    // `AllZero` is false. Saturated far beyond any double so that huge exponents cannot overflow it.
    std::int64_t Order = 0;
    bool AllZero = true;
};

// Checks the grammar and returns the number's shape; raises NotANumber when the text is not a number.
NumberShape ScanNumber(std::string_view text) {
    NumberShape shape;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        shape.Negative = text[i] == '-';
        ++i;
    }
    std::size_t digits = 0;
    std::int64_t integerDigitsFromFirstNonZero = 0;
    std::int64_t leadingFractionZeros = 0;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
            if (c != '0') {
                shape.AllZero = false;
            }
            if (!separatorSeen) {
                if (!shape.AllZero) ++integerDigitsFromFirstNonZero;
            } else if (shape.AllZero) {
                ++leadingFractionZeros;
            }
        } else if (IsSeparator(c) && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        RaiseNotANumber(text);
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        constexpr std::int64_t kSaturation = 1'000'000'000'000;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            if (exponent < kSaturation) exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == exponentStart) {
            RaiseNotANumber(text);
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) {
        RaiseNotANumber(text);
    }
    shape.Order = exponent + (integerDigitsFromFirstNonZero > 0 ? integerDigitsFromFirstNonZero
                                                                : -leadingFractionZeros);
    return shape;
}

}  // namespace

double ReadNumber(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    const NumberShape shape = ScanNumber(trimmed);

    // std::from_chars reads exactly and ignores the locale, but wants a point and no plus sign.
    std::string normalised(trimmed.substr(trimmed.front() == '+' ? 1 : 0));
    for (char& c : normalised) {
        if (c == ',') c = '.';
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range alike; the order of magnitude tells them apart.
        if (!shape.AllZero && shape.Order > 0) {
            RaiseOverflow();
        }
        return shape.Negative ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != normalised.data() + normalised.size()) {
        // The scan accepted only what from_chars reads whole, so this is not reached; stay safe anyway.
        RaiseNotANumber(trimmed);
    }
    if (std::isinf(value)) {
        RaiseOverflow();
    }
    return value;
}

}  // namespace tesmiran

// Reading a number from arbitrary bytes, against an independent reading: the grammar checked here on its
// own terms, and the value from the C library's strtod in the C locale, on the same text with the blanks
// around it dropped and a comma standing for the point. Every value read must also round-trip: written as
// the single it is stored as, it reads back as that single, with either separator.

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <string>
#include <string_view>

#include "runtime/number_format.h"
#include "runtime/number_reading.h"
#include "runtime/number_writing.h"
#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"

namespace {

using tesmiran::ErrorNumber;

enum class Outcome { Number, Overflow, Underflow, NotANumber };

struct Reading {
    Outcome Kind = Outcome::NotANumber;
    double Value = 0.0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// [sign] mantissa [e|E [sign] digits], the mantissa digits with at most one point and at least one digit.
bool FollowsTheGrammar(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    if (mantissa.find_first_not_of("0123456789.") != std::string_view::npos ||
        mantissa.find('.') != mantissa.rfind('.') ||
        mantissa.find_first_of("0123456789") == std::string_view::npos) {
        return false;
    }
    if (e == std::string_view::npos) return true;
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.remove_prefix(1);
    return AllDigits(exponent);
}

Reading IndependentReading(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    std::string normal(text);
    for (char& c : normal) {
        if (c == ',') c = '.';
    }
    if (!FollowsTheGrammar(normal)) return {};
    // The C locale whatever the process's is: its decimal separator is the point.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    errno = 0;
    char* end = nullptr;
    const double value = strtod_l(normal.c_str(), &end, cLocale);
    if (end != normal.c_str() + normal.size()) return {};
    if (errno == ERANGE && std::isinf(value)) return {Outcome::Overflow, value};
    if (errno == ERANGE && value == 0.0) return {Outcome::Underflow, value};
    return {Outcome::Number, value};  // a subnormal value, though flagged, is the nearest double too
}

void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s for the text \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

void CheckRoundTrip(double value, std::string_view text) {
    const float stored = tesmiran::StoreSingle(value);
    if (!std::isfinite(stored)) return;  // an overflowed single is the sizing's concern
    for (const char separator : {'.', ','}) {
        const std::string written = tesmiran::WriteSingle(stored, separator);
        if (std::bit_cast<std::uint32_t>(tesmiran::StoreSingle(tesmiran::ReadNumber(written))) !=
            std::bit_cast<std::uint32_t>(stored)) {
            Fail("the single written does not read back", text);
        }
    }
    // "#0.0" is within half a tenth of the value, and reads back as a number.
    const double shown = tesmiran::ReadNumber(tesmiran::FormatOneDecimal(stored, '.'));
    if (!(std::fabs(shown - static_cast<double>(stored)) <= 0.05 * (1.0 + 1e-9) + std::fabs(stored) * 1e-15)) {
        Fail("the formatted value is not the value to one decimal", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Reading expected = IndependentReading(text);
    bool read = false;
    double value = 0.0;
    ErrorNumber number{};
    try {
        value = tesmiran::ReadNumber(text);
        read = true;
    } catch (const tesmiran::RuntimeError& error) {
        number = error.Number();
    }
    switch (expected.Kind) {
        case Outcome::Number:
            if (!read) Fail("a number was rejected", text);
            if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected.Value)) {
                Fail("a number was read as another value", text);
            }
            break;
        case Outcome::Underflow:
            if (!read || value != 0.0 || std::signbit(value) != std::signbit(expected.Value)) {
                Fail("an underflow was not read as a zero of its sign", text);
            }
            break;
        case Outcome::Overflow:
            if (read || number != ErrorNumber::FloatingPoint) Fail("an overflow was not reported", text);
            break;
        case Outcome::NotANumber:
            if (read || number != ErrorNumber::NotANumber) Fail("a text that is no number was not rejected", text);
            break;
    }
    if (read) CheckRoundTrip(value, text);
    return 0;
}

// Reading a number from arbitrary bytes, against an independent reading: std::from_chars (and, to tell an
// overflow from an underflow, std::strtod in the C locale) on the same text after the blanks are dropped,
// a leading plus is dropped and a comma stands for the point. Every value read must also round-trip:
// written as the single it is stored as, it reads back as that single, with either separator.

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

Reading IndependentReading(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    std::string normal(text);
    // Letters other than the exponent's would let from_chars read "inf", "nan" and the like.
    for (char& c : normal) {
        if (c == ',') c = '.';
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!allowed) return {};
    }
    if (normal.size() > 1 && normal[0] == '+' && normal[1] != '+' && normal[1] != '-') normal.erase(0, 1);
    if (normal.empty()) return {};
    double value = 0.0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (end != normal.data() + normal.size()) return {};
    if (error == std::errc::result_out_of_range) {
        errno = 0;
        const double rough = std::strtod(normal.c_str(), nullptr);
        return {std::isinf(rough) ? Outcome::Overflow : Outcome::Underflow, std::signbit(rough) ? -0.0 : 0.0};
    }
    if (error != std::errc{}) return {};
    return {Outcome::Number, value};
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

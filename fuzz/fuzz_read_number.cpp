// Reading a number from arbitrary bytes, against an independent reading: the text decoded here as UTF-8,
// the blanks around it (any Unicode space) dropped, the grammar, the numbers that read two ways and digit
// grouping checked here on their own terms, and the value from the C library's strtod in the C locale, with
// a comma standing for the point. Every value read must also round-trip: written as the single it is
// stored as, it reads back as that single, with either separator.

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/number_format.h"
#include "runtime/number_reading.h"
#include "runtime/number_writing.h"
#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"

namespace {

using tesmiran::ErrorNumber;
using tesmiran::NumberProblem;

enum class Outcome { Number, Underflow, Refused };

struct Reading {
    Outcome Kind = Outcome::Refused;
    double Value = 0.0;
    NumberProblem Problem = NumberProblem::NotANumber;  // when refused
    std::string AsGrouped, AsDecimal;                   // for two readings
};

constexpr char32_t kInvalid = 0x110000;  // a byte that starts no well-formed UTF-8 sequence

// The code points of UTF-8 text; each byte of an ill-formed sequence (overlong, a surrogate, beyond
// U+10FFFF, cut short) is one kInvalid.
std::vector<char32_t> Decoded(std::string_view text) {
    std::vector<char32_t> points;
    std::size_t i = 0;
    const auto continuation = [&text](std::size_t at, unsigned least = 0x80, unsigned most = 0xBF) {
        return at < text.size() && static_cast<unsigned char>(text[at]) >= least &&
               static_cast<unsigned char>(text[at]) <= most;
    };
    while (i < text.size()) {
        const unsigned lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = continuation(i + 1) ? 2 : 0;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            const unsigned least = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned most = lead == 0xED ? 0x9F : 0xBF;
            length = continuation(i + 1, least, most) && continuation(i + 2) ? 3 : 0;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned least = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned most = lead == 0xF4 ? 0x8F : 0xBF;
            length = continuation(i + 1, least, most) && continuation(i + 2) && continuation(i + 3) ? 4 : 0;
        }
        if (length == 0) {
            points.push_back(kInvalid);
            ++i;
            continue;
        }
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Unicode's White_Space characters.
bool IsBlank(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// [sign] mantissa [e|E [sign] digits], the mantissa digits with at most one separator and at least one digit.
bool FollowsTheGrammar(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    if (mantissa.find_first_not_of("0123456789.,") != std::string_view::npos ||
        mantissa.find_first_of(".,") != mantissa.find_last_of(".,") ||
        mantissa.find_first_of("0123456789") == std::string_view::npos) {
        return false;
    }
    if (e == std::string_view::npos) return true;
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.remove_prefix(1);
    return AllDigits(exponent);
}

bool StartsAGroupedNumber(std::string_view digits) {
    return digits.size() >= 1 && digits.size() <= 3 && AllDigits(digits) && digits.front() != '0';
}

// `unsigned` is the text without its sign, a blank within it written ' '. Groups of three digits after a
// first group, all after the same separator; then at most one point or comma of the other kind with
// decimals; more than one separator, or blanks between the groups.
bool IsDigitGrouping(std::string_view body) {
    const std::size_t first = body.find_first_of(".,");
    const std::size_t blank = body.find(' ');
    const std::size_t start = std::min(first, blank);
    if (start == std::string_view::npos || !StartsAGroupedNumber(body.substr(0, start))) return false;
    const char grouping = body[start];
    std::size_t at = start;
    std::size_t groups = 0;
    while (at < body.size() && body[at] == grouping && at + 4 <= body.size() &&
           AllDigits(body.substr(at + 1, 3)) &&
           (at + 4 == body.size() || body.find_first_of("., ", at + 4) == at + 4)) {
        ++groups;
        at += 4;
    }
    if (groups == 0) return false;
    if (at == body.size()) return groups > 1 || grouping == ' ';
    const char decimal = body[at];
    const std::string_view decimals = body.substr(at + 1);
    return decimal != grouping && decimal != ' ' && (decimals.empty() || AllDigits(decimals));
}

Reading Refused(NumberProblem problem) {
    Reading reading;
    reading.Problem = problem;
    return reading;
}

Reading Read(Outcome kind, double value) {
    Reading reading;
    reading.Kind = kind;
    reading.Value = value;
    return reading;
}

Reading IndependentReading(std::string_view text) {
    const std::vector<char32_t> points = Decoded(text);
    std::size_t begin = 0;
    std::size_t end = points.size();
    while (begin < end && IsBlank(points[begin])) ++begin;
    while (end > begin && IsBlank(points[end - 1])) --end;
    if (begin == end) return Refused(NumberProblem::NoValue);
    // What is left, in ASCII: a blank as ' ', anything beyond ASCII as '?', which no number holds.
    std::string plain;
    for (std::size_t i = begin; i < end; ++i) {
        plain += IsBlank(points[i]) ? ' ' : points[i] < 0x80 ? static_cast<char>(points[i]) : '?';
    }
    const bool negative = plain.front() == '-';
    const std::string_view body = std::string_view(plain).substr(plain.front() == '+' || negative ? 1 : 0);

    if (!FollowsTheGrammar(plain)) {
        return Refused(IsDigitGrouping(body) ? NumberProblem::DigitGrouping : NumberProblem::NotANumber);
    }
    const std::size_t separator = body.find_first_of(".,");
    if (separator != std::string_view::npos && body.find_first_of("eE") == std::string_view::npos &&
        StartsAGroupedNumber(body.substr(0, separator)) && body.size() - separator - 1 == 3) {
        Reading reading = Refused(NumberProblem::TwoReadings);
        const std::string whole(body.substr(0, separator));
        std::string decimals(body.substr(separator + 1));
        reading.AsGrouped = (negative ? "-" : "") + whole + decimals;
        decimals.erase(decimals.find_last_not_of('0') + 1);
        reading.AsDecimal = (negative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
        return reading;
    }
    std::string normal = plain;
    for (char& c : normal) {
        if (c == ',') c = '.';
    }
    // The C locale whatever the process's is: its decimal separator is the point.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    errno = 0;
    char* stop = nullptr;
    const double value = strtod_l(normal.c_str(), &stop, cLocale);
    if (stop != normal.c_str() + normal.size()) return Refused(NumberProblem::NotANumber);
    if (errno == ERANGE && std::isinf(value)) return Refused(NumberProblem::TooLarge);
    if (errno == ERANGE && value == 0.0) return Read(Outcome::Underflow, value);
    return Read(Outcome::Number, value);  // a subnormal value, though flagged, is the nearest double too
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
    if (!(std::fabs(shown - static_cast<double>(stored)) <=
          0.05 * (1.0 + 1e-9) + std::fabs(stored) * 1e-15)) {
        Fail("the formatted value is not the value to one decimal", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Reading expected = IndependentReading(text);
    double value = 0.0;
    try {
        value = tesmiran::ReadNumber(text);
    } catch (const tesmiran::TypedNumberError& error) {
        if (expected.Kind != Outcome::Refused) Fail("a number was refused", text);
        if (error.Problem() != expected.Problem) Fail("a text was refused for another reason", text);
        const ErrorNumber number = expected.Problem == NumberProblem::TooLarge ? ErrorNumber::FloatingPoint
                                                                               : ErrorNumber::NotANumber;
        if (error.Number() != number) Fail("a refusal has another error number", text);
        if (error.Readings().AsGrouped != expected.AsGrouped ||
            error.Readings().AsDecimal != expected.AsDecimal) {
            Fail("the two readings are not the text's", text);
        }
        return 0;
    }
    switch (expected.Kind) {
        case Outcome::Number:
            if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected.Value)) {
                Fail("a number was read as another value", text);
            }
            break;
        case Outcome::Underflow:
            if (value != 0.0 || std::signbit(value) != std::signbit(expected.Value)) {
                Fail("an underflow was not read as a zero of its sign", text);
            }
            break;
        case Outcome::Refused: Fail("a text that is no number was read", text);
    }
    CheckRoundTrip(value, text);
    return 0;
}

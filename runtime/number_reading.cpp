#include "runtime/number_reading.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>
#include <vector>


namespace tesmiran {
namespace {

// The blanks of Unicode (its White_Space characters) in UTF-8: the ASCII ones, next line, the no-break
// space, the Ogham space mark, the spaces from en quad to hair space, the line and paragraph separators,
// the narrow no-break space, the medium mathematical space and the ideographic space.
constexpr std::string_view kBlanks[] = {
    " ",            "\t",           "\n",           "\r",           "\v",           "\f",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

// The length of the blank `text` starts with, 0 if it starts with none.
std::size_t BlankAtStart(std::string_view text) noexcept {
    for (const std::string_view blank : kBlanks) {
        if (text.substr(0, blank.size()) == blank) return blank.size();
    }
    return 0;
}

std::size_t BlankAtEnd(std::string_view text) noexcept {
    for (const std::string_view blank : kBlanks) {
        if (text.size() >= blank.size() && text.substr(text.size() - blank.size()) == blank) {
            return blank.size();
        }
    }
    return 0;
}

std::string_view TrimBlanks(std::string_view text) noexcept {
    while (const std::size_t blank = BlankAtStart(text)) text.remove_prefix(blank);
    while (const std::size_t blank = BlankAtEnd(text)) text.remove_suffix(blank);
    return text;
}

constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

bool HasNonZeroDigit(std::string_view digits) noexcept {
    return digits.find_first_not_of('0') != std::string_view::npos;
}

enum class Separator { Point, Comma, Blank };

// A text cut into what a number is made of: a sign, runs of digits with a separator between each two, and
// an exponent. "1.000,5" -> runs "1", "000", "5" with a point and a comma between them.
struct Scanned {
    bool Negative = false;
    std::vector<std::string_view> Runs;  // one more than Separators; a run may be empty (",5", "5.")
    std::vector<Separator> Separators;
    bool HasExponent = false;
    // Saturated far beyond any double, so that huge exponents cannot overflow it.
    std::int64_t Exponent = 0;
    bool Complete = false;  // the whole text is made of these parts
};

Scanned Scan(std::string_view text) {
    Scanned scanned;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        scanned.Negative = text[i] == '-';
        ++i;
    }
    for (;;) {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        scanned.Runs.push_back(text.substr(start, i - start));
        if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
            scanned.Separators.push_back(text[i] == '.' ? Separator::Point : Separator::Comma);
            ++i;
        } else if (const std::size_t blank = BlankAtStart(text.substr(i))) {
            scanned.Separators.push_back(Separator::Blank);
            i += blank;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        scanned.HasExponent = true;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        constexpr std::int64_t kSaturation = 1'000'000'000'000;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            if (scanned.Exponent < kSaturation) scanned.Exponent = scanned.Exponent * 10 + (text[i] - '0');
        }
        if (i == exponentStart) return scanned;
        if (negativeExponent) scanned.Exponent = -scanned.Exponent;
    }
    scanned.Complete = i == text.size();
    return scanned;
}

// A number the reading takes: at most one separator, a point or a comma, and a digit somewhere.
bool IsPlainNumber(const Scanned& scanned) {
    if (!scanned.Complete || scanned.Separators.size() > 1) return false;
    if (!scanned.Separators.empty() && scanned.Separators.front() == Separator::Blank) return false;
    return !scanned.Runs.front().empty() || (scanned.Runs.size() > 1 && !scanned.Runs.back().empty());
}

// One to three digits that do not start with 0: how a number written with digit grouping begins.
bool IsFirstGroup(std::string_view run) { return !run.empty() && run.size() <= 3 && run.front() != '0'; }

bool HasTwoReadings(const Scanned& scanned) {
    return IsPlainNumber(scanned) && scanned.Separators.size() == 1 && !scanned.HasExponent &&
           IsFirstGroup(scanned.Runs[0]) && scanned.Runs[1].size() == 3;
}

// A first group, then groups of three digits after one and the same separator, then possibly decimals
// after a point or a comma of the other kind; with more than one separator, or a blank between groups.
// One group after a point or a comma alone is a number that reads two ways, not this.
bool IsDigitGrouping(const Scanned& scanned) {
    if (!scanned.Complete || scanned.HasExponent || scanned.Separators.empty() ||
        !IsFirstGroup(scanned.Runs[0])) {
        return false;
    }
    const Separator grouping = scanned.Separators.front();
    std::size_t groups = 0;
    while (groups < scanned.Separators.size() && scanned.Separators[groups] == grouping &&
           scanned.Runs[groups + 1].size() == 3) {
        ++groups;
    }
    const std::size_t afterGroups = scanned.Separators.size() - groups;
    if (groups == 0 || afterGroups > 1) return false;
    const bool decimals = afterGroups == 1;
    const Separator decimal = scanned.Separators.back();
    if (decimals && (decimal == Separator::Blank || decimal == grouping)) return false;
    return groups > 1 || decimals || grouping == Separator::Blank;
}

TwoReadings ReadingsOf(const Scanned& scanned) {
    const std::string_view sign = scanned.Negative ? "-" : "";
    std::string_view decimals = scanned.Runs[1];
    while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about concatenating temporaries here.
    TwoReadings readings;
    readings.AsGrouped.append(sign).append(scanned.Runs[0]).append(scanned.Runs[1]);
    readings.AsDecimal.append(sign).append(scanned.Runs[0]);
    if (!decimals.empty()) readings.AsDecimal.append(".").append(decimals);
    return readings;
}

// Whether a plain number's value is at least 1 (rather than below 1), which tells an overflow from an
// underflow when the value leaves the double range: the decimal order of magnitude is above 0.
bool AtLeastOne(const Scanned& scanned) {
    const std::string_view whole = scanned.Runs.front();
    const std::string_view fraction = scanned.Runs.size() > 1 ? scanned.Runs.back() : std::string_view();
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    std::int64_t order = 0;
    if (firstNonZero != std::string_view::npos) {
        order = static_cast<std::int64_t>(whole.size() - firstNonZero);
    } else {
        order = -static_cast<std::int64_t>(fraction.find_first_not_of('0'));
    }
    return scanned.Exponent + order > 0;
}

double ValueOf(std::string_view text, const Scanned& scanned) {
    const bool fractionIsZero = scanned.Runs.size() == 1 || !HasNonZeroDigit(scanned.Runs.back());
    if (!HasNonZeroDigit(scanned.Runs.front()) && fractionIsZero) {
        return scanned.Negative ? -0.0 : 0.0;  // whatever the exponent
    }
    // std::from_chars reads exactly and ignores the locale, but wants a point and no plus sign.
    std::string normalised(text.substr(text.front() == '+' ? 1 : 0));
    for (char& c : normalised) {
        if (c == ',') c = '.';
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range alike.
        if (AtLeastOne(scanned)) throw TypedNumberError(NumberProblem::TooLarge);
        return scanned.Negative ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != normalised.data() + normalised.size()) {
        // The scan accepted only what from_chars reads whole, so this is not reached; stay safe anyway.
        throw TypedNumberError(NumberProblem::NotANumber);
    }
    if (std::isinf(value)) throw TypedNumberError(NumberProblem::TooLarge);
    return value;
}

}  // namespace

TypedNumberError::TypedNumberError(NumberProblem problem, TwoReadings readings)
    : RuntimeError(problem == NumberProblem::TooLarge ? ErrorNumber::FloatingPoint : ErrorNumber::NotANumber,
                   ErrorKind::TypedNumber),
      problem_(problem),
      readings_(std::move(readings)) {}

double ReadNumber(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) throw TypedNumberError(NumberProblem::NoValue);
    const Scanned scanned = Scan(trimmed);
    if (HasTwoReadings(scanned)) throw TypedNumberError(NumberProblem::TwoReadings, ReadingsOf(scanned));
    if (IsPlainNumber(scanned)) return ValueOf(trimmed, scanned);
    const bool grouped = IsDigitGrouping(scanned);
    throw TypedNumberError(grouped ? NumberProblem::DigitGrouping : NumberProblem::NotANumber);
}

bool ReadsTwoWays(std::string_view text) { return HasTwoReadings(Scan(text)); }

}  // namespace tesmiran

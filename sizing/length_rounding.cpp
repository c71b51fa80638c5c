#include "sizing/length_rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "runtime/number_reading.h"

namespace tesmiran {
namespace {

constexpr std::uint64_t kTenthsOfMillimetrePerTenthOfMetre = 1000;
// Every whole number up to 2^53 is a double: a number of tenths up to it converts exactly.
constexpr std::uint64_t kMostExactTenths = std::uint64_t{1} << 53;
// Whole metres of at most 14 digits: their tenths stay below 10^15, under 2^53.
constexpr std::size_t kMostWholeDigitsWithExactTenths = 14;

// `digits` (a decimal integer) plus `addend`, as a decimal integer.
std::string AddToDigits(std::string digits, std::uint64_t addend) {
    for (auto digit = digits.rbegin(); addend != 0 && digit != digits.rend(); ++digit) {
        const std::uint64_t sum = static_cast<std::uint64_t>(*digit - '0') + addend % 10;
        *digit = static_cast<char>('0' + sum % 10);
        addend = addend / 10 + sum / 10;
    }
    if (addend == 0) return digits;
    // Appended to a new string, not inserted: g++ 12 warns falsely (-Wrestrict) about an insertion at the front.
    std::string carried = std::to_string(addend);
    carried += digits;
    return carried;
}

// A number of tenths (a decimal integer, not empty), written with one decimal: 752 -> "75.2", 3 -> "0.3".
std::string TenthsText(std::string_view tenths) {
    tenths.remove_prefix(std::min(tenths.find_first_not_of('0'), tenths.size() - 1));
    std::string text = tenths.size() > 1 ? std::string(tenths.substr(0, tenths.size() - 1)) : std::string("0");
    text += '.';
    text += tenths.back();
    return text;
}

// A straight length's text cut at its tenth: the whole metres, the tenth digit ('0' where there is none),
// then the digits below the tenth without trailing zeros (`Below`, a fraction of a tenth).
struct SplitLength {
    std::string_view Whole;
    char Tenth = '0';
    std::string_view Below;
};

SplitLength SplitAtTenth(std::string_view straight) {
    const std::size_t point = std::min(straight.find('.'), straight.size());
    SplitLength split;
    split.Whole = straight.substr(0, point);
    std::string_view decimals = point < straight.size() ? straight.substr(point + 1) : std::string_view();
    if (!decimals.empty()) split.Tenth = decimals.front();
    split.Below = decimals.empty() ? decimals : decimals.substr(1);
    split.Below = split.Below.substr(0, split.Below.find_last_not_of('0') + 1);  // npos + 1 is 0: nothing is left
    return split;
}

// How many tenths rounding up adds to the straight length cut at its tenth, for `below` (SplitLength::Below)
// and `added` in tenths of a millimetre.
std::uint64_t TenthsAddedRoundedUp(std::string_view below, std::uint64_t added) {
    // added = whole tenths + a remainder, in thousandths of a tenth.
    const std::uint64_t addedTenths = added / kTenthsOfMillimetrePerTenthOfMetre;
    const std::uint64_t remainder = added % kTenthsOfMillimetrePerTenthOfMetre;
    // The straight length's fraction of a tenth, to the same thousandths, and whether digits follow them.
    std::uint64_t belowThousandths = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        belowThousandths = belowThousandths * 10 + (i < below.size() ? static_cast<std::uint64_t>(below[i] - '0') : 0);
    }
    const bool belowGoesOn = below.size() > 3;
    // The two fractions together are at most just under two tenths: round them up to 0, 1 or 2 tenths.
    const std::uint64_t sum = belowThousandths + remainder;
    const std::uint64_t roundedUp = below.empty() && remainder == 0 ? 0
                                    : sum > 1000 || (sum == 1000 && belowGoesOn) ? 2
                                                                                : 1;
    return addedTenths + roundedUp;
}

// The shortest fixed-point decimal of a length into `text` (ShortestLengthText), without a string.
std::string_view ShortestLengthDigits(float length, char (&text)[64]) {
    if (length == 0.0f) return "0";
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, length, std::chars_format::fixed);
    if (written.ec != std::errc()) return {};  // no length has more characters than there is room for
    return std::string_view(text, static_cast<std::size_t>(written.ptr - text));
}

}  // namespace

std::string ShortestLengthText(float length) {
    // Room for the 39 digits of the largest single and the 45 decimals of the smallest.
    char text[64];
    return std::string(ShortestLengthDigits(length, text));
}

RoundedUpLength RoundUpToTenth(std::string_view straight, std::uint64_t added) {
    const SplitLength split = SplitAtTenth(straight);
    const std::uint64_t addedRounded = TenthsAddedRoundedUp(split.Below, added);
    const std::string_view below = split.Below;

    std::string tenths(split.Whole);
    tenths += split.Tenth;
    RoundedUpLength rounded;
    rounded.Total = TenthsText(AddToDigits(tenths, addedRounded));
    if (below.empty()) {
        rounded.Added = TenthsText(std::to_string(addedRounded));
    } else {
        // Total − straight = addedRounded tenths − 0.below tenths = (addedRounded − 1) tenths + (1 − 0.below).
        std::string complement(below);
        for (char& digit : complement) digit = static_cast<char>('9' - (digit - '0'));
        complement = AddToDigits(complement, 1);  // 10^n − below, for the n digits of below (the last not 0)
        rounded.Added = TenthsText(std::to_string(addedRounded - 1)) + complement;
    }
    return rounded;
}

double RoundedUpLengthValue(float straight, std::uint64_t added) {
    // A negative zero is written "0", as a zero.
    if (!std::isfinite(straight) || straight < 0.0f) return std::numeric_limits<double>::quiet_NaN();
    char text[64];
    const std::string_view digits = ShortestLengthDigits(straight, text);
    const SplitLength split = SplitAtTenth(digits);
    if (!split.Whole.empty() && split.Whole.size() <= kMostWholeDigitsWithExactTenths) {
        std::uint64_t whole = 0;
        std::from_chars(split.Whole.data(), split.Whole.data() + split.Whole.size(), whole);
        const std::uint64_t straightTenths = whole * 10 + static_cast<std::uint64_t>(split.Tenth - '0');
        const std::uint64_t addedTenths = TenthsAddedRoundedUp(split.Below, added);
        if (addedTenths <= kMostExactTenths - straightTenths) {
            return static_cast<double>(straightTenths + addedTenths) / 10.0;
        }
    }
    return ReadNumber(RoundUpToTenth(digits, added).Total);
}

}  // namespace tesmiran

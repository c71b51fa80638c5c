#include "sizing/length_rounding.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace tesmiran {
namespace {

constexpr std::uint64_t kTenthsOfMillimetrePerTenthOfMetre = 1000;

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

}  // namespace

std::string ShortestLengthText(float length) {
    if (length == 0.0f) return "0";
    // Room for the 39 digits of the largest single and the 45 decimals of the smallest.
    char text[64];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, length, std::chars_format::fixed);
    if (written.ec != std::errc()) return {};  // no length has more characters than there is room for
    return std::string(text, written.ptr);
}

RoundedUpLength RoundUpToTenth(std::string_view straight, std::uint64_t added) {
    // straight = whole metres . tenth digit, then the digits below the tenth (`below`, a fraction of a tenth).
    const std::size_t point = std::min(straight.find('.'), straight.size());
    std::string tenths(straight.substr(0, point));
    std::string_view decimals = point < straight.size() ? straight.substr(point + 1) : std::string_view();
    tenths += decimals.empty() ? '0' : decimals.front();
    std::string_view below = decimals.empty() ? decimals : decimals.substr(1);
    below = below.substr(0, below.find_last_not_of('0') + 1);  // npos + 1 is 0: nothing is left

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
    const std::uint64_t addedRounded = addedTenths + roundedUp;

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

}  // namespace tesmiran

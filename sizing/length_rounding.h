#pragma once

// Lengths written and added in exact decimal, for the effective length: a binary rounding in between could
// lift a length that already stands on a tenth to the next tenth (0.1 + 0.2 is 0.30000000000000004 in double).

#include <cstdint>
#include <string>
#include <string_view>

namespace tesmiran {

// A length (m, a single, not negative) as the shortest fixed-point decimal that reads back as it, with a
// point: the decimal its text was typed as, for any text of up to seven digits.
//   50 -> "50"    50.3f -> "50.3"    0.00001f -> "0.00001"    1e30f -> "1000000015047466219876688855040"
// A negative zero is written as "0".
std::string ShortestLengthText(float length);

// What rounding a straight length plus an added length up to a tenth of a metre gives: the total, and the
// part the addition makes of it, so that the two parts add up to the total exactly. Texts with a point.
struct RoundedUpLength {
    std::string Total;  // one decimal: "75.2"
    std::string Added;  // Total − straight, at least one decimal: "25.2", "25.25", "0.0"
};

// `straight` is a decimal as ShortestLengthText writes it (digits with at most one point); `added` is in
// tenths of a millimetre. Exact for every such straight length, however long.
//   RoundUpToTenth("50", 251808) -> {"75.2", "25.2"}      (50 + 25.1808)
//   RoundUpToTenth("50.35", 251808) -> {"75.6", "25.25"}  RoundUpToTenth("0.3", 0) -> {"0.3", "0.0"}
RoundedUpLength RoundUpToTenth(std::string_view straight, std::uint64_t added);

// The total of RoundUpToTenth(ShortestLengthText(straight), added) as the double that reading its text gives
// (the double nearest it, ReadNumber), without writing or reading a text: what the sizing of a network
// takes in every pass. The same digits decide the rounding, and the tenths, a whole number below 2^53, are
// divided by 10 in one correctly rounded division, so the double is the reading's by construction; a length
// whose tenths do not fit (from about 10^14 m) goes through the texts themselves. `straight` is a length as
// stored, finite and not negative; for any other single the result is NaN.
//   50, 251808 -> 75.2    50.35f, 251808 -> 75.6    0.3f, 0 -> 0.3    0, 1 -> 0.1
double RoundedUpLengthValue(float straight, std::uint64_t added);

}  // namespace tesmiran

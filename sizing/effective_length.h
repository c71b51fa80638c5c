#pragma once

// The effective length of a line from its straight length and its fittings. The fittings' equivalent
// length grows with the pipe's inner diameter (kFittings), and the pipe depends on the length, so the two
// are solved together: start from the size a press of "Hesapla" gives for the straight length; add for each
// fitting nᵢ · (L/D)ᵢ · dᵢ / 1000 m, dᵢ that size's bound in mm; round up to a tenth of a metre, so that the
// rounding never makes the pipe narrower; size again for that length as the press would; repeat until the
// size stays, or until no size is large enough. The size only grows from step to step, so this ends
// within one step per size.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/fittings.h"
#include "sizing/input_error.h"
#include "sizing/length_rounding.h"
#include "sizing/pipe_sizing.h"

namespace tesmiran {

enum class EffectiveLengthResult {
    Sized,               // Length and the size a press gives for it
    NoLength,            // no straight length and no fittings: Length 0, no pipe needed
    NoSizeLargeEnough,   // the line needs more than the largest size; Length is what it is at least
    NoFlowOrPressure,    // the flow or the pressure is not a number above 0 (or beyond the single range)
    InvalidStraightLength,  // the straight length is not a length: Problem says why
};

struct EffectiveLength {
    EffectiveLengthResult Result = EffectiveLengthResult::NoFlowOrPressure;
    std::optional<InputError> Problem;  // InvalidStraightLength: the reading's error, about Input::PipeLength
    FittingCounts Counts{};
    // The texts below (m) have the decimal separator asked for; empty for NoFlowOrPressure and
    // InvalidStraightLength, like the numbers below them, which are 0.
    std::string StraightLength;  // as stored, its shortest decimal: "50"
    std::string AddedLength;     // Length − StraightLength, exactly: "25.2"
    std::string Length;          // Lₑ, the straight length plus the fittings' length rounded up to a tenth: "75.2"
    // m, for each fitting nᵢ · (L/D)ᵢ · dᵢ / 1000, and their sum, before rounding: in Size, and in the
    // largest size for NoSizeLargeEnough (the least they can be then).
    std::array<double, kFittings.size()> FittingLengths{};
    double FittingsLength = 0.0;
    const StandardPipeSize* Size = nullptr;  // Sized: the size a press of "Hesapla" gives for Length
    // The sizes in turn: for the straight length (the smallest size for a straight length of 0), then for
    // each effective length, the last one given twice when it stays, nullptr last when none is enough.
    std::vector<const StandardPipeSize*> Sizes;
};

// The effective length of a straight length (m, as stored) with fittings in one standard size: the straight
// length's shortest decimal (ShortestLengthText) plus nᵢ · (L/D)ᵢ · dᵢ / 1000 m for each fitting, dᵢ the size's
// bound in mm, rounded up to a tenth of a metre exactly, as each step of SolveEffectiveLength takes it (and
// the sizing of a network, sizing/network_sizing.h). Never fails; texts with a point.
//   50, eight 90° elbows, two tees through the branch, two ball valves, in 2 1/2" (dᵢ 68.8) ->
//     {"75.2", "25.2"} (50 + 366 × 0.0688 = 75.1808)
//   60, four 90° elbows, two tees through the run, in 2 1/2" -> {"71.1", "11.1"} (60 + 160 × 0.0688 = 71.008)
//   50.35, no fittings, in any size -> {"50.4", "0.05"}
RoundedUpLength EffectiveLengthInSize(float straightLength, const FittingCounts& counts, const StandardPipeSize& size);

// The same in a bore of `innerDiameter` mm (a size of a pipe series, or a typed bore), taken to the nearest
// tenth of a millimetre, as every standard gives its bores; in a standard size's bound it is
// EffectiveLengthInSize. A bore that is not a number above 0 and at most 10000 mm counts no fittings.
RoundedUpLength EffectiveLengthInBore(float straightLength, const FittingCounts& counts, double innerDiameter);
// EffectiveLengthInSize's Total as the double its text reads as (RoundedUpLengthValue): what the sizing of
// a network takes for Lₑ, without writing the texts.
//   the three examples above -> 75.2, 71.1, 50.4
double EffectiveLengthValueInSize(float straightLength, const FittingCounts& counts, const StandardPipeSize& size);

// EffectiveLengthInBore's Total as the double its text reads as, without writing the texts.
double EffectiveLengthValueInBore(float straightLength, const FittingCounts& counts, double innerDiameter);

// The effective length for the texts of the main window's flow and pressure and of the straight length,
// read as a press of "Hesapla" reads them, and the counts of the fittings. Never throws a RuntimeError: a
// text that is no valid input is a result (NoFlowOrPressure, InvalidStraightLength).
//   "10", "7", "50", eight 90° elbows, two tees through the branch, two ball valves ->
//     2" for 50 m; 50 + 366 × 0.053 = 69.398 m, 69.4 m -> 2 1/2"; 50 + 366 × 0.0688 = 75.1808 m, 75.2 m -> 2 1/2":
//     Sized, Length "75,2", AddedLength "25,2", Size 2 1/2" (DN 65), Sizes {2", 2 1/2", 2 1/2"}
//   "", "7", "50", … -> NoFlowOrPressure        "10", "7", "abc", … -> InvalidStraightLength
EffectiveLength SolveEffectiveLength(std::string_view flow, std::string_view pressure, std::string_view straightLength,
                                     const FittingCounts& counts, char decimalSeparator);

}  // namespace tesmiran

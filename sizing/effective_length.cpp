#include "sizing/effective_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"
#include "sizing/length_rounding.h"
#include "sizing/sizing_from_texts.h"

namespace tesmiran {
namespace {

constexpr double kTenthsOfMillimetrePerMetre = 10000.0;
constexpr double kTenthsPerMillimetre = 10.0;

// Whether a text reads, as a press reads it, as a positive number within the single range.
bool IsPositiveInput(std::string_view text) {
    try {
        const float value = StoreSingle(ReadNumber(text));
        return value > 0.0f && std::isfinite(value);
    } catch (const RuntimeError&) {
        return false;
    }
}

// The bound of a size in tenths of a millimetre: every bound is given to the tenth, and the single nearest
// it is far closer to it than half a tenth.
std::uint64_t TenthsOfMillimetre(const StandardPipeSize& size) {
    return static_cast<std::uint64_t>(std::lround(static_cast<double>(size.UpperBound) * kTenthsPerMillimetre));
}

// A bore in tenths of a millimetre, to the nearest; 0 for one that is no length or is wider than ten metres,
// which no series holds (so that no count of fittings overflows).
std::uint64_t TenthsOfMillimetre(double innerDiameter) {
    if (!(innerDiameter > 0.0) || !(innerDiameter <= 10000.0)) return 0;
    return static_cast<std::uint64_t>(std::lround(innerDiameter * kTenthsPerMillimetre));
}

// The length of `count` fittings of the kind kFittings[fitting] in a bore of `tenths`, in tenths of a
// millimetre, exactly.
std::uint64_t FittingLengthInTenths(std::size_t fitting, unsigned count, std::uint64_t tenths) {
    return std::uint64_t{count} * kFittings[fitting].LengthInDiameters * tenths;
}

std::uint64_t FittingLengthInSize(std::size_t fitting, unsigned count, const StandardPipeSize& size) {
    return FittingLengthInTenths(fitting, count, TenthsOfMillimetre(size));
}

// The fittings' lengths in `size`, in tenths of a millimetre, exactly, for the rounding.
std::uint64_t FittingsLengthInSize(const FittingCounts& counts, const StandardPipeSize& size) {
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < kFittings.size(); ++i) total += FittingLengthInSize(i, counts[i], size);
    return total;
}

// The fittings' lengths in `size`, in metres, each and together, for the dialog to show.
void StoreFittingLengths(const StandardPipeSize& size, EffectiveLength& outcome) {
    for (std::size_t i = 0; i < kFittings.size(); ++i) {
        outcome.FittingLengths[i] =
            static_cast<double>(FittingLengthInSize(i, outcome.Counts[i], size)) / kTenthsOfMillimetrePerMetre;
    }
    outcome.FittingsLength =
        static_cast<double>(FittingsLengthInSize(outcome.Counts, size)) / kTenthsOfMillimetrePerMetre;
}

void WriteWithSeparator(std::string& text, char decimalSeparator) {
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
}

void StoreLengths(const std::string& straight, const RoundedUpLength& rounded, EffectiveLength& outcome) {
    outcome.StraightLength = straight;
    outcome.AddedLength = rounded.Added;
    outcome.Length = rounded.Total;
}

// The solution for a valid flow and pressure, with texts written with a point. Throws the RuntimeError of
// a straight length that is no valid length.
void Solve(std::string_view flow, std::string_view pressure, std::string_view straightLength,
           EffectiveLength& outcome) {
    PipeSizing sizing;
    SizeFromTexts(sizing, flow, straightLength, pressure);
    const float straightAsStored = sizing.PipeLength;
    const std::string straight = ShortestLengthText(straightAsStored);
    const bool anyFitting = std::any_of(outcome.Counts.begin(), outcome.Counts.end(),
                                        [](unsigned count) { return count > 0; });
    // A straight length of 0 needs no pipe (its diameter is 0); with fittings the line needs one, and the
    // smallest size is where the sizes grow from.
    const bool noStraightLength = !(sizing.InnerDiameter > 0.0f);
    if (noStraightLength && !anyFitting) {
        outcome.Result = EffectiveLengthResult::NoLength;
        StoreLengths(straight, RoundUpToTenth(straight, 0), outcome);
        return;
    }
    const StandardPipeSize* size =
        noStraightLength ? &StandardPipeSizes.front() : ChosenStandardSize(sizing.InnerDiameter);
    outcome.Sizes.push_back(size);
    // Each step either keeps the size, and ends, or moves to a larger one: at most one step per size.
    while (size != nullptr) {
        StoreFittingLengths(*size, outcome);
        const RoundedUpLength rounded = EffectiveLengthInSize(straightAsStored, outcome.Counts, *size);
        SizeFromTexts(sizing, flow, rounded.Total, pressure);
        const StandardPipeSize* next = ChosenStandardSize(sizing.InnerDiameter);
        // The length only grows, and a longer line never takes a narrower pipe; a narrower one could only
        // come from a rounding of the power operation, and the wider one is kept.
        if (next != nullptr && next < size) next = size;
        outcome.Sizes.push_back(next);
        if (next == size) {
            outcome.Result = EffectiveLengthResult::Sized;
            outcome.Size = size;
            StoreLengths(straight, rounded, outcome);
            return;
        }
        size = next;
    }
    // No size is large enough: the fittings are at least as long as in the largest.
    outcome.Result = EffectiveLengthResult::NoSizeLargeEnough;
    StoreFittingLengths(StandardPipeSizes.back(), outcome);
    StoreLengths(straight, EffectiveLengthInSize(straightAsStored, outcome.Counts, StandardPipeSizes.back()), outcome);
}

}  // namespace

RoundedUpLength EffectiveLengthInSize(float straightLength, const FittingCounts& counts, const StandardPipeSize& size) {
    return RoundUpToTenth(ShortestLengthText(straightLength), FittingsLengthInSize(counts, size));
}

RoundedUpLength EffectiveLengthInBore(float straightLength, const FittingCounts& counts, double innerDiameter) {
    const std::uint64_t tenths = TenthsOfMillimetre(innerDiameter);
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < kFittings.size(); ++i) total += FittingLengthInTenths(i, counts[i], tenths);
    return RoundUpToTenth(ShortestLengthText(straightLength), total);
}

double EffectiveLengthValueInBore(float straightLength, const FittingCounts& counts, double innerDiameter) {
    const std::uint64_t tenths = TenthsOfMillimetre(innerDiameter);
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < kFittings.size(); ++i) total += FittingLengthInTenths(i, counts[i], tenths);
    return RoundedUpLengthValue(straightLength, total);
}

double EffectiveLengthValueInSize(float straightLength, const FittingCounts& counts, const StandardPipeSize& size) {
    return RoundedUpLengthValue(straightLength, FittingsLengthInSize(counts, size));
}

EffectiveLength SolveEffectiveLength(std::string_view flow, std::string_view pressure, std::string_view straightLength,
                                     const FittingCounts& counts, char decimalSeparator) {
    EffectiveLength outcome;
    outcome.Counts = counts;
    if (!IsPositiveInput(flow) || !IsPositiveInput(pressure)) {
        outcome.Result = EffectiveLengthResult::NoFlowOrPressure;
        return outcome;
    }
    try {
        Solve(flow, pressure, straightLength, outcome);
    } catch (const RuntimeError& error) {
        // With a valid flow and pressure, only the straight length can fail: not a number, negative, or
        // beyond the single range (alone or once the fittings are added to it).
        outcome = EffectiveLength{};
        outcome.Counts = counts;
        outcome.Result = EffectiveLengthResult::InvalidStraightLength;
        const auto* inputError = dynamic_cast<const InputError*>(&error);
        outcome.Problem = inputError != nullptr ? *inputError : InputError(error, Input::PipeLength);
        return outcome;
    }
    WriteWithSeparator(outcome.StraightLength, decimalSeparator);
    WriteWithSeparator(outcome.AddedLength, decimalSeparator);
    WriteWithSeparator(outcome.Length, decimalSeparator);
    return outcome;
}

}  // namespace tesmiran

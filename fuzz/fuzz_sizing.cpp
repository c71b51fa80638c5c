// Three arbitrary texts through the whole calculation of a press of "Hesapla": reading, storing, the
// diameter, the standard size, the "#0.0" text and the check of the chosen pipe. Either a RuntimeError
// leaves the results untouched, or the diameter is finite and not negative, its size text is the one the
// table gives for it, and, when a size was chosen, the check's figures are finite, the loss and the velocity
// not negative and the outlet not above the inlet (a vanishing loss leaves them equal). The same holds for
// the check of every standard size and of a fourth text as an inner diameter, and a bore is too narrow
// exactly when it is below the diameter. With counts of the fittings from the rest of the input, the
// effective length for the texts never fails, and its size is never smaller than the size without fittings
// and is the size a press gives for its length. The value of an effective length, as the network sizing
// takes it without texts, is the reading of its text, for the stored length in every size and for any length
// a single holds and any addition taken from the rest of the input.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/number_format.h"
#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"
#include "sizing/chosen_pipe_check.h"
#include "sizing/effective_length.h"
#include "sizing/sizing_from_texts.h"
#include "sizing/typed_diameter.h"

namespace {

// The sizes written out apart from the table under test.
std::string ExpectedSizeText(float diameter) {
    struct Row {
        float Bound;
        const char* Text;
    };
    static const Row kRows[] = {
        {6.2f, "1/8\" (DN 6)"},    {8.8f, "1/4\" (DN 8)"},     {12.5f, "3/8\" (DN 10)"},
        {16.0f, "1/2\" (DN 15)"},  {21.6f, "3/4\" (DN 20)"},   {27.2f, "1\" (DN 25)"},
        {35.9f, "1 1/4\" (DN 32)"}, {41.8f, "1 1/2\" (DN 40)"}, {53.0f, "2\" (DN 50)"},
        {68.8f, "2 1/2\" (DN 65)"}, {80.8f, "3\" (DN 80)"},     {105.3f, "4\" (DN 100)"},
        {130.0f, "5\" (DN 125)"},  {155.4f, "6\" (DN 150)"},
    };
    if (!(diameter > 0.0f)) return "0";
    for (const Row& row : kRows) {
        if (diameter <= row.Bound) return row.Text;
    }
    return "";
}

[[noreturn]] void Fail(const char* what, const std::string& flow, const std::string& length,
                       const std::string& pressure) {
    std::fprintf(stderr, "%s for flow \"%s\", length \"%s\", pressure \"%s\"\n", what, flow.c_str(), length.c_str(),
                 pressure.c_str());
    std::abort();
}

// Where the figures of a check break their rule, what is wrong; nullptr where they keep it.
const char* FaultOfCheck(const tesmiran::ChosenPipeCheck& check, const tesmiran::PipeSizing& sizing) {
    if (!std::isfinite(check.PressureLoss) || !std::isfinite(check.OutletPressure) || !std::isfinite(check.AirVelocity)) {
        return "a figure of the check is not finite";
    }
    if (check.PressureLoss < 0.0 || check.AirVelocity < 0.0) {
        return "the loss or the velocity of the check is negative";
    }
    if (check.OutletPressure > static_cast<double>(sizing.InletPressure)) {
        return "the outlet pressure is above the inlet pressure";
    }
    if (check.LossTooHigh != (check.InnerDiameter < sizing.InnerDiameter)) {
        return "the loss is called too high for a bore not below the diameter, or the other way round";
    }
    return nullptr;
}

// The row of a size in the table, for comparing sizes; one past the last for none.
std::ptrdiff_t RowOf(const tesmiran::StandardPipeSize* size) {
    return size != nullptr ? size - tesmiran::StandardPipeSizes.data()
                           : static_cast<std::ptrdiff_t>(tesmiran::StandardPipeSizes.size());
}

// The effective length for the texts and `counts`, against the press with the straight length alone
// (nullptr where that press failed).
// The value of a decimal with a comma for its separator, read by the C library (this program keeps the C
// locale, whose separator is the point).
double DecimalValue(std::string text) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    return std::strtod(text.c_str(), nullptr);
}

void CheckEffectiveLength(const std::string& flow, const std::string& length, const std::string& pressure,
                          const tesmiran::FittingCounts& counts, const tesmiran::PipeSizing* press) {
    using tesmiran::EffectiveLengthResult;
    const tesmiran::EffectiveLength solved = tesmiran::SolveEffectiveLength(flow, pressure, length, counts, ',');
    if (press == nullptr) {
        if (solved.Result != EffectiveLengthResult::NoFlowOrPressure &&
            solved.Result != EffectiveLengthResult::InvalidStraightLength) {
            Fail("texts that a press refuses give an effective length", flow, length, pressure);
        }
        return;
    }
    const tesmiran::PipeSizing& pressed = *press;
    const bool validInputs = pressed.FreeAirFlow > 0.0f && pressed.InletPressure > 0.0f;
    if (validInputs && solved.Result == EffectiveLengthResult::NoFlowOrPressure) {
        Fail("a valid flow and pressure are taken for none", flow, length, pressure);
    }
    if (solved.Result == EffectiveLengthResult::NoFlowOrPressure ||
        solved.Result == EffectiveLengthResult::InvalidStraightLength) {
        // Only a length that overflows the single range once the fittings are added fails after a press.
        if (validInputs && solved.Result == EffectiveLengthResult::InvalidStraightLength &&
            !(pressed.PipeLength > 1e38f)) {
            Fail("a straight length that a press takes is refused", flow, length, pressure);
        }
        return;
    }
    // The parts are decimals by construction, written for the eye: "10,141" is ten metres and a bit, which
    // the reading of a typed text would refuse as reading two ways.
    const double straight = DecimalValue(solved.StraightLength);
    const double effective = DecimalValue(solved.Length);
    const double added = DecimalValue(solved.AddedLength);
    if (!std::isfinite(effective) || !std::isfinite(solved.FittingsLength) || straight < 0.0 ||
        solved.FittingsLength < 0.0 || added < 0.0 || effective < straight) {
        Fail("the effective length is not finite, or a part of it is negative", flow, length, pressure);
    }
    // Rounded up, by less than a tenth (give or take the reading of the texts in double).
    const double unrounded = straight + solved.FittingsLength;
    if (!(effective - unrounded < 0.1 + effective * 1e-15) || !(effective - unrounded >= -effective * 1e-15)) {
        Fail("the effective length is not the straight length and the fittings rounded up to a tenth", flow, length,
             pressure);
    }
    for (double fitting : solved.FittingLengths) {
        if (!std::isfinite(fitting) || fitting < 0.0) Fail("a fitting's length is not finite or negative", flow, length, pressure);
    }
    if (solved.Result == EffectiveLengthResult::NoLength) {
        if (effective != 0.0 || pressed.InnerDiameter != 0.0f) Fail("a length of 0 is not 0", flow, length, pressure);
        return;
    }
    // Never smaller than the size without fittings.
    const std::ptrdiff_t withoutFittings = pressed.InnerDiameter > 0.0f ? RowOf(tesmiran::ChosenStandardSize(pressed.InnerDiameter)) : 0;
    if (RowOf(solved.Size) < withoutFittings) {
        Fail("the fittings make the pipe smaller", flow, length, pressure);
    }
    if (solved.Result == EffectiveLengthResult::Sized) {
        tesmiran::PipeSizing again;
        tesmiran::SizeFromTexts(again, flow, solved.Length, pressure);
        if (solved.Size == nullptr || again.PipeSizeText != tesmiran::PipeSizeText(*solved.Size)) {
            Fail("a press with the effective length gives another size", flow, length, pressure);
        }
    } else if (solved.Size != nullptr || solved.Sizes.empty() || solved.Sizes.back() != nullptr) {
        Fail("no size is large enough, yet one is given", flow, length, pressure);
    }
}

// Whether a value the sizing takes without texts is the reading of `text`, failures alike.
template <typename Value, typename Text>
bool IsTextReadBack(Value value, Text text) {
    std::optional<double> read;
    std::optional<double> taken;
    try {
        read = tesmiran::ReadNumber(text());
    } catch (const tesmiran::RuntimeError&) {
    }
    try {
        taken = value();
    } catch (const tesmiran::RuntimeError&) {
    }
    return read.has_value() == taken.has_value() &&
           (!read || std::bit_cast<std::uint64_t>(*read) == std::bit_cast<std::uint64_t>(*taken));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string flow = provider.ConsumeRandomLengthString();
    const std::string length = provider.ConsumeRandomLengthString();
    const std::string pressure = provider.ConsumeRandomLengthString();
    const std::string typedDiameter = provider.ConsumeRandomLengthString();
    tesmiran::FittingCounts counts{};
    for (unsigned& count : counts) count = provider.ConsumeIntegralInRange<unsigned>(0, 999);

    constexpr float kEarlierDiameter = 41.8f;
    const std::string kEarlierSize = "1 1/2\" (DN 40)";
    tesmiran::PipeSizing sizing;
    sizing.InnerDiameter = kEarlierDiameter;
    sizing.PipeSizeText = kEarlierSize;
    try {
        tesmiran::SizeFromTexts(sizing, flow, length, pressure);
    } catch (const tesmiran::RuntimeError&) {
        if (std::bit_cast<std::uint32_t>(sizing.InnerDiameter) != std::bit_cast<std::uint32_t>(kEarlierDiameter) ||
            sizing.PipeSizeText != kEarlierSize) {
            Fail("an error changed the results", flow, length, pressure);
        }
        CheckEffectiveLength(flow, length, pressure, counts, nullptr);
        return 0;
    }
    const float diameter = sizing.InnerDiameter;
    if (!std::isfinite(diameter) || diameter < 0.0f || std::signbit(diameter)) {
        Fail("the diameter is not a finite, non-negative number", flow, length, pressure);
    }
    if (sizing.PipeSizeText != ExpectedSizeText(diameter)) {
        Fail("the size text is not the table's", flow, length, pressure);
    }
    const double shown = tesmiran::ReadNumber(tesmiran::FormatOneDecimal(diameter, ','));
    if (!(std::fabs(shown - static_cast<double>(diameter)) <= 0.05 * (1.0 + 1e-9) + diameter * 1e-15)) {
        Fail("the diameter shown is not the diameter to one decimal", flow, length, pressure);
    }
    const auto check = tesmiran::CheckChosenPipe(sizing);
    const bool sizeChosen = sizing.PipeSizeText != "0" && !sizing.PipeSizeText.empty();
    if (check.has_value() != sizeChosen) {
        Fail("a check was made without a chosen size, or none with one", flow, length, pressure);
    }
    if (check.has_value()) {
        if (const char* fault = FaultOfCheck(*check, sizing)) Fail(fault, flow, length, pressure);
        if (check->LossTooHigh) Fail("the chosen size is called too narrow", flow, length, pressure);
    }
    // The chooser: every standard size, which never fails, and any typed bore.
    const bool figures = sizing.InletPressure > 0.0f;
    for (const tesmiran::StandardPipeSize& pipe : tesmiran::StandardPipeSizes) {
        const auto other = tesmiran::CheckPipe(sizing, pipe);
        if (other.has_value() != figures) Fail("a size is checked without a pressure, or not with one", flow, length, pressure);
        if (other.has_value()) {
            if (const char* fault = FaultOfCheck(*other, sizing)) Fail(fault, flow, length, pressure);
        }
    }
    // A typed bore the reading takes (1 mm to 10 m) always has finite figures: the check never fails.
    std::optional<float> bore;
    try {
        bore = tesmiran::ReadTypedDiameter(typedDiameter);
    } catch (const tesmiran::RuntimeError&) {
        // Not a number, or no bore a pipe has: the window says so.
    }
    if (bore) {
        if (!(*bore >= tesmiran::kLeastTypedDiameter && *bore <= tesmiran::kMostTypedDiameter)) {
            Fail("a typed bore outside the range is taken", flow, length, pressure);
        }
        std::optional<tesmiran::ChosenPipeCheck> typed;
        try {
            typed = tesmiran::CheckPipe(sizing, *bore);
        } catch (const tesmiran::RuntimeError&) {
            Fail("a typed bore the reading takes fails its check", flow, length, pressure);
        }
        if (typed.has_value() != figures) {
            Fail("a typed bore is checked without a pressure, or not with one", flow, length, pressure);
        }
        if (typed.has_value()) {
            if (const char* fault = FaultOfCheck(*typed, sizing)) Fail(fault, flow, length, pressure);
        }
    }
    CheckEffectiveLength(flow, length, pressure, counts, &sizing);
    // The stored length, where it is one, in every size.
    const bool storedLength = std::isfinite(sizing.PipeLength) && sizing.PipeLength >= 0.0f;
    for (const tesmiran::StandardPipeSize& pipe : tesmiran::StandardPipeSizes) {
        const float stored = sizing.PipeLength;
        if (storedLength &&
            !IsTextReadBack([&] { return tesmiran::EffectiveLengthValueInSize(stored, counts, pipe); },
                            [&] { return tesmiran::EffectiveLengthInSize(stored, counts, pipe).Total; })) {
            Fail("the value of an effective length is not its text read back", flow, length, pressure);
        }
    }
    // Any length a single holds, and any addition.
    const float straight = std::fabs(std::bit_cast<float>(provider.ConsumeIntegral<std::uint32_t>()));
    const std::uint64_t added = provider.ConsumeIntegral<std::uint64_t>();
    if (std::isfinite(straight) &&
        !IsTextReadBack(
            [&] { return tesmiran::RoundedUpLengthValue(straight, added); },
            [&] { return tesmiran::RoundUpToTenth(tesmiran::ShortestLengthText(straight), added).Total; })) {
        std::fprintf(stderr, "the value of %a + %llu tenths of a millimetre rounded up is not its text read back\n",
                     static_cast<double>(straight), static_cast<unsigned long long>(added));
        std::abort();
    }
    return 0;
}

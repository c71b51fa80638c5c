// Three arbitrary texts through the whole calculation of a press of "Hesapla": reading, storing, the
// diameter, the standard size, the "#0.0" text and the check of the chosen pipe. Either a RuntimeError
// leaves the results untouched, or the diameter is finite and not negative, its size text is the one the
// table gives for it, and, when a size was chosen, the check's figures are finite, the loss and the velocity
// not negative and the outlet not above the inlet (a vanishing loss leaves them equal).

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/number_format.h"
#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"
#include "sizing/chosen_pipe_check.h"
#include "sizing/sizing_from_texts.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string flow = provider.ConsumeRandomLengthString();
    const std::string length = provider.ConsumeRandomLengthString();
    const std::string pressure = provider.ConsumeRemainingBytesAsString();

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
        if (!std::isfinite(check->PressureLoss) || !std::isfinite(check->OutletPressure) ||
            !std::isfinite(check->AirVelocity)) {
            Fail("a figure of the check is not finite", flow, length, pressure);
        }
        if (check->PressureLoss < 0.0 || check->AirVelocity < 0.0) {
            Fail("the loss or the velocity of the check is negative", flow, length, pressure);
        }
        if (check->OutletPressure > static_cast<double>(sizing.InletPressure)) {
            Fail("the outlet pressure is above the inlet pressure", flow, length, pressure);
        }
    }
    return 0;
}

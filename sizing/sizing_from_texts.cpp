/*
 * Turns the three typed texts into singles in the record, then runs the two computing steps, the
 * diameter first because the size is chosen from it.
 */
#include "sizing/sizing_from_texts.h"

#include "runtime/number_reading.h"
#include "runtime/single_precision.h"
#include "sizing/input_error.h"

namespace tesmiran {
namespace {

float ReadSingle(std::string_view text, Input subject) {
    try {
        return StoreSingle(ReadNumber(text));
    } catch (const TypedNumberError& error) {
        // ReadNumber sees only a text, so the input it belongs to is attached here.
        throw InputError(error, subject);
    }
}

}  // namespace

void SizeFromTexts(PipeSizing& sizing, std::string_view flow, std::string_view length, std::string_view pressure) {
    sizing.PressureLoss = kPermittedPressureLoss;
    sizing.FreeAirFlow = ReadSingle(flow, Input::FreeAirFlow);
    sizing.PipeLength = ReadSingle(length, Input::PipeLength);
    sizing.InletPressure = ReadSingle(pressure, Input::InletPressure);
    ComputeInnerDiameter(sizing);
    SelectStandardSize(sizing);
}

}  // namespace tesmiran

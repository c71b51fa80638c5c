#include "sizing/sizing_from_texts.h"

#include "runtime/number_reading.h"
#include "runtime/single_precision.h"

namespace tesmiran {
namespace {

float ReadSingle(std::string_view text, std::string_view subject) {
    return StoreSingle(ReadNumber(text, subject));
}

}  // namespace

void SizeFromTexts(PipeSizing& sizing, std::string_view flow, std::string_view length, std::string_view pressure) {
    sizing.PressureLoss = PermittedPressureLoss;
    sizing.FreeAirFlow = ReadSingle(flow, inputs::FreeAirFlow);
    sizing.PipeLength = ReadSingle(length, inputs::PipeLength);
    sizing.InletPressure = ReadSingle(pressure, inputs::InletPressure);
    ComputeInnerDiameter(sizing);
    SelectStandardSize(sizing);
}

}  // namespace tesmiran

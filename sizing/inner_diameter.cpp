#include "runtime/floating_point_check.h"
#include "runtime/power.h"
#include "runtime/single_precision.h"
#include "sizing/input_error.h"
#include "sizing/loss_relation.h"
#include "sizing/pipe_sizing.h"

namespace tesmiran {

void ComputeInnerDiameter(PipeSizing& sizing) {
    // The pressure test comes first: without a positive pressure no other input is looked at.
    if (!(sizing.InletPressure > 0.0f)) {
        sizing.InnerDiameter = 0.0f;
        return;
    }
    // An overflowed pressure shows here, before anything is computed from the flow.
    CheckFloatingPoint(sizing.InletPressure, Input::InletPressure);

    const double flowPerSecond = static_cast<double>(sizing.FreeAirFlow) / static_cast<double>(kSecondsPerMinute);
    CheckFloatingPoint(flowPerSecond, Input::FreeAirFlow);

    // A negative flow fails here, whatever the length.
    const double flowPower = Power(flowPerSecond, kFlowExponent, Input::FreeAirFlow);
    const double lossFactor = LossFactor();
    // Multiplied left to right, as the relation is written.
    const double numerator = (lossFactor * flowPower) * static_cast<double>(sizing.PipeLength);
    const double denominator = static_cast<double>(sizing.InletPressure) * static_cast<double>(sizing.PressureLoss);
    CheckFloatingPoint(flowPower, Input::FreeAirFlow);
    CheckFloatingPoint(numerator, Input::PipeLength);
    CheckFloatingPoint(denominator, Input::InletPressure);

    const double diameterToTheFifth = numerator / denominator;
    CheckFloatingPoint(diameterToTheFifth);

    // With a flow of 0 or more, the fifth power is negative only through a negative length.
    sizing.InnerDiameter = StoreSingle(Power(diameterToTheFifth, kFifthRoot, Input::PipeLength));
}

}  // namespace tesmiran

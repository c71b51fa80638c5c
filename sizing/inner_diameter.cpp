#include "runtime/floating_point_check.h"
#include "runtime/power.h"
#include "runtime/single_precision.h"
#include "sizing/input_error.h"
#include "sizing/pipe_sizing.h"

namespace tesmiran {
namespace {

// The constants of the loss relation, each in the precision the calculation hands it over in.
constexpr float kSecondsPerMinute = 60.0f;  // m³/min to m³/s
constexpr double kFlowExponent = 1.85;
constexpr double kLossFactorMantissa = 1.6;  // × 10^8
constexpr double kFifthRoot = 0.2;

}  // namespace

void ComputeInnerDiameter(PipeSizing& sizing) {
    // The pressure test comes first: without a positive pressure no other input is looked at.
    if (!(sizing.InletPressure > 0.0f)) {
        sizing.InnerDiameter = 0.0f;
        return;
    }
    // An overflowed pressure shows here, before anything is computed from the flow.
    CheckFloatingPoint(sizing.InletPressure, Input::InletPressure);

    const double r = static_cast<double>(sizing.FreeAirFlow) / static_cast<double>(kSecondsPerMinute);
    CheckFloatingPoint(r, Input::FreeAirFlow);

    // A negative flow fails here, whatever the length.
    const double a = Power(r, kFlowExponent, Input::FreeAirFlow);
    const double k = Power(10.0, 8.0);
    // Multiplied left to right, as the relation is written.
    const double n = ((k * kLossFactorMantissa) * a) * static_cast<double>(sizing.PipeLength);
    const double m = static_cast<double>(sizing.InletPressure) * static_cast<double>(sizing.PressureLoss);
    CheckFloatingPoint(a, Input::FreeAirFlow);
    CheckFloatingPoint(n, Input::PipeLength);
    CheckFloatingPoint(m, Input::InletPressure);

    const double x = n / m;
    CheckFloatingPoint(x);

    // With a flow of 0 or more, x is negative only through a negative length.
    sizing.InnerDiameter = StoreSingle(Power(x, kFifthRoot, Input::PipeLength));
}

}  // namespace tesmiran

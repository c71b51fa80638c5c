#include "sizing/chosen_pipe_check.h"

#include <numbers>

#include "runtime/floating_point_check.h"
#include "runtime/power.h"
#include "sizing/input_error.h"

namespace tesmiran {
namespace {

// The constants of the loss relation, as the sizing uses it.
constexpr double kSecondsPerMinute = 60.0;  // m³/min to m³/s
constexpr double kFlowExponent = 1.85;
constexpr double kLossFactor = 1.6e8;
constexpr double kMillimetresPerMetre = 1000.0;

// m/s: free air of `flowPerSecond` (m³/s at atmospheric pressure) compressed to the absolute pressure of a
// line at gauge `pressure` (bar), through the bore of `innerDiameter` (mm).
double AirVelocity(double flowPerSecond, double pressure, double innerDiameter) {
    const double lineFlow = flowPerSecond * AtmosphericPressure / (pressure + AtmosphericPressure);
    const double diameter = innerDiameter / kMillimetresPerMetre;
    return lineFlow / (std::numbers::pi * diameter * diameter / 4.0);
}

// The first size, in the table's order, in which the air runs no faster than recommended.
const StandardPipeSize* SmallestSizeForVelocity(double flowPerSecond, double pressure) {
    for (const StandardPipeSize& size : StandardPipeSizes) {
        if (AirVelocity(flowPerSecond, pressure, size.UpperBound) <= RecommendedAirVelocity) {
            return &size;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<ChosenPipeCheck> CheckChosenPipe(const PipeSizing& sizing) {
    const StandardPipeSize* pipe = ChosenStandardSize(sizing.InnerDiameter);
    if (pipe == nullptr) {
        return std::nullopt;
    }
    const double flowPerSecond = static_cast<double>(sizing.FreeAirFlow) / kSecondsPerMinute;
    const double length = sizing.PipeLength;
    const double pressure = sizing.InletPressure;
    const double innerDiameter = pipe->UpperBound;

    ChosenPipeCheck check{};
    check.Pipe = pipe;
    check.PressureLoss = kLossFactor * Power(flowPerSecond, kFlowExponent, Input::FreeAirFlow) * length /
                         (Power(innerDiameter, 5.0) * pressure);
    check.OutletPressure = pressure - check.PressureLoss;
    check.AirVelocity = AirVelocity(flowPerSecond, pressure, innerDiameter);
    // A record that a sizing left always gives finite figures; one made otherwise fails here, not later.
    CheckFloatingPoint(check.PressureLoss);
    CheckFloatingPoint(check.OutletPressure);
    CheckFloatingPoint(check.AirVelocity);
    check.VelocityTooHigh = check.AirVelocity > RecommendedAirVelocity;
    check.SizeForVelocity = check.VelocityTooHigh ? SmallestSizeForVelocity(flowPerSecond, pressure) : nullptr;
    return check;
}

}  // namespace tesmiran

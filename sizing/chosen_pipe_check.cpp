#include "sizing/chosen_pipe_check.h"

#include <cmath>
#include <numbers>

#include "runtime/floating_point_check.h"
#include "runtime/power.h"
#include "sizing/input_error.h"
#include "sizing/loss_relation.h"

namespace tesmiran {
namespace {

constexpr double kMillimetresPerMetre = 1000.0;

// m/s: free air of `flowPerSecond` (m³/s at atmospheric pressure) compressed to the absolute pressure of a
// line at gauge `pressure` (bar), through the bore of `innerDiameter` (mm).
double AirVelocity(double flowPerSecond, double pressure, double innerDiameter) {
    const double lineFlow = flowPerSecond * kAtmosphericPressure / (pressure + kAtmosphericPressure);
    const double diameter = innerDiameter / kMillimetresPerMetre;
    return lineFlow / (std::numbers::pi * diameter * diameter / 4.0);
}

// m³/s: the sizing's free air delivery, stored in m³/min.
double FlowPerSecond(const PipeSizing& sizing) {
    return static_cast<double>(sizing.FreeAirFlow) / static_cast<double>(kSecondsPerMinute);
}

std::optional<ChosenPipeCheck> CheckBore(const PipeSizing& sizing, const StandardPipeSize* pipe, float bore) {
    // Without a positive gauge pressure the relation has no meaning (the loss would divide by it), nor has
    // a bore that is not a positive finite number.
    if (!(sizing.InletPressure > 0.0f) || !(bore > 0.0f) || !std::isfinite(bore)) {
        return std::nullopt;
    }
    const double pressure = sizing.InletPressure;

    ChosenPipeCheck check{};
    check.Pipe = pipe;
    check.InnerDiameter = bore;
    check.PressureLoss = LossInBore(sizing, bore);
    check.OutletPressure = pressure - check.PressureLoss;
    check.AirVelocity = VelocityInBore(sizing, bore);
    // A figure that is not finite fails here, rather than being shown.
    CheckFloatingPoint(check.PressureLoss);
    CheckFloatingPoint(check.OutletPressure);
    CheckFloatingPoint(check.AirVelocity);
    check.LossTooHigh = bore < sizing.InnerDiameter;
    check.VelocityTooHigh = check.AirVelocity > kRecommendedAirVelocity;
    check.SizeForVelocity =
        check.VelocityTooHigh ? SmallestSizeForVelocity(sizing, kRecommendedAirVelocity, StandardPipeSizes.front())
                              : nullptr;
    return check;
}

}  // namespace

double LossInBore(const PipeSizing& sizing, float innerDiameter) {
    const double length = sizing.PipeLength;
    const double pressure = sizing.InletPressure;
    return LossFactor() * Power(FlowPerSecond(sizing), kFlowExponent, Input::FreeAirFlow) * length /
           (Power(static_cast<double>(innerDiameter), kDiameterExponent) * pressure);
}

double VelocityInBore(const PipeSizing& sizing, float innerDiameter) {
    return AirVelocity(FlowPerSecond(sizing), sizing.InletPressure, innerDiameter);
}

const StandardPipeSize* SmallestSizeForVelocity(const PipeSizing& sizing, double limit, const StandardPipeSize& from) {
    for (const StandardPipeSize* size = &from; size != StandardPipeSizes.data() + StandardPipeSizes.size(); ++size) {
        if (VelocityInBore(sizing, size->UpperBound) <= limit) {
            return size;
        }
    }
    return nullptr;
}

std::optional<ChosenPipeCheck> CheckPipe(const PipeSizing& sizing, float innerDiameter) {
    return CheckBore(sizing, nullptr, innerDiameter);
}

std::optional<ChosenPipeCheck> CheckPipe(const PipeSizing& sizing, const StandardPipeSize& size) {
    return CheckBore(sizing, &size, size.UpperBound);
}

std::optional<ChosenPipeCheck> CheckChosenPipe(const PipeSizing& sizing) {
    const StandardPipeSize* pipe = ChosenStandardSize(sizing.InnerDiameter);
    if (pipe == nullptr) {
        return std::nullopt;
    }
    return CheckPipe(sizing, *pipe);
}

}  // namespace tesmiran

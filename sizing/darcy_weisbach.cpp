#include "sizing/darcy_weisbach.h"

#include <cmath>
#include <numbers>

namespace tesmiran {
namespace {

constexpr double kPascalPerBar = 100000.0;
constexpr double kMetresPerMillimetre = 0.001;

// Colebrook–White in x = 1/√f: x = −2·log10(ε/(3.7·D) + 2.51·x/Re). Newton's steps on
// g(x) = x + 2·log10(a + b·x) from the smooth-pipe start x = 8 (f ≈ 0.016); g is increasing and concave, so
// the steps close in from one side. Stopped where a step no longer changes x, or after enough steps for
// doubles to have settled (the last two may alternate by one bit).
double ColebrookInverseRoot(double reynolds, double relativeRoughness) {
    const double a = relativeRoughness / 3.7;
    const double b = 2.51 / reynolds;
    double x = 8.0;
    for (int step = 0; step < 100; ++step) {
        const double inner = a + b * x;
        const double g = x + 2.0 * std::log10(inner);
        const double slope = 1.0 + 2.0 * b / (inner * std::numbers::ln10);
        const double next = x - g / slope;
        if (next == x) break;
        x = next;
    }
    return x;
}

}  // namespace

double AtmosphericPressure(double altitude) {
    return 101325.0 * std::pow(1.0 - 2.25577e-5 * altitude, 5.25588);
}

double AirViscosity(double temperature) {
    return 1.458e-6 * std::pow(temperature, 1.5) / (temperature + 110.4);
}

double MassFlowOfFreeAir(double flow) {
    const double referenceDensity = kReferencePressure / (kGasConstantOfAir * kReferenceTemperature);
    return referenceDensity * flow / 60.0;
}

double ColebrookFrictionFactor(double reynolds, double relativeRoughness) {
    const double x = ColebrookInverseRoot(reynolds, relativeRoughness);
    return 1.0 / (x * x);
}

double FrictionFactor(double reynolds, double relativeRoughness) {
    if (reynolds < kLaminarBelowReynolds) return 64.0 / reynolds;
    if (reynolds > kTurbulentAboveReynolds) return ColebrookFrictionFactor(reynolds, relativeRoughness);
    const double laminar = 64.0 / kLaminarBelowReynolds;
    const double turbulent = ColebrookFrictionFactor(kTurbulentAboveReynolds, relativeRoughness);
    const double part = (reynolds - kLaminarBelowReynolds) / (kTurbulentAboveReynolds - kLaminarBelowReynolds);
    return laminar + part * (turbulent - laminar);
}

std::optional<double> IsothermalLoss(double massFlux, double gasTemperature, double resistance, double inlet) {
    const double squaredFlux = massFlux * massFlux * gasTemperature;  // (ṁ/A)²·R·T, Pa²
    // The pressure at which the air would reach √(RT) and choke; the outlet lies above it.
    const double choking = massFlux * std::sqrt(gasTemperature);
    if (!(choking < inlet)) return std::nullopt;
    // Written in the loss Δp = p₁ − p₂, so that a small loss keeps its digits: p₁² − p₂² = Δp·(2p₁ − Δp) and
    // ln(p₁/p₂) = −ln(1 − Δp/p₁). Left side less right side rises from −G²RT·fL/D at Δp 0 to its largest at
    // the choking pressure; the loss is where it crosses 0.
    const auto excess = [&](double loss) {
        return loss * (2.0 * inlet - loss) - squaredFlux * (resistance - 2.0 * std::log1p(-loss / inlet));
    };
    const double mostLoss = inlet - choking;
    if (!(excess(mostLoss) >= 0.0)) return std::nullopt;
    double low = 0.0;         // excess < 0
    double high = mostLoss;   // excess ≥ 0
    while (true) {
        const double middle = low + (high - low) / 2.0;
        if (middle == low || middle == high) break;
        (excess(middle) >= 0.0 ? high : low) = middle;
    }
    // The root lies between two neighbouring doubles; the larger is taken, so that the loss is never understated.
    return high;
}

std::optional<double> IsothermalOutletPressure(double massFlux, double gasTemperature, double resistance,
                                               double inlet) {
    const std::optional<double> loss = IsothermalLoss(massFlux, gasTemperature, resistance, inlet);
    if (!loss) return std::nullopt;
    return inlet - *loss;
}

DarcyWeisbachFigures DarcyWeisbachLine(double flow, double length, double bore, double roughness,
                                       double inletPressure, const LineConditions& conditions) {
    DarcyWeisbachFigures figures;
    const double temperature = conditions.Temperature + kCelsiusZero;
    const double gasTemperature = kGasConstantOfAir * temperature;
    const double inlet = inletPressure * kPascalPerBar + AtmosphericPressure(conditions.Altitude);
    const double diameter = bore * kMetresPerMillimetre;
    const double area = std::numbers::pi * diameter * diameter / 4.0;
    const double massFlux = MassFlowOfFreeAir(flow) / area;
    const double speedOfSound = std::sqrt(kHeatCapacityRatioOfAir * gasTemperature);
    figures.InletVelocity = massFlux * gasTemperature / inlet;
    if (massFlux == 0.0) {
        figures.Solved = true;
        return figures;
    }
    figures.Reynolds = massFlux * diameter / AirViscosity(temperature);
    figures.FrictionFactor = FrictionFactor(figures.Reynolds, roughness / bore);
    const std::optional<double> loss =
        IsothermalLoss(massFlux, gasTemperature, figures.FrictionFactor * length / diameter, inlet);
    if (!loss) {
        figures.Chokes = true;
        return figures;
    }
    figures.Loss = *loss / kPascalPerBar;
    figures.OutletMach = massFlux * gasTemperature / (inlet - *loss) / speedOfSound;
    const double inletMach = figures.InletVelocity / speedOfSound;
    figures.Solved = inletMach <= kHighestMachNumber && figures.OutletMach <= kHighestMachNumber;
    return figures;
}

}  // namespace tesmiran

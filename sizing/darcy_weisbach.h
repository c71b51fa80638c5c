#pragma once

// The loss of compressed air in a line by Darcy–Weisbach, for isothermal compressible flow: the other
// method a project may size with beside the relation of sizing/loss_relation.h. Everything is in double and
// SI inside; the edges take what the sizing holds (m³/min of free air, bar gauge, m, mm).
//
// - Free air delivery is taken at the reference state of ISO 1217 (1 bar absolute, 20 °C): the mass flow is
//   ṁ = ρ_ref · Q / 60, with ρ = p / (R T) and R = 287.05 J/(kg·K).
// - The line's absolute pressure is the gauge pressure plus the site's atmospheric pressure, from its altitude
//   by the standard atmosphere, p_atm = 101325 · (1 − 2.25577·10⁻⁵ · h)^5.25588 Pa; the air is at the line's
//   temperature, its viscosity by Sutherland, μ = 1.458·10⁻⁶ · T^1.5 / (T + 110.4) Pa·s.
// - The friction factor (Darcy's) is 64/Re below Re 2000, Colebrook–White's above 4000, and between them
//   linear in Re from the one to the other.
// - Along the line p₁² − p₂² = (ṁ/A)² · R·T · (f·L/D + 2·ln(p₁/p₂)), solved for p₂. Its right side grows
//   without end as p₂ falls towards the pressure at which the air would reach the speed of sound √(RT) (the
//   flow chokes), so there is an outlet pressure only where the left side reaches it before that; below, the
//   loss would take all the pressure.
//
// Worked example: 10 m³/min of free air through 100 m of 68.8 mm bore (ε 0.045 mm) at 7 bar gauge, sea level,
// 20 °C: ṁ 0.19806 kg/s, Re 2.02 · 10⁵, f 0.01955, loss 0.04248 bar, 5.59 m/s at the inlet, Mach 0.0164 at
// the outlet (the relation gives 0.0539 bar).

#include <optional>

namespace tesmiran {

inline constexpr double kGasConstantOfAir = 287.05;         // J/(kg·K)
inline constexpr double kReferencePressure = 100000.0;      // Pa, ISO 1217
inline constexpr double kCelsiusZero = 273.15;              // K
inline constexpr double kReferenceTemperature = 293.15;     // K, 20 °C, ISO 1217
inline constexpr double kHeatCapacityRatioOfAir = 1.4;
inline constexpr double kHighestMachNumber = 0.3;           // above it the air is no longer a steady line flow
inline constexpr double kLaminarBelowReynolds = 2000.0;
inline constexpr double kTurbulentAboveReynolds = 4000.0;

// Where and how the air runs: the site and the line, as a project sets them.
struct LineConditions {
    double Altitude = 0.0;      // m above sea level
    double Temperature = 20.0;  // °C, of the air in the line
};

// Pa, by the standard atmosphere.   AtmosphericPressure(0) -> 101325   AtmosphericPressure(1000) -> 89874.6
double AtmosphericPressure(double altitude);

// Pa·s, by Sutherland, at `temperature` K.   AirViscosity(293.15) -> 1.8134e-5
double AirViscosity(double temperature);

// kg/s of air for `flow` m³/min of free air at the reference state.   10 -> 0.19806
double MassFlowOfFreeAir(double flow);

// Colebrook–White's Darcy friction factor at `reynolds` and relative roughness ε/D, solved to the last bit
// the iteration reaches.   Re 1e5, ε/D 1e-4 -> 0.018513866077471
double ColebrookFrictionFactor(double reynolds, double relativeRoughness);

// Darcy's friction factor at any Re above 0: laminar, transition, or Colebrook–White.
//   Re 1000 -> 0.064   Re 3000, ε/D 1e-4 -> the mean of 0.032 and Colebrook's at 4000
double FrictionFactor(double reynolds, double relativeRoughness);

// Pa: the loss p₁ − p₂ of isothermal flow of mass flux `massFlux` (kg/(m²·s)) at R·T `gasTemperature` (J/kg)
// with f·L/D `resistance`, from the inlet's absolute pressure `inlet` (Pa); nullopt where there is no outlet
// pressure (the flow would choke). Solved in the loss itself by bisection to the last bit, so that a loss of
// a hundredth of a pascal keeps its digits as well as one of a bar.
//   G 740.95, RT 88495.6, fL/D 3.7, p₁ 1e6 -> 1e5
std::optional<double> IsothermalLoss(double massFlux, double gasTemperature, double resistance, double inlet);

// Pa: the outlet pressure of the same flow, the inlet less IsothermalLoss; nullopt where there is none.
//   G 740.95, RT 88495.6, fL/D 3.7, p₁ 1e6 -> 9e5
std::optional<double> IsothermalOutletPressure(double massFlux, double gasTemperature, double resistance,
                                               double inlet);

// What a line of air does by Darcy–Weisbach.
struct DarcyWeisbachFigures {
    bool Solved = false;         // an outlet pressure exists, and the air keeps below Mach 0.3 at both ends
    bool Chokes = false;         // there is no outlet pressure: the loss would take all the pressure
    double Loss = 0.0;           // bar, p₁ − p₂ (where an outlet pressure exists)
    double InletVelocity = 0.0;  // m/s, at the inlet's density
    double OutletMach = 0.0;     // at the outlet (0 where there is no outlet pressure)
    double Reynolds = 0.0;
    double FrictionFactor = 0.0;
};

// `flow` m³/min of free air through `length` m of `bore` mm with roughness `roughness` mm, entering at
// `inletPressure` bar gauge under `conditions`. A flow of 0 gives no loss and no velocity.
DarcyWeisbachFigures DarcyWeisbachLine(double flow, double length, double bore, double roughness,
                                       double inletPressure, const LineConditions& conditions);

}  // namespace tesmiran

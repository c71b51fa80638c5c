#pragma once

// What the standard size a sizing chose will do: the pressure loss in it, the outlet pressure and the
// speed of the air, with a warning when the air runs faster than is advisable.

#include <optional>

#include "sizing/pipe_sizing.h"

namespace tesmiran {

inline constexpr double kAtmosphericPressure = 1.01325;  // bar: gauge pressure + this = absolute pressure
inline constexpr double kRecommendedAirVelocity = 6.0;   // m/s, the usual upper limit for a compressed-air line

struct ChosenPipeCheck {
    const StandardPipeSize* Pipe;             // the chosen size (never null in a check)
    double PressureLoss;                      // bar, in the chosen pipe
    double OutletPressure;                    // bar, gauge
    double AirVelocity;                       // m/s, at line pressure
    bool VelocityTooHigh;                     // AirVelocity > kRecommendedAirVelocity
    const StandardPipeSize* SizeForVelocity;  // when too high: smallest size with v <= 6 m/s; nullptr if none
};

// The check of the size a sizing chose; std::nullopt when it chose none (size "0" or above the largest).
// The chosen size is ChosenStandardSize(InnerDiameter); its inner diameter dᵢ is its bound (mm). From the
// stored singles Q = FreeAirFlow (m³/min), L = PipeLength (m) and p = InletPressure (bar, gauge), in double:
//   PressureLoss   = 1.6e8 × (Q / 60)^1.85 × L / (dᵢ⁵ × p)    the sizing's relation, solved for the loss
//   OutletPressure = p − PressureLoss
//   AirVelocity    = (Q / 60) × p₀ / (p + p₀) / (π dᵢ² / 4)    dᵢ in m, p₀ = kAtmosphericPressure: the free
//                                                             air compressed to the absolute line pressure
// The loss is at most the permitted loss, since the chosen bore is at least the diameter that gives it; so
// the outlet is below the inlet by at most about 0.1 bar, and below 0 (gauge) for an inlet under that.
//   Q 10, L 100, p 7 -> 2 1/2" (dᵢ 68.8): loss 0.0539 bar, outlet 6.946 bar, 5.67 m/s, not too high
//   Q 10, L 5, p 7   -> 1 1/4" (dᵢ 35.9): loss 0.0697 bar, 20.8 m/s, too high: 2 1/2" for the velocity
//   Q 100, L 10, p 7 -> 4": 24.2 m/s, too high, and even 6" is too small: SizeForVelocity nullptr
//   Q 10, L 100, p 0 (size "0") and Q 100, L 1000, p 3 (above 6"): std::nullopt
// Throws RuntimeError (ErrorNumber::FloatingPoint, no input) only for a record that no sizing leaves,
// where a figure would not be finite.
std::optional<ChosenPipeCheck> CheckChosenPipe(const PipeSizing& sizing);

}  // namespace tesmiran

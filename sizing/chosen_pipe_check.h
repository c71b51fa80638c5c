#pragma once

// What a pipe will do in the line a sizing was made for: the pressure loss in it, the outlet pressure and
// the speed of the air, with a warning when the loss is above the permitted loss or the air runs faster
// than is advisable. The pipe is the standard size the sizing chose, another standard size, or any inner
// diameter (a pipe of another material or series, or a line that is already there).

#include <optional>

#include "sizing/pipe_sizing.h"

namespace tesmiran {

inline constexpr double kAtmosphericPressure = 1.01325;  // bar: gauge pressure + this = absolute pressure
inline constexpr double kRecommendedAirVelocity = 6.0;   // m/s, the usual upper limit for a compressed-air line

// Which pipe a check is of.
enum class CheckedPipeKind {
    ChosenSize,   // the standard size the sizing chose
    OtherSize,    // another standard size the user picked
    OwnDiameter,  // an inner diameter the user typed (any material or series)
};

struct ChosenPipeCheck {
    const StandardPipeSize* Pipe;             // the standard size checked; nullptr for any other inner diameter
    float InnerDiameter;                      // mm, dᵢ: the size's bound, or the inner diameter given
    double PressureLoss;                      // bar, in this pipe
    double OutletPressure;                    // bar, gauge
    double AirVelocity;                       // m/s, at line pressure
    bool LossTooHigh;                         // dᵢ < the sizing's InnerDiameter: the loss is above the permitted
    bool VelocityTooHigh;                     // AirVelocity > kRecommendedAirVelocity
    const StandardPipeSize* SizeForVelocity;  // when too high: smallest size with v <= 6 m/s; nullptr if none
};

// The check of a pipe of inner diameter dᵢ (mm) for the inputs of `sizing`, a record that a sizing left
// (its inputs and its InnerDiameter from one press). From the stored singles Q = FreeAirFlow (m³/min),
// L = PipeLength (m) and p = InletPressure (bar, gauge), in double:
//   PressureLoss   = 1.6e8 × (Q / 60)^1.85 × L / (dᵢ⁵ × p)    the sizing's relation, solved for the loss
//   OutletPressure = p − PressureLoss
//   AirVelocity    = (Q / 60) × p₀ / (p + p₀) / (π dᵢ² / 4)    dᵢ in m, p₀ = kAtmosphericPressure: the free
//                                                             air compressed to the absolute line pressure
// LossTooHigh compares the bore with the sizing's diameter, both singles, as the choice of the standard
// size does, so that the chosen size never shows as too narrow; otherwise it is PressureLoss above the
// permitted loss (a difference in the eighth digit of the loss, where the diameter was rounded to single,
// is decided the way the choice decided it).
//   Q 10, L 100, p 7 (d 60.79788) in 2" (dᵢ 53): loss 0.199 bar, too high; outlet 6.80 bar; 9.55 m/s, too
//   high: 2 1/2" for the velocity.  In dᵢ 80 mm: loss 0.0254 bar, 4.19 m/s.  With Q 0: loss 0, outlet p, 0 m/s
// std::nullopt when there are no figures: no pressure above 0 (the sizing's diameter is then 0), or a
// diameter that is not above 0 or not finite.
// Throws RuntimeError (ErrorNumber::FloatingPoint, no input) where a figure would not be finite, which needs
// a bore below about 10⁻³⁰ mm and a flow and a length near the end of the single range; for the bounds of
// the standard sizes the figures of a record that a sizing left are always finite.
std::optional<ChosenPipeCheck> CheckPipe(const PipeSizing& sizing, float innerDiameter);

// The same for a standard size, dᵢ its bound; Pipe is `size`.
std::optional<ChosenPipeCheck> CheckPipe(const PipeSizing& sizing, const StandardPipeSize& size);

// The pieces of the check, for whoever needs one figure in many bores (the sizing of a network,
// sizing/network_sizing.h): the same relations on the same stored singles, so the figures are CheckPipe's to
// the bit. They look at no pressure or bore first: call them with a pressure and a bore above 0.
// PressureLoss, bar. Throws InputError (Input::FreeAirFlow) for a negative flow, as the power operation does.
//   Q 10, L 100, p 7 in 68.8 mm -> 0.0539 bar
double LossInBore(const PipeSizing& sizing, float innerDiameter);
// AirVelocity, m/s. Never throws.   Q 10, p 7 in 68.8 mm -> 5.67 m/s
double VelocityInBore(const PipeSizing& sizing, float innerDiameter);
// The first standard size, from `from` on in the table's order, in which VelocityInBore is at most `limit`
// (m/s); nullptr when none is. The check's SizeForVelocity is this from the smallest size with the limit
// kRecommendedAirVelocity. The velocity only falls as the bore grows, so the size is also the first size
// from `from` on at which raising the size for the velocity stops.
//   Q 10, p 7, limit 6, from 1 1/4" -> 2 1/2" (DN 65)    limit 15, from 1 1/4" -> 2" (DN 50)
const StandardPipeSize* SmallestSizeForVelocity(const PipeSizing& sizing, double limit, const StandardPipeSize& from);

// The check of the size the sizing chose, ChosenStandardSize(InnerDiameter); std::nullopt when it chose
// none (size "0" or above the largest). Its loss is at most the permitted loss, since the chosen bore is at
// least the diameter that gives it, so LossTooHigh is false and the outlet is below the inlet by at most
// about 0.1 bar (below 0, gauge, for an inlet under that).
//   Q 10, L 100, p 7 -> 2 1/2" (dᵢ 68.8): loss 0.0539 bar, outlet 6.946 bar, 5.67 m/s, not too high
//   Q 10, L 5, p 7   -> 1 1/4" (dᵢ 35.9): loss 0.0697 bar, 20.8 m/s, too high: 2 1/2" for the velocity
//   Q 100, L 10, p 7 -> 4": 24.2 m/s, too high, and even 6" is too small: SizeForVelocity nullptr
//   Q 10, L 100, p 0 (size "0") and Q 100, L 1000, p 3 (above 6"): std::nullopt
// For a record that a sizing left it never throws.
std::optional<ChosenPipeCheck> CheckChosenPipe(const PipeSizing& sizing);

}  // namespace tesmiran

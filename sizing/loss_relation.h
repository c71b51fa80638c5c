#pragma once

// The constants of the pressure-loss relation of a compressed-air line,
//   Δp = 1.6 × 10⁸ × (Q / 60)^1.85 × L / (d⁵ × p)     Q m³/min, L m, d mm, p and Δp bar,
// which the sizing solves for the diameter and the check of a pipe for the loss. Each is held in the
// precision the sizing hands it over in, so that both evaluate the relation from the same values.

#include "runtime/power.h"

namespace tesmiran {

// m³/min to m³/s. A single: the sizing divides the stored flow by the single 60 (exactly 60 in double too).
inline constexpr float kSecondsPerMinute = 60.0f;

// The flow's exponent: the double nearest 1.85, as the power operation is handed it.
inline constexpr double kFlowExponent = 1.85;

// The factor 1.6 × 10⁸, in the two parts the sizing makes it from: 10 to the power kLossFactorPowerOfTen with
// the power operation, then times kLossFactorMantissa in double. The product is exactly 1.6e8 (10⁸ × the
// double nearest 1.6 rounds back to it).
inline constexpr double kLossFactorMantissa = 1.6;
inline constexpr double kLossFactorPowerOfTen = 8.0;

// The diameter's exponent, and its inverse, the fifth root the sizing takes for the diameter.
inline constexpr double kDiameterExponent = 5.0;
inline constexpr double kFifthRoot = 1.0 / kDiameterExponent;
static_assert(kFifthRoot == 0.2, "the root is the double nearest 0.2");

// 1.6 × 10⁸, made as the sizing makes it.
inline double LossFactor() { return Power(10.0, kLossFactorPowerOfTen) * kLossFactorMantissa; }

}  // namespace tesmiran

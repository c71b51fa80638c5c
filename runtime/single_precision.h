#pragma once

namespace tesmiran {

// Rounds a double to the nearest single-precision value, as storing into a float field does.
// A finite value that rounds beyond the single range becomes an infinity of its sign (IEEE overflow);
// unlike a plain cast, this is defined behaviour for every input. NaN stays NaN.
//   StoreSingle(0.1) -> 0.100000001f (0x3DCCCCCD)    StoreSingle(1e39) -> +inf
float StoreSingle(double value) noexcept;

}  // namespace tesmiran

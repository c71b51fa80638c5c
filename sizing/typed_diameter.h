#pragma once

#include <string_view>

namespace tesmiran {

// mm: the bores a pipe has. Below 1 mm no line carries compressed air, and a tenth of a micrometre (or a
// bore that stores as 0) would give figures of hundreds of digits; above 10 m no compressed-air line is
// laid.
inline constexpr float kLeastTypedDiameter = 1.0f;
inline constexpr float kMostTypedDiameter = 10000.0f;

// Reads the inner diameter (mm) typed for a pipe to check, as a press reads its inputs: ReadNumber's rules
// (both decimal separators, "1.000" refused as reading two ways, nothing guessed), stored as a single.
//   "62,5" -> 62.5f    " 80 " -> 80
// Throws InputError naming Input::InnerDiameter: the TypedNumberError of a text that is no number
// ("abc", "1.000", "1e400"); NumberProblem::TooLarge for a number beyond the single range ("1e39"), as for
// the inputs; ErrorKind::OutsideRange (ErrorNumber::InvalidArgument) for one outside kLeastTypedDiameter to
// kMostTypedDiameter ("0", "-5", "0,5", "1e-300", "20000").
float ReadTypedDiameter(std::string_view text);

}  // namespace tesmiran

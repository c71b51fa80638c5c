#pragma once

#include <string_view>

namespace tesmiran {

// Reads the inner diameter (mm) typed for a pipe to check, as a press reads its inputs: ReadNumber's rules
// (both decimal separators, "1.000" refused as reading two ways, nothing guessed), stored as a single.
//   "62,5" -> 62.5f    " 80 " -> 80
// Throws InputError naming Input::InnerDiameter: the TypedNumberError of a text that is no number
// ("abc", "1.000", "1e400"); NumberProblem::TooLarge for a number beyond the single range ("1e39");
// ErrorKind::NotAboveZero (ErrorNumber::InvalidArgument) for one that is not above 0 as a single ("0",
// "-5", "1e-50").
float ReadTypedDiameter(std::string_view text);

}  // namespace tesmiran

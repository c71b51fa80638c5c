#pragma once

#include <string>
#include <vector>

namespace tesmiran {

// The items of the pressure list, 3 to 16 bar in steps of 0.5, as the window shows them: made with the
// single-precision counted loop, each written with WriteSingle and `decimalSeparator`.
//   PressureListTexts(',') -> "3", "3,5", "4", …, "15,5", "16"   (27 items)
// Every item reads back (ReadNumber) as the single it was made from.
std::vector<std::string> PressureListTexts(char decimalSeparator);

}  // namespace tesmiran

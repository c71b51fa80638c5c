#pragma once

#include <string>

namespace tesmiran {

// Writes a single as text (the number-to-text conversion): the shortest text that ReadNumber reads back
// as the same single, with `decimalSeparator` in place of the point. Where the shortest would read two
// ways, a fourth decimal, a zero, marks the separator as the decimal one.
//   WriteSingle(3, ',') -> "3"    WriteSingle(3.5f, ',') -> "3,5"    WriteSingle(3.5f, '.') -> "3.5"
//   WriteSingle(1e10f, '.') -> "1e+10"    WriteSingle(1.125f, ',') -> "1,1250"
std::string WriteSingle(float value, char decimalSeparator);

}  // namespace tesmiran

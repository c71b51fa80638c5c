#pragma once

#include <string>

namespace tesmiran {

// Formats a single with the pattern "#0.0": at least one digit before the decimal separator and exactly
// one after it. The exact value of the single is rounded half away from zero; a value that rounds to zero
// shows no sign. A NaN or an infinity has no such form: that is an ErrorNumber::InvalidArgument error.
//   FormatOneDecimal(60.79788f, '.') -> "60.8"    FormatOneDecimal(0, ',') -> "0,0"
//   FormatOneDecimal(0.25f, '.') -> "0.3"         FormatOneDecimal(-0.04f, '.') -> "0.0"
std::string FormatOneDecimal(float value, char decimalSeparator);

}  // namespace tesmiran

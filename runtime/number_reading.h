#pragma once

#include <string_view>

namespace tesmiran {

// Reads a number the user typed (the text-to-number conversion), exactly, whatever the locale.
//
// Accepted, after blanks (spaces, tabs, line breaks) before and after are dropped: an optional sign, digits
// with at most one decimal separator, and an optional exponent ('e' or 'E', an optional sign, digits). The
// separator may be a comma or a point, whichever was typed, and may lead or trail:
//   "7" -> 7    " 7,5 " -> 7.5    "7.5" -> 7.5    ",5" -> 0.5    "5." -> 5    "-1,2e3" -> -1200    "1e-400" -> 0
// Anything else is an ErrorNumber::NotANumber error, never a guess at a leading number: the empty text,
// blanks alone ("Değer girilmemiş: …"), "12abc", "7,5,1", "1.000,5", "1 000", "inf", "nan", "0x10", "e5",
// "5e", "+", "." ("Bu bir sayı değil: …"). A value beyond the double range ("1e400") is an
// ErrorNumber::FloatingPoint (overflow) error ("Bu sayı çok büyük: …"); one that underflows is read as a
// zero of its sign. The result is the double nearest the decimal value.
double ReadNumber(std::string_view text);

}  // namespace tesmiran

#pragma once

#include <string>
#include <string_view>

#include "runtime/runtime_error.h"

namespace tesmiran {

// Why a text the user typed is not taken as a number.
enum class NumberProblem {
    NoValue,        // empty, or blanks alone
    NotANumber,     // anything else that is no number: letters, a sign alone, "7,5,1", "inf"
    TwoReadings,    // "1.000": a thousand to a reader in Turkey, one to a reader in England
    DigitGrouping,  // "2.000.000", "1.000,5", "1 000": digits in groups, which the reading does not take
    TooLarge,       // beyond the range of the number it is read or stored as
};

// The two values of a text that reads two ways, as plain decimal texts with a point and no grouping:
//   "1.000" -> {"1000", "1"}    "-12,500" -> {"-12500", "-12.5"}    "1.050" -> {"1050", "1.05"}
struct TwoReadings {
    std::string AsGrouped;  // the separator read as digit grouping
    std::string AsDecimal;  // the separator read as the decimal separator, trailing zeros dropped
};

// An error about a number as the user typed it (ErrorKind::TypedNumber): ErrorNumber::FloatingPoint for
// TooLarge, NotANumber for every other problem. It says why the text is no number and, for one that reads
// two ways, both readings; it names no input and holds no typed text.
class TypedNumberError : public RuntimeError {
public:
    explicit TypedNumberError(NumberProblem problem, TwoReadings readings = {});

    NumberProblem Problem() const noexcept { return problem_; }
    // The two values, for NumberProblem::TwoReadings; empty texts otherwise.
    const TwoReadings& Readings() const noexcept { return readings_; }

private:
    NumberProblem problem_;
    TwoReadings readings_;
};

// Reads a number the user typed (the text-to-number conversion), exactly, whatever the locale. The text
// is UTF-8.
//
// Accepted, after blanks before and after are dropped (any Unicode space: the ASCII blanks, tabs and line
// breaks, and the no-break, narrow no-break, figure and other spaces pasted from spreadsheets and web
// pages): an optional sign, digits with at most one decimal separator, and an optional exponent ('e' or
// 'E', an optional sign, digits). The separator may be a comma or a point, whichever was typed, and may
// lead or trail:
//   "7" -> 7    " 7,5 " -> 7.5    "7.5" -> 7.5    ",5" -> 0.5    "5." -> 5    "-1,2e3" -> -1200    "1e-400" -> 0
//   "0.125" -> 0.125    "1.0001" -> 1.0001    "1.000e0" -> 1 (an exponent marks a decimal)
// Refused, never guessed at, as a TypedNumberError:
//   - one separator followed by exactly three digits, with one to three digits before it that do not start
//     with 0, and no exponent ("1.000", "-12,500"): a reader in Turkey takes it for a thousand, one in an
//     English-speaking country for one, and the other way round with a comma; NumberProblem::TwoReadings
//     with both values;
//   - digits in groups of three after the first ("2.000.000", "1.000,5", "1,000.5", "1 000" with a blank of
//     any kind between the groups): NumberProblem::DigitGrouping;
//   - the empty text or blanks alone: NoValue; anything else ("12abc", "7,5,1", "inf", "nan", "0x10", "e5",
//     "5e", "+", "."): NotANumber;
//   - a value beyond the double range ("1e400"): TooLarge, an ErrorNumber::FloatingPoint error.
// A value that underflows is read as a zero of its sign. The result is the double nearest the decimal value.
double ReadNumber(std::string_view text);

// Whether ReadNumber refuses `text`, without blanks around it, for reading two ways ("1.000", "-2,500").
bool ReadsTwoWays(std::string_view text);

}  // namespace tesmiran

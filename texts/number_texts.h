#pragma once

#include <QString>

class QLocale;

namespace tesmiran {

// The decimal separator to show numbers with: the locale's when it is a comma or a point, which the
// reading of numbers accepts back, and a point otherwise.
//   Turkish -> ','    C, English -> '.'
char DisplayDecimalSeparator(const QLocale& locale);

// A diameter as the window shows it: "#0.0" with the separator of `locale`, the default locale's unless
// given.   60.79788f -> "60,8" (Turkish), "60.8" (English)
QString DiameterText(float diameter);
QString DiameterText(float diameter, const QLocale& locale);

// A figure with a fixed number of decimals, rounded from its exact value, with the separator of `locale`,
// the default locale's unless given: FixedDecimalsText(0.05392, 3) -> "0,054" (Turkish), "0.054" (English).
QString FixedDecimalsText(double value, int decimals);
QString FixedDecimalsText(double value, int decimals, const QLocale& locale);

// What a figure's warning says of it against its limit (6 m/s, 0.1 bar).
enum class Verdict {
    WithinLimit,  // no warning: at or below the limit
    AboveLimit,   // the warning: above it
};

// A figure next to a limit, with at least `decimals` decimals and as many more as it takes for the text,
// read as the user reads it, to stand on the side of the limit its verdict says: above the limit with a
// warning; below it without one, where the figure is below it, so that a text equal to the limit stands
// only for a figure at it (or for one that rounding of the stored values leaves a hair above it, and no
// warning). The separator of `locale`, the default locale's unless given.
//   6.0412, 1, 6, AboveLimit  -> "6,04"     5.98, 1, 6, WithinLimit -> "5,98"    5.7, 1, 6 -> "5,7"
//   0.10003, 3, 0.1, AboveLimit -> "0,10003"  0.1000000015, 3, 0.1, WithinLimit -> "0,100"
QString FigureAgainstLimit(double value, int decimals, double limit, Verdict verdict);
QString FigureAgainstLimit(double value, int decimals, double limit, Verdict verdict, const QLocale& locale);

}  // namespace tesmiran

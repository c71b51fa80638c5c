#pragma once

#include <QString>

class QLocale;

namespace tesmiran {

// The decimal separator to show numbers with: the locale's when it is a comma or a point, which the
// reading of numbers accepts back, and a point otherwise.
//   Turkish -> ','    C, English -> '.'
char DisplayDecimalSeparator(const QLocale& locale);

// A diameter as the window shows it: "#0.0" with the default locale's separator.
//   60.79788f -> "60,8" (Turkish), "60.8" (English)
QString DiameterText(float diameter);

// A figure with a fixed number of decimals, rounded from its exact value, with the default locale's
// separator: FixedDecimalsText(0.05392, 3) -> "0,054" (Turkish), "0.054" (English).
QString FixedDecimalsText(double value, int decimals);

}  // namespace tesmiran

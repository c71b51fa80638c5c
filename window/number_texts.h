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

}  // namespace tesmiran

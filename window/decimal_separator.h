#pragma once

class QLocale;

namespace tesmiran {

// The decimal separator to show numbers with: the locale's when it is a comma or a point, which the
// reading of numbers accepts back, and a point otherwise.
//   Turkish -> ','    C, English -> '.'
char DisplayDecimalSeparator(const QLocale& locale);

}  // namespace tesmiran

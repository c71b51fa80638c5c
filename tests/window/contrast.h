#pragma once

// The contrast of two colours, as the accessibility guidelines define it, for the tests of the palettes.

#include <QColor>
#include <algorithm>
#include <cmath>

namespace tesmiran {

// Relative luminance and contrast ratio of two colours, as the accessibility guidelines define them.
inline double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

inline double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tesmiran

#include "window/text_colours.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace tesmiran {
namespace {

const QColor kDesignedDarkGrey(0x40, 0x40, 0x40);

// Whether the window is darker than its text: a dark theme.
bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < palette.color(QPalette::WindowText).lightnessF();
}

constexpr double kLeastContrast = 4.5;

// Relative luminance and contrast ratio, as the accessibility guidelines define them.
double Luminance(const QColor& colour) {
    const auto channel = [](float c) {
        return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `from` moved towards `to` by the share `t` (0 to 1), channel by channel.
QColor Towards(const QColor& from, const QColor& to, float t) {
    const auto mix = [t](float a, float b) { return a + t * (b - a); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

}  // namespace

QColor NoteColour(const QPalette& palette) {
    if (!IsDark(palette)) return kDesignedDarkGrey;
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    return Towards(text, window, kDesignedDarkGrey.redF());  // 0x40 of 0xFF of the way
}

QColor OutOfDateColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor placeholder = palette.color(QPalette::PlaceholderText);
    const QColor shown =
        Towards(window, placeholder, placeholder.alphaF());  // as it is drawn over the window
    for (int step = 0; step <= 20; ++step) {
        const QColor candidate = Towards(shown, text, step / 20.0f);
        if (Contrast(candidate, window) >= kLeastContrast) return candidate;
    }
    return text;
}

QColor WarningColour(const QPalette& palette) {
    constexpr float kOrangeHue = 30.0f / 360.0f;
    return QColor::fromHslF(kOrangeHue, 1.0f, IsDark(palette) ? 0.70f : 0.30f);
}

}  // namespace tesmiran

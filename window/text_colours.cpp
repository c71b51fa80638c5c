#include "window/text_colours.h"

#include <QPalette>

namespace tesmiran {
namespace {

const QColor kDesignedDarkGrey(0x40, 0x40, 0x40);

// Whether the window is darker than its text: a dark theme.
bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < palette.color(QPalette::WindowText).lightnessF();
}

}  // namespace

QColor NoteColour(const QPalette& palette) {
    if (!IsDark(palette)) return kDesignedDarkGrey;
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const float share = kDesignedDarkGrey.redF();  // 0x40 of 0xFF
    const auto towardsWindow = [share](float from, float to) { return from + share * (to - from); };
    return QColor::fromRgbF(towardsWindow(text.redF(), window.redF()), towardsWindow(text.greenF(), window.greenF()),
                            towardsWindow(text.blueF(), window.blueF()));
}

QColor WarningColour(const QPalette& palette) {
    constexpr float kOrangeHue = 30.0f / 360.0f;
    return QColor::fromHslF(kOrangeHue, 1.0f, IsDark(palette) ? 0.70f : 0.30f);
}

}  // namespace tesmiran

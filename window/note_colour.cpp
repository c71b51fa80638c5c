/*
 * Derives the colour of notes from the palette: a fixed dark grey when the window is at least as
 * light as its text, otherwise the text colour moved towards the window's.
 */
#include "window/note_colour.h"

#include <QPalette>

namespace tesmiran {
namespace {

const QColor kDesignedDarkGrey(0x40, 0x40, 0x40);

}  // namespace

QColor NoteColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (window.lightnessF() >= text.lightnessF()) return kDesignedDarkGrey;
    // 64/255 is about 0.25, so white text (1.0) on a black window (0.0) gives 1.0 + 0.25 * (0.0 -
    // 1.0) = 0.75 per channel.
    const float share = kDesignedDarkGrey.redF();  // 0x40 of 0xFF
    const auto towardsWindow = [share](float from, float to) { return from + share * (to - from); };
    return QColor::fromRgbF(towardsWindow(text.redF(), window.redF()), towardsWindow(text.greenF(), window.greenF()),
                            towardsWindow(text.blueF(), window.blueF()));
}

}  // namespace tesmiran

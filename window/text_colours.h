#pragma once

#include <QColor>

class QPalette;

namespace tesmiran {

// The colours of texts that the palette has no role for, derived from the palette so that a dark desktop
// theme stays as readable as a light one.

// The note on the permitted loss ("Basınç Kaybı <= 0.1 bar"): the designed dark grey (0x404040) on a light
// window; on a dark window the matching light grey, as far from the window's text towards its background
// as the dark grey is from black towards white, so that it stays a quieter text that is still readable
// (7.6:1 on a dark Fusion window, 9:1 for the dark grey on a light one).
QColor NoteColour(const QPalette& palette);

// Results that no longer match the inputs: the palette's placeholder text colour (as it shows over the
// window), moved towards the window's text as far as it takes to stand out from the window by 4.5:1, the
// least contrast for body text, where the palette's own is paler.
QColor OutOfDateColour(const QPalette& palette);

// A warning: orange, as dark as it must be on a light window (6:1 on Fusion's) and as light on a dark
// one (7:1 on a dark Fusion window).
QColor WarningColour(const QPalette& palette);

}  // namespace tesmiran

#pragma once

// A window that opens within the screen's available area (the desktop less its panels), its frame too:
// sized `wanted` where there is room, smaller where there is not, and moved in where its frame would run
// off an edge. The frame is known once the window system has framed the window, so the window is sized
// at once without it and checked again after it is first shown.
//   wanted 1400 × 600 on a screen of 1280 × 800 -> a frame of at most 1280 × 800, all on the screen

#include <QSize>

class QWidget;

namespace tesmiran {

void OpenWithinScreen(QWidget& window, QSize wanted);

}  // namespace tesmiran

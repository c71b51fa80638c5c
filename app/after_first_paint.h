#pragma once

#include <functional>

class QWidget;

namespace tesmiran {

// Runs `work` once, after `window` has first been drawn: for what start-up can leave until the window is on
// screen, so that the window appears sooner.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace tesmiran

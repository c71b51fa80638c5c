#pragma once

#include <QIcon>

namespace tesmiran {

// The window's icon, our own artwork, in the sizes a window shows, up to 64 pixels (the list is in
// app/CMakeLists.txt), each drawn from the SVG source rather than scaled from another size.
QIcon ApplicationIcon();

}  // namespace tesmiran

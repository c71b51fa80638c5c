#pragma once

#include <QIcon>

namespace tesmiran {

// The program's icon, our own artwork, at every size a desktop asks for: 16, 24, 32, 48, 64, 128 and
// 256 pixels, each drawn from the SVG source rather than scaled from another size.
QIcon ApplicationIcon();

}  // namespace tesmiran

#include "app/application_icon.h"

#include <QString>

namespace tesmiran {

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {TESMIRAN_WINDOW_ICON_SIZES}) {
        icon.addFile(QStringLiteral(":/icons/tesmiran-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace tesmiran

#include "app/application_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace tesmiran {

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {TESMIRAN_WINDOW_ICON_SIZES}) {
        // Read as the PNGs they are: a reader that has to find out the format first asks the gif, ico and
        // jpeg plugins before the PNG one, at every start.
        QImageReader reader(QStringLiteral(":/icons/tesmiran-%1.png").arg(size), "png");
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace tesmiran

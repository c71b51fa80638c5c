#include "project/start_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tesmiran {

QString FirstExistingFolder(const QStringList& candidates) {
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir()) return QDir::cleanPath(folder);
    }
    return QDir::homePath();
}

QString DocumentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

}  // namespace tesmiran

#include "project/file_stamp.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

namespace tesmiran {

FileStamp StampOf(const QString& path) {
    QFileInfo file(path);
    file.setCaching(false);
    if (!file.exists()) return {};
    return {true, file.size(), file.lastModified().toMSecsSinceEpoch()};
}

QString StampText(const FileStamp& stamp) {
    return stamp.Exists ? QStringLiteral("%1 %2").arg(stamp.Size).arg(stamp.ModifiedMs) : QString();
}

FileStamp StampFromText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2) return {};
    bool sized = false;
    bool timed = false;
    const FileStamp stamp{true, parts[0].toLongLong(&sized), parts[1].toLongLong(&timed)};
    return sized && timed ? stamp : FileStamp{};
}

}  // namespace tesmiran

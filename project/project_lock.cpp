#include "project/project_lock.h"

#include <QDir>
#include <QFileInfo>

namespace tesmiran {

QString ProjectLockPath(const QString& projectPath) {
    const QFileInfo given(projectPath);
    const QString canonical = given.canonicalFilePath();  // empty for a file not there yet
    const QFileInfo file(canonical.isEmpty() ? given.absoluteFilePath() : canonical);
    return file.dir().filePath(QStringLiteral(".~%1#").arg(file.fileName()));
}

}  // namespace tesmiran

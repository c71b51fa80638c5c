#include "project/whole_file.h"

#include <QSaveFile>

namespace tesmiran {

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system here and says how much it wrote: Qt 6.4's QSaveFile
    // loses a failure of the write that empties its buffer when it closes, and commits the part written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    for (qsizetype written = 0; written < bytes.size();) {
        // A full disk takes what fits and then refuses the rest, with the reason.
        const qint64 taken = file.write(bytes.constData() + written, bytes.size() - written);
        if (taken <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        written += taken;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace tesmiran

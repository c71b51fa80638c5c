#include "project/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "texts/project_file_texts.h"

namespace tesmiran {
namespace {

// The most bytes a file's name may have on the file systems a project is kept on (ext4, XFS, Btrfs, APFS;
// NTFS counts 255 UTF-16 units), and what QSaveFile adds to it for the temporary file: ".XXXXXX".
constexpr int kMostNameBytes = 255;
constexpr int kTemporaryNameSuffix = 7;

// Whether `path` is written in place rather than replaced (WriteWholeFile).
bool IsWrittenInPlace(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return true;
#ifdef Q_OS_UNIX
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    for (const QString& streams : {QStringLiteral("/dev/stdout"), QStringLiteral("/dev/stderr"), QStringLiteral("/dev/fd/"),
                                   QStringLiteral("/proc/self/fd/")}) {
        if (absolute == streams || (streams.endsWith(QLatin1Char('/')) && absolute.startsWith(streams))) return true;
    }
#endif
    return false;
}

// Every byte of `bytes` written to `file`, open; false when the system refused some (a full disk takes what
// fits and then refuses the rest, with the reason).
bool WriteAll(QFileDevice& file, const QByteArray& bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 taken = file.write(bytes.constData() + written, bytes.size() - written);
        if (taken <= 0) return false;
        written += taken;
    }
    return true;
}

std::optional<QString> WriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Appended, not truncated: a device or a pipe has nothing to truncate, and a stream the shell opened on a
    // file (> or >>) is written where the shell would write it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return file.errorString();
    if (!WriteAll(file, bytes)) return file.errorString();
    file.close();
    return std::nullopt;
}

// The system's reason for a failure of QSaveFile, or ours where the name leaves the temporary file no room
// (the system's is then "Unknown error").
QString WhySaveFileFailed(const QSaveFile& file, const QString& path) {
    const int most = kMostNameBytes - kTemporaryNameSuffix;
    const QString name = QFileInfo(path).fileName();
#ifdef Q_OS_WIN
    const qsizetype length = name.size();
#else
    const qsizetype length = QFile::encodeName(name).size();
#endif
    if (length > most && length <= kMostNameBytes) return NameTooLongToWriteOver(most);
    return file.errorString();
}

}  // namespace

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (IsWrittenInPlace(path)) return WriteInPlace(path, bytes);
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system here and says how much it wrote: Qt 6.4's QSaveFile
    // loses a failure of the write that empties its buffer when it closes, and commits the part written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WhySaveFileFailed(file, path);
    if (!WriteAll(file, bytes)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) return WhySaveFileFailed(file, path);
    return std::nullopt;
}

}  // namespace tesmiran

#pragma once

// What the Qt tests write to files and read back, and a disk that is full.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstring>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/resource.h>
#endif

namespace tesmiran {

// The bytes of the file at `path`, none where it cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Whether `message` is `before`, the system's words for the error number `error`, then `after`. Windows has
// words of its own for what the C library numbers: there any words will do.
//   SaysWhy("Proje dosyası açılamadı: /a.tesmiran\nNo such file or directory", "Proje…\n", ENOENT) -> true
inline bool SaysWhy(const QString& message, const QString& before, int error, const QString& after = {}) {
#ifdef Q_OS_WIN
    static_cast<void>(error);
    return message.startsWith(before) && message.endsWith(after) &&
           !message.mid(before.size(), message.size() - before.size() - after.size()).trimmed().isEmpty();
#else
    return message == before + QString::fromLocal8Bit(std::strerror(error)) + after;
#endif
}

#ifdef Q_OS_UNIX
// While it lives, a write that would make a file larger than `bytes` fails as on a full disk, for root too:
// with EFBIG instead of ENOSPC, and SIGXFSZ ignored, so that the signal does not end the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit small = before_;
        small.rlim_cur = bytes;
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, SIG_DFL);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};
#endif

}  // namespace tesmiran

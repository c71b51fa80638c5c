#include "project/held_lock.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tesmiran {

HeldLock::HeldLock(QString path) : path_(std::move(path)) {}

HeldLock::~HeldLock() { Release(); }

#ifdef Q_OS_WIN

HeldLock::Taking HeldLock::Take() {
    if (IsHeld()) return Taking::Taken;
    // No sharing: while this handle is open no one else opens the file, and the system closes it when the
    // program ends, however it ends, and then deletes the file.
    const std::wstring name = QDir::toNativeSeparators(path_).toStdWString();
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? Taking::HeldElsewhere
                                                                                 : Taking::Unavailable;
    }
    handle_ = handle;
    return Taking::Taken;
}

void HeldLock::Release() {
    if (!IsHeld()) return;
    CloseHandle(static_cast<HANDLE>(handle_));  // and the file goes with its last handle
    handle_ = nullptr;
}

bool HeldLock::IsHeld() const noexcept { return handle_ != nullptr; }

#else

namespace {

// Whether `descriptor` is the file that `name` names now, not one that its owner removed after it was opened.
bool IsTheNamedFile(int descriptor, const QByteArray& name) {
    struct stat opened{};
    struct stat named{};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

HeldLock::Taking HeldLock::Take() {
    if (IsHeld()) return Taking::Taken;
    const QByteArray name = QFile::encodeName(path_);
    // Twice at most: once more where the owner before removed the file between the opening and the lock.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read only, so that another user's program can take a lock that this user's left, in a shared
        // folder; never through a link, which would make the file somewhere else.
        const int descriptor = ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (descriptor < 0) return Taking::Unavailable;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(descriptor);
            return error == EWOULDBLOCK ? Taking::HeldElsewhere : Taking::Unavailable;
        }
        if (IsTheNamedFile(descriptor, name)) {
            descriptor_ = descriptor;
            return Taking::Taken;
        }
        ::close(descriptor);
    }
    return Taking::Unavailable;
}

void HeldLock::Release() {
    if (!IsHeld()) return;
    // Removed while held, so that no one takes the file that is going; only if it is still this lock's.
    const QByteArray name = QFile::encodeName(path_);
    if (IsTheNamedFile(descriptor_, name)) ::unlink(name.constData());
    ::close(descriptor_);
    descriptor_ = -1;
}

bool HeldLock::IsHeld() const noexcept { return descriptor_ >= 0; }

#endif

}  // namespace tesmiran

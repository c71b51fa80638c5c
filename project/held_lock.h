#pragma once

// A lock that the operating system holds for as long as its file is open: on Linux an flock on the file, on
// Windows a handle that shares it with no one. The system lets it go when its owner ends, however it ends,
// so a lock is stale exactly when it can be taken: no process number is kept or compared (Wine hands a new
// process the number of a dead one). Two locks of one process on one file exclude each other as two
// processes' do, so two windows of one program are told apart too.
//
//   HeldLock lock(folder + "/.~Fabrika.tesmiran#");
//   lock.Take()  -> Taken          (the file made or taken over; held until Release or the end)
//   other.Take() -> HeldElsewhere  (another HeldLock, in this process or another, holds it)

#include <QString>

namespace tesmiran {

class HeldLock {
public:
    enum class Taking {
        Taken,          // held by this lock now
        HeldElsewhere,  // another owner holds it
        Unavailable,    // no lock can be had there: a folder without write rights, a name too long…
    };

    explicit HeldLock(QString path);
    // Releases it, as Release does.
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    // Takes the lock at its path, making the file where there is none (empty; readable by all, so that
    // another user's program takes over a lock left in a shared folder). Taken at once when this lock holds
    // it already. Never through a link at the path, which would make a file somewhere else.
    Taking Take();
    // Removes the lock's file and gives the lock up; nothing where it is not held.
    void Release();

    bool IsHeld() const noexcept;
    const QString& Path() const noexcept { return path_; }

private:
    QString path_;
#ifdef Q_OS_WIN
    void* handle_ = nullptr;
#else
    int descriptor_ = -1;
#endif
};

}  // namespace tesmiran

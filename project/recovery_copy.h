#pragma once

// The recovery copy of a project with unsaved changes: the project window writes it every minute while it
// has changes, into the program's data folder, and removes it on a clean save or close, so that after a
// crash the next start can offer it. One copy for each project window, under a random name, held by a lock
// that the system keeps while its owner runs (project/held_lock.h): two windows or instances of the program
// never write over each other's copies, and a copy is offered exactly when its lock can be taken, that is
// once its owner is gone. No process number is kept: Wine hands a new process the number of a dead one.
//
// A copy is the project's file (ProjectJson, read back with ReadProjectFile) beside a file of two lines:
// the path of the project's own file (empty for a project never saved) and the stamp that file had when the
// window last read or wrote it (project/file_stamp.h), so that a recovered project is not saved over a file
// that changed since without a question:
//   recovery-9f2c01ab5e77d310.tesmiran, recovery-9f2c01ab5e77d310.path, recovery-9f2c01ab5e77d310.lock
// Each is written wholly or not at all (WriteWholeFile): a copy that cannot be written (a full disk) leaves
// the last one as it was. The folder and the copies are readable by the user alone (0700, 0600).

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "project/file_stamp.h"
#include "sizing/network.h"

namespace tesmiran {

class HeldLock;

// The program's data folder (QStandardPaths::AppDataLocation) and in it "recovery".
QString RecoveryFolder();

class RecoveryCopy {
public:
    explicit RecoveryCopy(QString folder = RecoveryFolder());
    // Gives up the lock and leaves the copy: a copy still there when its owner ends, cleanly or not, holds
    // changes that were not saved, and the next start offers it.
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Writes `project` as the copy, with `filePath`, the path of the project's own file (empty for one never
    // saved), and that file's stamp. Takes the lock first. nullopt when written; else why not, in the
    // system's words where it has them ("No space left on device", "File too large"), and the last copy,
    // if any, stays as it was.
    std::optional<QString> Write(const Project& project, const QString& filePath, const FileStamp& fileStamp = {});
    // Removes the copy and gives up the lock.
    void Remove();

    QString Path() const;

private:
    QString folder_;
    QString base_;
    std::unique_ptr<HeldLock> lock_;
};

// A copy whose owner no longer runs, claimed by this process: its lock is held until it is removed or
// released, so that another instance does not offer it at the same time.
struct LeftRecoveryCopy {
    QString CopyPath;     // the copy itself, a project file: named in no message
    QString FilePath;     // the project's own file, empty for one never saved
    FileStamp Stamp;      // what that file was like when its window last read or wrote it
    QDateTime WrittenAt;
    std::shared_ptr<HeldLock> Lock;
};

// The copies in `folder` whose owners no longer run, the oldest first, each claimed.
std::vector<LeftRecoveryCopy> ClaimLeftRecoveryCopies(const QString& folder = RecoveryFolder());

// Removes a claimed copy with its files.
void RemoveLeftRecoveryCopy(LeftRecoveryCopy& copy);

}  // namespace tesmiran

#pragma once

// The recovery copy of a project with unsaved changes: the project window writes it every minute while it
// has changes, into the program's data folder, and removes it on a clean save or close, so that after a
// crash the next start can offer it. One copy for each project window of each process, named with the
// process's id and a random part and held by a lock file (QLockFile) while its owner runs: two instances of
// the program never write over each other's copies, and a copy is offered only once its owner is gone.
//
// A copy is the project's file (ProjectJson, read back with ReadProjectFile) beside a file with the path of
// the project's own file, empty for a project never saved:
//   recovery-4711-9f2c01ab.tesmiran, recovery-4711-9f2c01ab.path, recovery-4711-9f2c01ab.lock

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

#include "sizing/network.h"

class QLockFile;

namespace tesmiran {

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
    // saved), each file wholly or not at all. Takes the lock first. False when the copy could not be
    // written (no data folder, a full disk): the last copy, if any, stays.
    bool Write(const Project& project, const QString& filePath);
    // Removes the copy and gives up the lock.
    void Remove();

    QString Path() const;

private:
    QString folder_;
    QString base_;
    std::unique_ptr<QLockFile> lock_;
};

// A copy whose owner no longer runs, claimed by this process: its lock is held until it is removed or
// released, so that another instance does not offer it at the same time.
struct LeftRecoveryCopy {
    QString CopyPath;   // the copy itself, a project file
    QString FilePath;   // the project's own file, empty for one never saved
    QDateTime WrittenAt;
    std::shared_ptr<QLockFile> Lock;
};

// The copies in `folder` whose owners no longer run, the oldest first, each claimed.
std::vector<LeftRecoveryCopy> ClaimLeftRecoveryCopies(const QString& folder = RecoveryFolder());

// Removes a claimed copy with its files.
void RemoveLeftRecoveryCopy(LeftRecoveryCopy& copy);

}  // namespace tesmiran

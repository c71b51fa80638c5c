/*
 * Keeps a project's recovery copy on disk and finds the copies that earlier runs left behind. A
 * copy is up to three files with one base name: the project, the path it belongs to and a lock.
 * RecoveryCopy holds the lock from its first write until Remove or destruction, so a copy whose
 * lock can be taken has no running owner. ClaimLeftRecoveryCopies relies on this, and passes each
 * lock on with its entry.
 */
#include "project/recovery_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

#include "project/project_file.h"

namespace tesmiran {
namespace {

constexpr QLatin1StringView kPrefix("recovery-");
constexpr QLatin1StringView kCopySuffix(".tesmiran");
constexpr QLatin1StringView kPathSuffix(".path");
constexpr QLatin1StringView kLockSuffix(".lock");

std::unique_ptr<QLockFile> LockOf(const QString& base) {
    auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
    // Stale only when its owner is gone, however long the owner has had it.
    lock->setStaleLockTime(0);
    return lock;
}

// QSaveFile replaces the target only at commit, so a failed write leaves the previous copy intact.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

QString RecoveryFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"));
}

// Process 4210 drawing 0xabcd gets the base name "recovery-4210-0000abcd"; the random part keeps
// apart copies of one process, or of a process id used again.
RecoveryCopy::RecoveryCopy(QString folder)
    : folder_(std::move(folder)),
      base_(QDir(folder_).filePath(QStringLiteral("%1%2-%3")
                                       .arg(kPrefix)
                                       .arg(QCoreApplication::applicationPid())
                                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))),
      lock_(LockOf(base_)) {}

// Releases a held lock but deletes neither the copy nor its path file, so a later claim can find
// them.
RecoveryCopy::~RecoveryCopy() = default;

QString RecoveryCopy::Path() const { return base_ + kCopySuffix; }

bool RecoveryCopy::Write(const Project& project, const QString& filePath) {
    if (!QDir().mkpath(folder_)) return false;
    if (!lock_->isLocked() && !lock_->tryLock(0)) return false;
    // The project first: a copy without its path is a project never saved, one without its project nothing.
    return WriteWhole(Path(), ProjectJson(project)) && WriteWhole(base_ + kPathSuffix, filePath.toUtf8());
}

void RecoveryCopy::Remove() {
    QFile::remove(Path());
    QFile::remove(base_ + kPathSuffix);
    // Unlocked last, so that no other instance can claim the copy while its files are being
    // deleted.
    lock_->unlock();
}

std::vector<LeftRecoveryCopy> ClaimLeftRecoveryCopies(const QString& folder) {
    std::vector<LeftRecoveryCopy> left;
    const QDir dir(folder);
    for (const QFileInfo& copy : dir.entryInfoList({kPrefix + QLatin1Char('*') + kCopySuffix}, QDir::Files)) {
        const QString base = dir.filePath(copy.completeBaseName());
        std::shared_ptr<QLockFile> lock = LockOf(base);
        if (!lock->tryLock(0)) continue;  // its owner runs, or another instance has claimed it
        QFile path(base + kPathSuffix);
        // Without a readable path file the copy is still listed, with an empty path.
        const QString filePath = path.open(QIODevice::ReadOnly) ? QString::fromUtf8(path.readAll()) : QString();
        left.push_back({copy.filePath(), filePath, copy.lastModified(), std::move(lock)});
    }
    std::sort(left.begin(), left.end(),
              [](const LeftRecoveryCopy& a, const LeftRecoveryCopy& b) { return a.WrittenAt < b.WrittenAt; });
    return left;
}

void RemoveLeftRecoveryCopy(LeftRecoveryCopy& copy) {
    const QString base = copy.CopyPath.chopped(kCopySuffix.size());
    QFile::remove(copy.CopyPath);
    QFile::remove(base + kPathSuffix);
    if (copy.Lock) copy.Lock->unlock();
    copy.Lock.reset();
}

}  // namespace tesmiran

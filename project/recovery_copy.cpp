#include "project/recovery_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "project/held_lock.h"
#include "project/project_file.h"
#include "project/whole_file.h"
#include "texts/open_project_texts.h"

namespace tesmiran {
namespace {

constexpr QLatin1StringView kPrefix("recovery-");
constexpr QLatin1StringView kCopySuffix(".tesmiran");
constexpr QLatin1StringView kPathSuffix(".path");
constexpr QLatin1StringView kLockSuffix(".lock");

constexpr QFileDevice::Permissions kUserAlone = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The folder, made readable by the user alone, as the copies in it are: one that an older version made
// readable by all is closed too.
// (Closed once made, before any copy is in it: QDir::mkdir with rights would build an access list on Windows,
// where the data folder is the user's own already.)
std::optional<QString> MakePrivateFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) return RecoveryFolderNotMade(folder);
    QFile::setPermissions(folder, kUserAlone | QFileDevice::ExeOwner);
    return std::nullopt;
}

// As every other file is written, wholly or not at all, then for the user alone (a file written over keeps
// the rights it had).
std::optional<QString> WritePrivateFile(const QString& path, const QByteArray& bytes) {
    if (std::optional<QString> why = WriteWholeFile(path, bytes)) return why;
    QFile::setPermissions(path, kUserAlone);
    return std::nullopt;
}

}  // namespace

QString RecoveryFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"));
}

RecoveryCopy::RecoveryCopy(QString folder)
    : folder_(std::move(folder)),
      base_(QDir(folder_).filePath(kPrefix + QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                                                        QLatin1Char('0')))),
      lock_(std::make_unique<HeldLock>(base_ + kLockSuffix)) {}

// Releases a held lock but deletes neither the copy nor its path file, so a later claim can find
// them.
RecoveryCopy::~RecoveryCopy() = default;

QString RecoveryCopy::Path() const { return base_ + kCopySuffix; }

std::optional<QString> RecoveryCopy::Write(const Project& project, const QString& filePath, const FileStamp& fileStamp) {
    if (std::optional<QString> why = MakePrivateFolder(folder_)) return why;
    if (lock_->Take() != HeldLock::Taking::Taken) return RecoveryLockNotTaken();
    // The project first: a copy without its path is a project never saved, one without its project nothing.
    if (std::optional<QString> why = WritePrivateFile(Path(), ProjectJson(project))) return why;
    return WritePrivateFile(base_ + kPathSuffix, (filePath + QLatin1Char('\n') + StampText(fileStamp)).toUtf8());
}

void RecoveryCopy::Remove() {
    QFile::remove(Path());
    QFile::remove(base_ + kPathSuffix);
    lock_->Release();
}

std::vector<LeftRecoveryCopy> ClaimLeftRecoveryCopies(const QString& folder) {
    std::vector<LeftRecoveryCopy> left;
    const QDir dir(folder);
    for (const QFileInfo& copy : dir.entryInfoList({kPrefix + QLatin1Char('*') + kCopySuffix}, QDir::Files)) {
        const QString base = dir.filePath(copy.completeBaseName());
        auto lock = std::make_shared<HeldLock>(base + kLockSuffix);
        // Its owner runs, or another instance has claimed it.
        if (lock->Take() != HeldLock::Taking::Taken) continue;
        QFile path(base + kPathSuffix);
        const QStringList lines =
            path.open(QIODevice::ReadOnly) ? QString::fromUtf8(path.readAll()).split(QLatin1Char('\n')) : QStringList();
        left.push_back({copy.filePath(), lines.value(0), StampFromText(lines.value(1)), copy.lastModified(), std::move(lock)});
    }
    std::sort(left.begin(), left.end(),
              [](const LeftRecoveryCopy& a, const LeftRecoveryCopy& b) { return a.WrittenAt < b.WrittenAt; });
    return left;
}

void RemoveLeftRecoveryCopy(LeftRecoveryCopy& copy) {
    const QString base = copy.CopyPath.chopped(kCopySuffix.size());
    QFile::remove(copy.CopyPath);
    QFile::remove(base + kPathSuffix);
    if (copy.Lock) copy.Lock->Release();
    copy.Lock.reset();
}

}  // namespace tesmiran

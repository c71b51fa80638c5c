// The recovery copies of unsaved projects: a copy is offered only once its owner is gone (here a process
// that is killed, as a crash ends one), told by its lock and never by a process number, by one instance at
// a time; it reads back as the project it held, with the path and the stamp of the project's file; two
// owners never write over each other's copies; a copy that cannot be written (a full disk) leaves the last
// one whole; the copies are the user's alone.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "project/project_file.h"
#include "project/recovery_copy.h"
#include "tests/project/worked_example.h"
#include "tests/written_files.h"

namespace tesmiran {

class RecoveryCopyTest : public QObject {
    Q_OBJECT

private slots:
    void aCopyIsOfferedOnceItsOwnerIsGone();
    void aCopyIsToldByItsLockNotByAProcessNumber();
    void twoOwnersKeepCopiesOfTheirOwn();
    void aCopyRemovedLeavesNothing();
    void aCopyThatCannotBeWrittenKeepsTheLastOne();
    void theCopiesAreTheUsersAlone();
};

void RecoveryCopyTest::aCopyIsOfferedOnceItsOwnerIsGone() {
    QTemporaryDir folder;
    QProcess owner;
    owner.start(QStringLiteral(TESMIRAN_RECOVERY_COPY_HOLDER), {folder.path()});
    QVERIFY(owner.waitForReadyRead(30000));
    QCOMPARE(owner.readLine().trimmed(), QByteArray("ready"));
    // Its owner runs: no other instance offers it.
    QVERIFY(ClaimLeftRecoveryCopies(folder.path()).empty());
    owner.kill();
    QVERIFY(owner.waitForFinished(30000));

    std::vector<LeftRecoveryCopy> left = ClaimLeftRecoveryCopies(folder.path());
    QCOMPARE(left.size(), std::size_t{1});
    QCOMPARE(left.front().FilePath, QStringLiteral("/plant/Fabrika.tesmiran"));
    QCOMPARE(ReadProjectFile(left.front().CopyPath).Read.value(), WorkedExampleProject());
    // Claimed by one, it is not offered by another at the same time.
    QVERIFY(ClaimLeftRecoveryCopies(folder.path()).empty());
    // Left for later, it is there for the next start.
    left.clear();
    QCOMPARE(ClaimLeftRecoveryCopies(folder.path()).size(), std::size_t{1});
}

void RecoveryCopyTest::aCopyIsToldByItsLockNotByAProcessNumber() {
    // What a crashed owner leaves whose process number is this process's own (Wine hands a new process the
    // number of a dead one): its lock file, not held by anyone, says that number.
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("recovery-%1-0badc0de").arg(QCoreApplication::applicationPid()));
    QVERIFY(WriteBytes(base + QStringLiteral(".tesmiran"), ProjectJson(WorkedExampleProject())));
    QVERIFY(WriteBytes(base + QStringLiteral(".path"), "/plant/Fabrika.tesmiran"));
    QVERIFY(WriteBytes(base + QStringLiteral(".lock"), QByteArray::number(QCoreApplication::applicationPid()) + "\nTesmiran\n"));
    const std::vector<LeftRecoveryCopy> left = ClaimLeftRecoveryCopies(folder.path());
    QCOMPARE(left.size(), std::size_t{1});
    QCOMPARE(left.front().FilePath, QStringLiteral("/plant/Fabrika.tesmiran"));
    QVERIFY(!left.front().Stamp.Exists);  // a copy of an older version has no stamp
}

void RecoveryCopyTest::twoOwnersKeepCopiesOfTheirOwn() {
    QTemporaryDir folder;
    Project other = WorkedExampleProject();
    other.Networks[0].Name = "Öteki";
    RecoveryCopy first(folder.path());
    RecoveryCopy second(folder.path());
    QVERIFY(first.Path() != second.Path());
    QCOMPARE(first.Write(WorkedExampleProject(), QString()), std::nullopt);
    QCOMPARE(second.Write(other, QStringLiteral("/plant/Öteki.tesmiran")), std::nullopt);
    QCOMPARE(ReadProjectFile(first.Path()).Read.value(), WorkedExampleProject());
    QCOMPARE(ReadProjectFile(second.Path()).Read.value(), other);
    QVERIFY(ClaimLeftRecoveryCopies(folder.path()).empty());  // both owners run
}

void RecoveryCopyTest::aCopyRemovedLeavesNothing() {
    QTemporaryDir folder;
    const FileStamp stamp{true, 5210, 1798845551123};
    {
        RecoveryCopy copy(folder.path());
        QCOMPARE(copy.Write(WorkedExampleProject(), QString()), std::nullopt);
        copy.Remove();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(copy.Write(WorkedExampleProject(), QStringLiteral("/plant/Fabrika.tesmiran"), stamp), std::nullopt);
    }
    std::vector<LeftRecoveryCopy> left = ClaimLeftRecoveryCopies(folder.path());
    QCOMPARE(left.size(), std::size_t{1});
    QCOMPARE(left.front().FilePath, QStringLiteral("/plant/Fabrika.tesmiran"));
    QCOMPARE(left.front().Stamp, stamp);
    RemoveLeftRecoveryCopy(left.front());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void RecoveryCopyTest::aCopyThatCannotBeWrittenKeepsTheLastOne() {
#ifdef Q_OS_UNIX
    QTemporaryDir folder;
    Project larger = WorkedExampleProject();
    larger.Networks.push_back(larger.Networks[0]);
    const qsizetype fits = ProjectJson(WorkedExampleProject()).size();
    {
        // The first copy on a full disk: none at all, never an empty one that a start would offer.
        RecoveryCopy copy(folder.path());
        const FileSizeLimit fullDisk(512);
        QCOMPARE(copy.Write(WorkedExampleProject(), QString()), QString::fromLocal8Bit(std::strerror(EFBIG)));
    }
    QVERIFY(ClaimLeftRecoveryCopies(folder.path()).empty());
    RecoveryCopy copy(folder.path());
    QCOMPARE(copy.Write(WorkedExampleProject(), QString()), std::nullopt);
    {
        const FileSizeLimit fullDisk(static_cast<rlim_t>(fits + 16));
        QCOMPARE(copy.Write(larger, QString()), QString::fromLocal8Bit(std::strerror(EFBIG)));
    }
    QCOMPARE(ReadProjectFile(copy.Path()).Read.value(), WorkedExampleProject());
    // Room again: the next try writes it.
    QCOMPARE(copy.Write(larger, QString()), std::nullopt);
    QCOMPARE(ReadProjectFile(copy.Path()).Read.value(), larger);
#else
    QSKIP("the file size limit is a Unix one");
#endif
}

void RecoveryCopyTest::theCopiesAreTheUsersAlone() {
#ifdef Q_OS_UNIX
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("recovery"));
    // As an older version left it: readable by all.
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther));
    RecoveryCopy copy(folder);
    QCOMPARE(copy.Write(WorkedExampleProject(), QStringLiteral("/plant/Fabrika.tesmiran")), std::nullopt);
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                     QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
                     QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(folder).permissions() & all, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.tesmiran"), QStringLiteral("*.path")}, QDir::Files)) {
        QCOMPARE(QFileInfo(QDir(folder).filePath(name)).permissions() & all, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // A second write, over the first, keeps it so.
    QCOMPARE(copy.Write(WorkedExampleProject(), QString()), std::nullopt);
    QCOMPARE(QFileInfo(copy.Path()).permissions() & all, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#else
    QSKIP("the rights of the owner alone are Unix ones");
#endif
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::RecoveryCopyTest)
#include "recovery_copy_test.moc"

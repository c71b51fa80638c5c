// The recovery copies of unsaved projects: a copy is offered only once its owner is gone (here a process
// that is killed, as a crash ends one), by one instance at a time; it reads back as the project it held,
// with the path of the project's file; two owners never write over each other's copies.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "project/project_file.h"
#include "project/recovery_copy.h"
#include "tests/project/worked_example.h"

namespace tesmiran {

class RecoveryCopyTest : public QObject {
    Q_OBJECT

private slots:
    void aCopyIsOfferedOnceItsOwnerIsGone();
    void twoOwnersKeepCopiesOfTheirOwn();
    void aCopyRemovedLeavesNothing();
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

void RecoveryCopyTest::twoOwnersKeepCopiesOfTheirOwn() {
    QTemporaryDir folder;
    Project other = WorkedExampleProject();
    other.Networks[0].Name = "Öteki";
    RecoveryCopy first(folder.path());
    RecoveryCopy second(folder.path());
    QVERIFY(first.Path() != second.Path());
    QVERIFY(first.Write(WorkedExampleProject(), QString()));
    QVERIFY(second.Write(other, QStringLiteral("/plant/Öteki.tesmiran")));
    QCOMPARE(ReadProjectFile(first.Path()).Read.value(), WorkedExampleProject());
    QCOMPARE(ReadProjectFile(second.Path()).Read.value(), other);
    QVERIFY(ClaimLeftRecoveryCopies(folder.path()).empty());  // both owners run
}

void RecoveryCopyTest::aCopyRemovedLeavesNothing() {
    QTemporaryDir folder;
    {
        RecoveryCopy copy(folder.path());
        QVERIFY(copy.Write(WorkedExampleProject(), QString()));
        copy.Remove();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(copy.Write(WorkedExampleProject(), QString()));
    }
    std::vector<LeftRecoveryCopy> left = ClaimLeftRecoveryCopies(folder.path());
    QCOMPARE(left.size(), std::size_t{1});
    QCOMPARE(left.front().FilePath, QString());  // a project never saved
    RemoveLeftRecoveryCopy(left.front());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::RecoveryCopyTest)
#include "recovery_copy_test.moc"

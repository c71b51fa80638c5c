// The lock the system holds for its owner and the lock beside a project: one owner at a time (two locks of
// one process exclude each other as two processes' do), taken over once given up or left unheld, removed
// when given up; no lock through a link, nor in a folder without write rights. A killed owner's lock is
// taken over in recovery_copy_test.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "project/held_lock.h"
#include "project/project_lock.h"
#include "tests/written_files.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tesmiran {

class HeldLockTest : public QObject {
    Q_OBJECT

private slots:
    void oneOwnerAtATime();
    void aLockLeftUnheldIsTakenOver();
    void noLockWhereNoneCanBeHad_data();
    void noLockWhereNoneCanBeHad();
    void theLockBesideAProjectIsHiddenAndNoProject();
};

void HeldLockTest::oneOwnerAtATime() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral(".~Fabrika.tesmiran#"));
    HeldLock first(path);
    HeldLock second(path);
    QCOMPARE(first.Take(), HeldLock::Taking::Taken);
    QCOMPARE(first.Take(), HeldLock::Taking::Taken);  // its own, still
    QCOMPARE(second.Take(), HeldLock::Taking::HeldElsewhere);
    QVERIFY(!second.IsHeld());
    first.Release();
    QVERIFY(!QFile::exists(path));
    QCOMPARE(second.Take(), HeldLock::Taking::Taken);
    QCOMPARE(first.Take(), HeldLock::Taking::HeldElsewhere);
}

void HeldLockTest::aLockLeftUnheldIsTakenOver() {
    // As a crash on Linux leaves it: the file, which no one holds.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("recovery-1.lock"));
    QVERIFY(WriteBytes(path, "4711\n"));
    HeldLock lock(path);
    QCOMPARE(lock.Take(), HeldLock::Taking::Taken);
}

void HeldLockTest::noLockWhereNoneCanBeHad_data() {
    QTest::addColumn<QString>("place");
#ifdef Q_OS_UNIX
    QTest::newRow("a link at its name") << "link";
    QTest::newRow("a folder without write rights") << "read-only";
#endif
    QTest::newRow("a folder that is not there") << "missing";
}

void HeldLockTest::noLockWhereNoneCanBeHad() {
    QFETCH(QString, place);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("gone/.~Fabrika.tesmiran#"));
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
#ifdef Q_OS_UNIX
    if (place == QStringLiteral("link")) {
        path = folder.filePath(QStringLiteral(".~Fabrika.tesmiran#"));
        QVERIFY(QFile::link(elsewhere, path));
    }
    if (place == QStringLiteral("read-only")) {
        if (geteuid() == 0) QSKIP("root writes into a folder without write rights");
        path = folder.filePath(QStringLiteral("closed/.~Fabrika.tesmiran#"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("closed")));
        QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("closed")), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
#endif
    HeldLock lock(path);
    QCOMPARE(lock.Take(), HeldLock::Taking::Unavailable);
    QVERIFY(!lock.IsHeld());
    QVERIFY(!QFile::exists(elsewhere));  // nothing made where a link points
}

void HeldLockTest::theLockBesideAProjectIsHiddenAndNoProject() {
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    QVERIFY(WriteBytes(project, "{}"));
    QCOMPARE(ProjectLockPath(project), folder.filePath(QStringLiteral(".~Fabrika.tesmiran#")));
    // A file not there yet: beside the path given.
    QCOMPARE(ProjectLockPath(folder.filePath(QStringLiteral("Yeni.tesmiran"))), folder.filePath(QStringLiteral(".~Yeni.tesmiran#")));
#ifdef Q_OS_UNIX
    // A link to the project meets at the lock beside the file it names.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("links")));
    QVERIFY(QFile::link(project, folder.filePath(QStringLiteral("links/Bağ.tesmiran"))));
    QCOMPARE(ProjectLockPath(folder.filePath(QStringLiteral("links/Bağ.tesmiran"))), ProjectLockPath(project));
#endif
    HeldLock lock(ProjectLockPath(project));
    QCOMPARE(lock.Take(), HeldLock::Taking::Taken);
    // Hidden from a listing, and no project to the open dialog's filter.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Fabrika.tesmiran")});
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.tesmiran")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Fabrika.tesmiran")});
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::HeldLockTest)
#include "held_lock_test.moc"

// The program started from a terminal: --version, --help, and no display at all; and the icon it offers
// the desktop.

#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "app/application_icon.h"

namespace tesmiran {

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void withoutADisplayItSaysSoInOneLine();
    void iconComesInEverySizeAWindowShows();
};

namespace {

struct Finished {
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with no window system at all: no X display, no Wayland, no Qt platform chosen.
Finished RunWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESMIRAN_PROGRAM), arguments);
    Finished finished;
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit) return finished;
    finished.status = program.exitCode();
    // UTF-8, with lines ended as the platform ends them (CR LF on Windows).
    const auto text = [](const QByteArray& bytes) { return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    finished.out = text(program.readAllStandardOutput());
    finished.err = text(program.readAllStandardError());
    return finished;
}

}  // namespace

void ProgramTest::answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QStringLiteral("Tesmiran " TESMIRAN_VERSION "\n");
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << QStringLiteral("Tesmiran " TESMIRAN_VERSION "\n");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringLiteral("Kullanım: tesmiran");
    QTest::newRow("-h after a Qt option") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-h")}
                                          << QStringLiteral("Kullanım: tesmiran");
}

void ProgramTest::answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);
    const Finished finished = RunWithoutDisplay(arguments);
    QCOMPARE(finished.status, 0);
    QVERIFY2(finished.out.startsWith(begins), qPrintable(finished.out));
    QVERIFY2(finished.err.isEmpty(), qPrintable(finished.err));
}

void ProgramTest::withoutADisplayItSaysSoInOneLine() {
#ifdef Q_OS_WIN
    QSKIP("Windows always has its window system");
#endif
    const Finished finished = RunWithoutDisplay({});
    QCOMPARE(finished.status, 1);  // not an abort
    QVERIFY2(finished.err.contains(QStringLiteral("Grafik ekran bulunamadı")), qPrintable(finished.err));
    QCOMPARE(finished.err.count(QLatin1Char('\n')), 1);
    QVERIFY(finished.out.isEmpty());
}

void ProgramTest::iconComesInEverySizeAWindowShows() {
    const QList<QSize> sizes = ApplicationIcon().availableSizes();
    for (const int size : {TESMIRAN_WINDOW_ICON_SIZES}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // Drawn at that size, not scaled from another one.
        QCOMPARE(QImage(QStringLiteral(":/icons/tesmiran-%1.png").arg(size)).size(), QSize(size, size));
    }
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::ProgramTest)
#include "program_test.moc"

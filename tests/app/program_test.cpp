// The program started from a terminal: --version, --help, arguments it does not know, a platform that does
// not exist, and no display at all; and the icon it offers the desktop.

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
    void refusesWhatItDoesNotKnowInOneLine_data();
    void refusesWhatItDoesNotKnowInOneLine();
    void anAnswerThatCannotBeWrittenFails_data();
    void anAnswerThatCannotBeWrittenFails();
    void aPlatformThatDoesNotExistIsNamedWithTheOnesThatDo_data();
    void aPlatformThatDoesNotExistIsNamedWithTheOnesThatDo();
    void withoutADisplayItSaysSoInOneLine();
    void iconComesInEverySizeAWindowShows();
};

namespace {

struct Finished {
    int status = -1;
    QString out;
    QString err;
};

struct Run {
    QStringList arguments;
    QString platform;  // QT_QPA_PLATFORM, none when empty
    QString output;    // a file for the standard output instead of a pipe, when not empty
};

// Runs the program with no window system at all: no X display, no Wayland, and no Qt platform chosen
// unless the run names one.
Finished RunWithoutDisplay(const Run& run) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
    if (!run.platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), run.platform);
    QProcess program;
    program.setProcessEnvironment(environment);
    if (!run.output.isEmpty()) program.setStandardOutputFile(run.output);
    program.start(QStringLiteral(TESMIRAN_PROGRAM), run.arguments);
    Finished finished;
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit) return finished;
    finished.status = program.exitCode();
    // UTF-8, with lines ended as the platform ends them (CR LF on Windows).
    const auto text = [](const QByteArray& bytes) { return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    finished.out = text(program.readAllStandardOutput());
    finished.err = text(program.readAllStandardError());
    return finished;
}

bool IsOneLine(const QString& text) { return text.endsWith(QLatin1Char('\n')) && text.count(QLatin1Char('\n')) == 1; }

}  // namespace

void ProgramTest::answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");
    const QString version = QStringLiteral("Tesmiran " TESMIRAN_VERSION "\n");
    const QString usage = QStringLiteral("Kullanım: tesmiran");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << version;
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << usage;
    QTest::newRow("-h after a Qt option") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-h")}
                                          << usage;
    // Each of Qt's options with its value, in the forms Qt takes: none is read as a stray argument.
    QTest::newRow("-v after Qt's options and their values")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style=fusion"),
                       QStringLiteral("--display"), QStringLiteral(":0"), QStringLiteral("-geometry"),
                       QStringLiteral("200x100"), QStringLiteral("-qwindowgeometry"), QStringLiteral("200x100+0+0"),
                       QStringLiteral("-reverse"), QStringLiteral("-v")}
        << version;
}

void ProgramTest::answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);
    const Finished finished = RunWithoutDisplay({arguments, {}, {}});
    QCOMPARE(finished.status, 0);
    QVERIFY2(finished.out.startsWith(begins), qPrintable(finished.out));
    QVERIFY2(finished.err.isEmpty(), qPrintable(finished.err));
}

void ProgramTest::refusesWhatItDoesNotKnowInOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("an unknown option") << QStringList{QStringLiteral("--bogus")} << QStringLiteral("--bogus");
    QTest::newRow("a stray argument") << QStringList{QStringLiteral("stray")} << QStringLiteral("stray");
    QTest::newRow("a stray argument after a Qt option's value")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("stray")} << QStringLiteral("stray");
    QTest::newRow("a stray argument with --version")
        << QStringList{QStringLiteral("--version"), QStringLiteral("stray")} << QStringLiteral("stray");
    QTest::newRow("a Qt option without its value") << QStringList{QStringLiteral("-platform")} << QStringLiteral("-platform");
}

void ProgramTest::refusesWhatItDoesNotKnowInOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Finished finished = RunWithoutDisplay({arguments, {}, {}});
    QCOMPARE(finished.status, 2);  // a usage error, as GNU programs have it; never a window
    QVERIFY2(IsOneLine(finished.err), qPrintable(finished.err));
    QVERIFY2(finished.err.contains(QStringLiteral("“%1”").arg(named)), qPrintable(finished.err));
    QVERIFY2(finished.err.contains(QStringLiteral("tesmiran --help")), qPrintable(finished.err));
    QVERIFY(finished.out.isEmpty());
}

void ProgramTest::anAnswerThatCannotBeWrittenFails_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("--version") << QStringLiteral("--version");
}

void ProgramTest::anAnswerThatCannotBeWrittenFails() {
#ifdef Q_OS_WIN
    QSKIP("No device on Windows refuses every write as /dev/full does");
#endif
    QFETCH(QString, option);
    const Finished finished = RunWithoutDisplay({{option}, {}, QStringLiteral("/dev/full")});
    QCOMPARE(finished.status, 1);
    QVERIFY2(IsOneLine(finished.err), qPrintable(finished.err));
}

void ProgramTest::aPlatformThatDoesNotExistIsNamedWithTheOnesThatDo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::newRow("-platform") << QStringList{QStringLiteral("-platform"), QStringLiteral("bogus")} << QString();
    QTest::newRow("QT_QPA_PLATFORM") << QStringList{} << QStringLiteral("bogus");
}

void ProgramTest::aPlatformThatDoesNotExistIsNamedWithTheOnesThatDo() {
#ifdef Q_OS_WIN
    QSKIP("On Windows, where a window program has no console, Qt shows its reason in a message box of its own "
          "and waits for it to be closed before the program ends");
#endif
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    const Finished finished = RunWithoutDisplay({arguments, platform, {}});
    QCOMPARE(finished.status, 1);  // not an abort
    QVERIFY2(IsOneLine(finished.err), qPrintable(finished.err));
    QVERIFY2(finished.err.contains(QStringLiteral("\"bogus\"")), qPrintable(finished.err));
    // Qt's list of the platforms there are: the tests' own is among them.
    QVERIFY2(finished.err.contains(QStringLiteral("offscreen")), qPrintable(finished.err));
    QVERIFY2(!finished.err.contains(QStringLiteral("Grafik ekran")), qPrintable(finished.err));  // not a missing display
    QVERIFY(finished.out.isEmpty());
}

void ProgramTest::withoutADisplayItSaysSoInOneLine() {
#ifdef Q_OS_WIN
    QSKIP("Windows always has its window system");
#endif
    const Finished finished = RunWithoutDisplay({});
    QCOMPARE(finished.status, 1);  // not an abort
    QVERIFY2(finished.err.contains(QStringLiteral("Grafik ekran bulunamadı")), qPrintable(finished.err));
    QVERIFY2(IsOneLine(finished.err), qPrintable(finished.err));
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

// The program started from a terminal: --version, --help, arguments it does not know, a platform that does
// not exist, and no display at all; the results table of a project written without one, to the standard
// output or a file, and what becomes of a project that cannot be read and a table that cannot be written;
// the names of files outside the system's code page; on Windows the console companion, which answers as the
// program does; and the icon it offers the desktop.

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "app/application_icon.h"
#include "tests/written_files.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tesmiran {

// The rows of the worked example's results table, without their CR LF.
#include "tests/tools/reference_csv.inc"

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void refusesWhatItDoesNotKnowInOneLine_data();
    void refusesWhatItDoesNotKnowInOneLine();
    void anAnswerThatCannotBeWrittenFails_data();
    void anAnswerThatCannotBeWrittenFails();
    void aPlatformThatDoesNotExistIsNamedWithTheOnesThatDo_data();
    void aPlatformThatDoesNotExistIsNamedWithTheOnesThatDo();
    void withoutADisplayItSaysSoInOneLine();
    void theResultsTableNeedsNoDisplay_data();
    void theResultsTableNeedsNoDisplay();
    void aProjectThatCannotBeReadLeavesTheTableAsItWas_data();
    void aProjectThatCannotBeReadLeavesTheTableAsItWas();
    void aFileThatCannotBeWrittenSaysWhy_data();
    void aFileThatCannotBeWrittenSaysWhy();
    void theStandardOutputByItsNameIsWrittenInPlace_data();
    void theStandardOutputByItsNameIsWrittenInPlace();
    void aCraftedNameSendsNoControlCharacterToATerminal();
    void theReportNeedsNoDisplay();
    void aReportThatCannotBeMadeLeavesTheFileAsItWas_data();
    void aReportThatCannotBeMadeLeavesTheFileAsItWas();
    void aNameOutsideTheCodePageIsKept_data();
    void aNameOutsideTheCodePageIsKept();
    void theConsoleCompanionAnswersAsTheProgramDoes_data();
    void theConsoleCompanionAnswersAsTheProgramDoes();
    void iconComesInEverySizeAWindowShows();
};

namespace {

struct Finished {
    int status = -1;
    QString out;
    QString err;
    QByteArray outBytes;  // the standard output as written
};

// A folder with the Turkish locale compiled into it, for LOCPATH (initTestCase); empty where the system has
// no locale sources. A run in a locale the system cannot set would have Qt warn about it.
QString& TurkishLocales() {
    static QString folder;
    return folder;
}

struct Run {
    QStringList arguments;
    QString platform;  // QT_QPA_PLATFORM, none when empty
    QString output;    // a file for the standard output instead of a pipe, when not empty
    QString locale;    // LC_ALL, as the environment has it when empty
    QByteArray fileSizeLimit;  // RLIMIT_FSIZE in bytes for the program (as ulimit -f sets it), none when empty
};

const QString kProgram = QStringLiteral(TESMIRAN_PROGRAM);

// Runs the program (or `program`, the console companion) with no window system at all: no X display, no
// Wayland, no session's runtime folder (a server's shell has none), and no Qt platform chosen unless the run
// names one.
Finished RunWithoutDisplay(const Run& run, const QString& program = kProgram) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    if (!run.platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), run.platform);
    if (!run.locale.isEmpty()) environment.insert(QStringLiteral("LC_ALL"), run.locale);
    if (run.locale.startsWith(QLatin1String("tr_TR"))) environment.insert(QStringLiteral("LOCPATH"), TurkishLocales());
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!run.output.isEmpty()) process.setStandardOutputFile(run.output);
#ifdef Q_OS_UNIX
    if (!run.fileSizeLimit.isEmpty()) {
        const rlim_t limit = run.fileSizeLimit.toULongLong();
        process.setChildProcessModifier([limit] {
            rlimit small{};
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &small);
        });
    }
#endif
    process.start(program, run.arguments);
    Finished finished;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) return finished;
    finished.status = process.exitCode();
    // UTF-8, with lines ended as the platform ends them (CR LF on Windows).
    const auto text = [](const QByteArray& bytes) { return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    finished.outBytes = process.readAllStandardOutput();
    finished.out = text(finished.outBytes);
    finished.err = text(process.readAllStandardError());
    return finished;
}

bool IsOneLine(const QString& text) { return text.endsWith(QLatin1Char('\n')) && text.count(QLatin1Char('\n')) == 1; }

const QString kWorkedExample = QStringLiteral(TESMIRAN_WORKED_EXAMPLE);

QByteArray Table(const QStringList& rows) { return (rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); }

#ifdef Q_OS_WIN
// The worked example's table as the program writes it on Windows, where Wine gives the program the locale it
// was started in, the test's.
QByteArray TableInTheEnvironmentsLocale() {
    return Table(QLocale::system().decimalPoint() == QStringLiteral(",") ? kWorkedExampleTurkish : kWorkedExampleC);
}
#endif

}  // namespace

void ProgramTest::initTestCase() {
#ifdef Q_OS_UNIX
    static QTemporaryDir folder;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("tr_TR"), QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), folder.filePath(QStringLiteral("tr_TR.UTF-8"))});
    if (localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit && localedef.exitCode() == 0) {
        TurkishLocales() = folder.path();
    }
#endif
}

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
    const Finished finished = RunWithoutDisplay({arguments, {}, {}, {}, {}});
    QCOMPARE(finished.status, 0);
    QVERIFY2(finished.out.startsWith(begins), qPrintable(finished.out));
    QVERIFY2(finished.err.isEmpty(), qPrintable(finished.err));
}

void ProgramTest::refusesWhatItDoesNotKnowInOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("an unknown option") << QStringList{QStringLiteral("--bogus")} << QStringLiteral("--bogus");
    const QString project = QStringLiteral("a.tesmiran");
    QTest::newRow("a stray argument after a project")
        << QStringList{project, QStringLiteral("stray")} << QStringLiteral("stray");
    QTest::newRow("a stray argument after a Qt option's value and a project")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), project, QStringLiteral("stray")}
        << QStringLiteral("stray");
    QTest::newRow("a stray argument with --version")
        << QStringList{QStringLiteral("--version"), project, QStringLiteral("stray")} << QStringLiteral("stray");
    QTest::newRow("a stray argument after --csv and its files")
        << QStringList{QStringLiteral("--csv"), project, QStringLiteral("a.csv"), QStringLiteral("stray")}
        << QStringLiteral("stray");
    QTest::newRow("a Qt option without its value") << QStringList{QStringLiteral("-platform")} << QStringLiteral("-platform");
}

void ProgramTest::refusesWhatItDoesNotKnowInOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Finished finished = RunWithoutDisplay({arguments, {}, {}, {}, {}});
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
    const Finished finished = RunWithoutDisplay({{option}, {}, QStringLiteral("/dev/full"), {}, {}});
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
    const Finished finished = RunWithoutDisplay({arguments, platform, {}, {}, {}});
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

void ProgramTest::theResultsTableNeedsNoDisplay_data() {
    QTest::addColumn<QString>("output");  // the table's file, "-" or none for the standard output
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("rows");
    // From tests/tools/reference_csv.py.
    QTest::newRow("to the standard output, C") << "" << "C.UTF-8" << kWorkedExampleC;
    QTest::newRow("to the standard output named -, Turkish") << "-" << "tr_TR.UTF-8" << kWorkedExampleTurkish;
    QTest::newRow("to a file, Turkish") << "Fabrika.csv" << "tr_TR.UTF-8" << kWorkedExampleTurkish;
    QTest::newRow("to a file, C") << "Fabrika.csv" << "C.UTF-8" << kWorkedExampleC;
}

void ProgramTest::theResultsTableNeedsNoDisplay() {
    QFETCH(QString, output);
    QFETCH(QString, locale);
    QFETCH(QStringList, rows);
#ifdef Q_OS_WIN
    // Wine gives the program the locale it was started in: the table is in its conventions.
    locale.clear();
    const QByteArray table = TableInTheEnvironmentsLocale();
#else
    const QByteArray table = Table(rows);
    if (locale.startsWith(QLatin1String("tr_TR")) && TurkishLocales().isEmpty()) {
        QSKIP("no Turkish locale could be compiled (localedef, the locales package)");
    }
#endif
    QTemporaryDir folder;
    QStringList arguments{QStringLiteral("--csv"), kWorkedExample};
    const bool toFile = !output.isEmpty() && output != QStringLiteral("-");
    if (!output.isEmpty()) arguments << (toFile ? folder.filePath(output) : output);
    // No display, no Qt platform: the table needs neither.
    Run run{arguments, {}, {}, locale, {}};
    const Finished finished = RunWithoutDisplay(run);
    QCOMPARE(finished.status, 0);
    QVERIFY2(finished.err.isEmpty(), qPrintable(finished.err));
    if (toFile) {
        QVERIFY(finished.outBytes.isEmpty());
        QCOMPARE(FileBytes(folder.filePath(output)), "\xEF\xBB\xBF" + table);
    } else {
        QCOMPARE(finished.outBytes, table);  // without a byte order mark
    }
}

void ProgramTest::aProjectThatCannotBeReadLeavesTheTableAsItWas_data() {
    QTest::addColumn<QByteArray>("project");  // the project file's bytes; none: no such file
    QTest::addColumn<bool>("tableThere");     // a table of the same name already there
    QTest::addColumn<int>("error");           // the error number whose words end the line, else 0 and
    QTest::addColumn<QString>("why");         // the words of the program
    const QByteArray notJson = "{\"format\": \"tesmiran-project\",";
    QTest::newRow("a missing project, no table there") << QByteArray() << false << ENOENT << "";
    QTest::newRow("a missing project, a table there") << QByteArray() << true << ENOENT << "";
    QTest::newRow("a project that is not JSON, a table there")
        << notJson << true << 0 << "satır 1, sütun 31: JSON olarak okunamıyor: bir nesne kapanmamış (} ya da , eksik).";
}

void ProgramTest::aProjectThatCannotBeReadLeavesTheTableAsItWas() {
    QFETCH(QByteArray, project);
    QFETCH(bool, tableThere);
    QFETCH(int, error);
    QFETCH(QString, why);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    if (!project.isEmpty()) QVERIFY(WriteBytes(path, project));
    const QString table = folder.filePath(QStringLiteral("Fabrika.csv"));
    const QByteArray old = "the table of last week";
    if (tableThere) QVERIFY(WriteBytes(table, old));
    const Finished finished =
        RunWithoutDisplay({{QStringLiteral("--csv"), path, table}, {}, {}, QStringLiteral("C.UTF-8"), {}});
    QCOMPARE(finished.status, 1);
    QVERIFY2(IsOneLine(finished.err), qPrintable(finished.err));
    const QString heading = QStringLiteral("tesmiran: Proje dosyası açılamadı: %1: ").arg(QDir::toNativeSeparators(path));
    if (error != 0) {
        QVERIFY2(SaysWhy(finished.err, heading, error, QStringLiteral("\n")), qPrintable(finished.err));
    } else {
        QCOMPARE(finished.err, heading + why + QLatin1Char('\n'));
    }
    QVERIFY(finished.out.isEmpty());
    if (tableThere) {
        QCOMPARE(FileBytes(table), old);
    } else {
        QVERIFY(!QFile::exists(table));
    }
}

void ProgramTest::aFileThatCannotBeWrittenSaysWhy_data() {
    QTest::addColumn<QString>("option");   // --csv or --pdf
    QTest::addColumn<QString>("place");    // where the table or the report goes
    QTest::addColumn<QString>("heading");  // what the line says before why
    QTest::addColumn<int>("why");          // the error number whose words end the line
    QTest::newRow("a table into a missing folder") << "--csv" << "missing" << "Tablo kaydedilemedi" << ENOENT;
    QTest::newRow("a report into a missing folder") << "--pdf" << "missing" << "Rapor kaydedilemedi" << ENOENT;
#ifdef Q_OS_UNIX
    // Writes beyond 512 bytes fail as on a full disk, as under ulimit -f, for root too: with the reason, not
    // ended by the signal the system sends for it.
    QTest::newRow("a table to a file, over the file size limit") << "--csv" << "limited" << "Tablo kaydedilemedi" << EFBIG;
    QTest::newRow("a report to a file, over the file size limit")
        << "--pdf" << "limited" << "Rapor kaydedilemedi" << EFBIG;
    QTest::newRow("a table to the standard output, over the file size limit")
        << "--csv" << "limited standard output" << "Tablo standart çıktıya yazılamadı" << EFBIG;
    QTest::newRow("a table to the standard output, on a full device")
        << "--csv" << "/dev/full" << "Tablo standart çıktıya yazılamadı" << ENOSPC;
#endif
}

// One line of one shape, whatever is written: "tesmiran: HEADING: PATH: REASON".
void ProgramTest::aFileThatCannotBeWrittenSaysWhy() {
    QFETCH(QString, option);
    QFETCH(QString, place);
    QFETCH(QString, heading);
    QFETCH(int, why);
    QTemporaryDir folder;
    const QString name = option == QStringLiteral("--csv") ? QStringLiteral("Fabrika.csv") : QStringLiteral("rapor.pdf");
    const QString file = folder.filePath(place == QStringLiteral("missing") ? QStringLiteral("gone/") + name : name);
    const QByteArray old = "the table of last week";
    QVERIFY(place == QStringLiteral("missing") || WriteBytes(file, old));
    Run run{{option, kWorkedExample}, {}, {}, QStringLiteral("C.UTF-8"), {}};
    if (place.startsWith(QStringLiteral("limited"))) run.fileSizeLimit = "512";
    if (place == QStringLiteral("/dev/full")) run.output = place;
    if (place == QStringLiteral("limited standard output")) run.output = file;
    if (place == QStringLiteral("missing") || place == QStringLiteral("limited")) run.arguments << file;
    const Finished finished = RunWithoutDisplay(run);
    QCOMPARE(finished.status, 1);  // not ended by SIGXFSZ
    QVERIFY2(IsOneLine(finished.err), qPrintable(finished.err));
    const QString where = run.output.isEmpty() ? QStringLiteral(": ") + QDir::toNativeSeparators(file) : QString();
    QVERIFY2(SaysWhy(finished.err, QStringLiteral("tesmiran: %1%2: ").arg(heading, where), why, QStringLiteral("\n")),
             qPrintable(finished.err));
    if (place == QStringLiteral("limited")) QCOMPARE(FileBytes(file), old);  // wholly or not at all
    if (place == QStringLiteral("missing")) QVERIFY(!QFile::exists(file));
}

void ProgramTest::theStandardOutputByItsNameIsWrittenInPlace_data() {
    QTest::addColumn<bool>("toAFile");  // the standard output redirected to a file, else a pipe
    QTest::newRow("a pipe") << false;
    QTest::newRow("a file") << true;
}

// A table to the standard output by its name, as a script writes `tesmiran --csv P /dev/stdout > t.csv`: it
// reaches whatever the standard output is, never a plain file put in its place. Named /proc/self/fd/1 here
// (/dev/stdout leads there), where no file can be made.
void ProgramTest::theStandardOutputByItsNameIsWrittenInPlace() {
#ifdef Q_OS_LINUX
    QFETCH(bool, toAFile);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tablo.csv"));
    Run run{{QStringLiteral("--csv"), kWorkedExample, QStringLiteral("/proc/self/fd/1")}, {}, {}, QStringLiteral("C.UTF-8"), {}};
    if (toAFile) run.output = file;
    const Finished finished = RunWithoutDisplay(run);
    QCOMPARE(finished.err, QString());
    QCOMPARE(finished.status, 0);
    QCOMPARE(toAFile ? FileBytes(file) : finished.outBytes, QByteArray("\xEF\xBB\xBF") + Table(kWorkedExampleC));
#else
    QSKIP("the standard output by a name of its own: /proc/self/fd");
#endif
}

// A file's names reach the standard output as typed names do: without a terminal's escape or bell, which a
// crafted file could otherwise send to whoever reads the table in a terminal.
void ProgramTest::aCraftedNameSendsNoControlCharacterToATerminal() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    QByteArray project = FileBytes(kWorkedExample);
    project.replace("\"Tesisat\"", R"("Tesisat\u001b]2;x\u0007\u001b[2J")");
    project.replace("\"Ana hat\"", R"("Ana\u009b31m hat\r")");
    QVERIFY(WriteBytes(path, project));
    const Finished finished =
        RunWithoutDisplay({{QStringLiteral("--csv"), path}, {}, {}, QStringLiteral("C.UTF-8"), {}});
    QCOMPARE(finished.err, QString());
    QCOMPARE(finished.status, 0);
    QVERIFY(finished.out.contains(QStringLiteral("1.1),Tesisat ]2;x  [2J,Ana 31m hat,")));
    for (const QChar c : finished.out) {
        QVERIFY2(c == QLatin1Char('\n') || c.category() != QChar::Other_Control, qPrintable(QString::number(c.unicode(), 16)));
    }
}

void ProgramTest::theReportNeedsNoDisplay() {
    QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("rapor.pdf"));
    // No display, no Qt platform: the program takes one that needs none.
    const Finished finished =
        RunWithoutDisplay({{QStringLiteral("--pdf"), kWorkedExample, report}, {}, {}, QStringLiteral("C.UTF-8"), {}});
    QCOMPARE(finished.status, 0);
    // Nothing of its own on the error output (Qt may note a missing run-time folder of the session).
    for (const QString& line : finished.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QVERIFY2(line.startsWith(QStringLiteral("QStandardPaths:")), qPrintable(line));
    }
    QVERIFY(finished.out.isEmpty());
    const QByteArray pdf = FileBytes(report);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.contains("Tesmiran 1.0"));  // its creator, in the metadata
}

void ProgramTest::aReportThatCannotBeMadeLeavesTheFileAsItWas_data() {
    QTest::addColumn<QString>("project");  // "missing", "broken", or "itself": the report named as its project
    QTest::addColumn<QString>("heading");
    QTest::newRow("a missing project") << "missing" << "Proje dosyası açılamadı";
    QTest::newRow("a project that is not JSON") << "broken" << "Proje dosyası açılamadı";
#ifdef Q_OS_UNIX
    QTest::newRow("the project itself, through a link") << "itself" << "Rapor kaydedilemedi";
#endif
}

void ProgramTest::aReportThatCannotBeMadeLeavesTheFileAsItWas() {
    QFETCH(QString, project);
    QFETCH(QString, heading);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    QString report = folder.filePath(QStringLiteral("rapor.pdf"));
    const QByteArray old = "the report of last week";
    QVERIFY(WriteBytes(report, old));
    if (project == QStringLiteral("broken")) QVERIFY(WriteBytes(path, "{\"format\": "));
    if (project == QStringLiteral("itself")) {
        QVERIFY(QFile::copy(kWorkedExample, path));
        report = folder.filePath(QStringLiteral("kopya.pdf"));
        QVERIFY(QFile::link(path, report));
    }
    const Finished finished =
        RunWithoutDisplay({{QStringLiteral("--pdf"), path, report}, {}, {}, QStringLiteral("C.UTF-8"), {}});
    QCOMPARE(finished.status, 1);
    QVERIFY2(IsOneLine(finished.err), qPrintable(finished.err));
    QVERIFY2(finished.err.startsWith(QStringLiteral("tesmiran: %1: ").arg(heading)), qPrintable(finished.err));
    if (project == QStringLiteral("itself")) {
        QCOMPARE(FileBytes(path), FileBytes(kWorkedExample));
    } else {
        QCOMPARE(FileBytes(report), old);
    }
}

void ProgramTest::aNameOutsideTheCodePageIsKept_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("tesmiran") << kProgram;
#ifdef TESMIRAN_CONSOLE_PROGRAM
    QTest::newRow("tesmiran.com") << QStringLiteral(TESMIRAN_CONSOLE_PROGRAM);
#endif
}

void ProgramTest::aNameOutsideTheCodePageIsKept() {
    QFETCH(QString, program);
#ifdef Q_OS_WIN
    // Run on the code page the test was set up for, where it names one (CMakeLists.txt: a Western and the
    // Turkish one, from the locale Wine starts in).
    const QByteArray page = qgetenv("TESMIRAN_EXPECTED_CODE_PAGE");
    if (!page.isEmpty()) QCOMPARE(GetACP(), page.toUInt());
    const QString locale;
    const QByteArray expected = TableInTheEnvironmentsLocale();
#else
    const QString locale = QStringLiteral("C.UTF-8");
    const QByteArray expected = Table(kWorkedExampleC);
#endif
    // Turkish letters, which a Western code page lacks, and Ω, which the Turkish one lacks too, in the
    // project's folder and name and in the table's and the report's.
    QTemporaryDir folder;
    const QString projects = folder.filePath(QStringLiteral("Hava tesisatı"));
    QVERIFY(QDir().mkpath(projects));
    const QString project = projects + QStringLiteral("/Şantiye çğıΩ.tesmiran");
    QVERIFY(QFile::copy(kWorkedExample, project));
    const QString table = QStringLiteral("Şantiye ğüşıΩ.csv");
    const QString report = QStringLiteral("Rapor İÖÜ Ω.pdf");
    Finished finished = RunWithoutDisplay({{QStringLiteral("--csv"), project, folder.filePath(table)}, {}, {}, locale, {}},
                                          program);
    QCOMPARE(finished.status, 0);
    QVERIFY2(finished.err.isEmpty(), qPrintable(finished.err));
    QCOMPARE(FileBytes(folder.filePath(table)), "\xEF\xBB\xBF" + expected);
    finished = RunWithoutDisplay({{QStringLiteral("--pdf"), project, folder.filePath(report)}, {}, {}, locale, {}}, program);
    QCOMPARE(finished.status, 0);
    QVERIFY(FileBytes(folder.filePath(report)).startsWith("%PDF-"));
    // Under those names and no other.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), (QStringList{report, table}));
}

void ProgramTest::theConsoleCompanionAnswersAsTheProgramDoes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // the standard output; the table's bytes for "table"
    QTest::addColumn<QString>("err");  // how the error output begins
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("Tesmiran " TESMIRAN_VERSION "\n") << "";
    QTest::newRow("a refused argument") << QStringList{QStringLiteral("--bogus")} << 2 << ""
                                        << QStringLiteral("tesmiran: bilinmeyen seçenek “--bogus”");
    QTest::newRow("a project that cannot be read")
        << QStringList{QStringLiteral("--csv"), QStringLiteral("yok.tesmiran")} << 1 << ""
        << QStringLiteral("tesmiran: Proje dosyası açılamadı: ");
    QTest::newRow("the table to the standard output") << QStringList{QStringLiteral("--csv"), kWorkedExample} << 0
                                                      << QStringLiteral("table") << "";
}

// tesmiran.com, as cmd, PowerShell and batch files start it for "tesmiran": the program's output, through
// the pipes it was given, and its exit status.
void ProgramTest::theConsoleCompanionAnswersAsTheProgramDoes() {
#ifndef TESMIRAN_CONSOLE_PROGRAM
    QSKIP("the console companion is the Windows program's");
#else
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Finished finished = RunWithoutDisplay({arguments, {}, {}, {}, {}}, QStringLiteral(TESMIRAN_CONSOLE_PROGRAM));
    QCOMPARE(finished.status, status);
    if (out == QStringLiteral("table")) {
        QCOMPARE(finished.outBytes, TableInTheEnvironmentsLocale());  // byte for byte: no CR added to its CR LF
    } else {
        QCOMPARE(finished.out, out);
    }
    if (err.isEmpty()) {
        QVERIFY2(finished.err.isEmpty(), qPrintable(finished.err));
    } else {
        QVERIFY2(finished.err.startsWith(err) && IsOneLine(finished.err), qPrintable(finished.err));
    }
#endif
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

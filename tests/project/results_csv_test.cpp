// The results table of a project as CSV: the worked example and a project of every kind of row, in the
// conventions of a locale with a decimal comma and of one with a point, against tests/tools/reference_csv.py;
// the byte order mark of a file; a project without segments.

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include "project/results_csv.h"
#include "tests/locales.h"
#include "tests/project/worked_example.h"

namespace tesmiran {

// The rows without their CR LF.
#include "tests/tools/reference_csv.inc"

class ResultsCsvTest : public QObject {
    Q_OBJECT

private slots:
    void theTableInTheConventionsOfTheLocale_data();
    void theTableInTheConventionsOfTheLocale();
    void aFileHasAByteOrderMark();
    void aProjectWithoutSegmentsHasTheHeaderAlone();
    void aLoneCarriageReturnIsQuoted();
};

namespace {

// The project of kOddNamesAndNotes: the layouts of tests/tools/reference_csv.py and reference_network.py.
Project OddNamesAndNotesProject() {
    Project project;
    // The names hold what a CSV writer must treat with care: quotes, a comma, a semicolon and a
    // line feed, and a leading =, +, -, @ or tab, which a spreadsheet may take for a formula. The
    // zeros matter too: "Yeni makine" consumes nothing, and "Boş hat" has length 0 while the
    // machine under it consumes 2.
    project.Networks = {
        {"Batı, \"eski\"; bina", 7, {
            {"=Halka", SegmentKind::Main, true, 240, 0, {8, 0, 0, 6, 0, 0, 0}, {
                {"+Pres\nhattı", SegmentKind::Connection, false, 5, 1.5, kTeeAndValve, {}},
            }},
        }},
        {"-2. kat", 7, {
            {"Kısa hat", SegmentKind::Main, false, 20, 0, {2, 0, 0, 0, 0, 0, 0}, {
                {"@bağlantı", SegmentKind::Connection, false, 5, 10, kTeeAndValve, {}},
            }},
        }},
        {"Döküm", 6, {
            {"Eski hat", SegmentKind::Main, false, 400, 0, {6, 0, 0, 0, 0, 0, 0}, {
                {"Döküm holü", SegmentKind::Distribution, false, 60, 0, {0, 0, 0, 0, 1, 0, 0}, {
                    {"Ocak", SegmentKind::Connection, false, 10, 80, kTeeAndValve, {}},
                }},
            }},
            {"Kısa besleme", SegmentKind::Main, false, 5, 100, {2, 0, 0, 0, 0, 0, 0}, {}},
            {"Yeni hat", SegmentKind::Main, false, 80, 0, {4, 0, 0, 0, 0, 0, 0}, {
                {"Kumlama", SegmentKind::Connection, false, 6, 3, kTeeAndValve, {}},
            }},
        }},
        {"Taslak", 7, {
            {"Ana hat", SegmentKind::Main, false, 50, 0, {2, 0, 0, 0, 0, 0, 0}, {
                {"Yeni makine", SegmentKind::Connection, false, 5, 0, kTeeAndValve, {}},
                {"Boş hat", SegmentKind::Distribution, false, 0, 0, {}, {
                    {"Pres", SegmentKind::Connection, false, 3, 2, kTeeAndValve, {}},
                }},
                {"Matkap", SegmentKind::Connection, false, 4, 0.35, kTeeAndValve, {}},
            }},
            // A negative consumption, which a file cannot hold but the window can be typed into.
            {"\tSekmeli", SegmentKind::Main, false, 30, 0, {}, {
                {"Hatalı", SegmentKind::Connection, false, 6, -1, kTeeAndValve, {}},
            }},
        }},
    };
    return project;
}

// The join puts CR LF between rows only, so the last one gets its own: rows a and b give
// "a\r\nb\r\n". Nothing is quoted here; the reference rows must hold their quotes and separators
// already.
QByteArray Table(const QStringList& rows) { return (rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); }

}  // namespace

void ResultsCsvTest::theTableInTheConventionsOfTheLocale_data() {
    QTest::addColumn<Project>("project");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("table");
    // German and US English have no rows of their own: each must equal another locale's table byte
    // for byte.
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("the worked example, Turkish") << WorkedExampleProject() << kTurkish << Table(kWorkedExampleTurkish);
    QTest::newRow("the worked example, C") << WorkedExampleProject() << QLocale::c() << Table(kWorkedExampleC);
    QTest::newRow("the worked example, German: a decimal comma, as in Turkish")
        << WorkedExampleProject() << german << Table(kWorkedExampleTurkish);
    QTest::newRow("the worked example, English: a point, as in C")
        << WorkedExampleProject() << QLocale(QLocale::English, QLocale::UnitedStates) << Table(kWorkedExampleC);
    QTest::newRow("odd names and notes, Turkish")
        << OddNamesAndNotesProject() << kTurkish << Table(kOddNamesAndNotesTurkish);
    QTest::newRow("odd names and notes, C") << OddNamesAndNotesProject() << QLocale::c() << Table(kOddNamesAndNotesC);
}

void ResultsCsvTest::theTableInTheConventionsOfTheLocale() {
    QFETCH(Project, project);
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, table);
    // Whatever the default locale: the table's is the one given.
    QLocale::setDefault(locale == kTurkish ? QLocale::c() : kTurkish);
    // On a Turkish row the default is C now, on a C row Turkish, so a number written in the
    // default locale would show the wrong decimal character.
    const QByteArray written = ResultsCsv(project, locale, false);
    // Put back before the comparison, because a QCOMPARE that fails returns at once and would skip
    // it.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(written, table);
}

void ResultsCsvTest::aFileHasAByteOrderMark() {
    const QByteArray table = Table(kWorkedExampleTurkish);
    // The three bytes are U+FEFF in UTF-8; what follows them must be the same table as without the
    // mark.
    QCOMPARE(ResultsCsv(WorkedExampleProject(), kTurkish, true), "\xEF\xBB\xBF" + table);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.csv"));
    const OutputOutcome outcome = WriteResultsCsv(WorkedExampleProject(), path, kTurkish);
    QVERIFY2(outcome.Succeeded(), qPrintable(outcome.Message()));
    QFile file(path);
    // Opened without QIODevice::Text, so that CR LF is compared as it stands in the file.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "\xEF\xBB\xBF" + table);
}

void ResultsCsvTest::aProjectWithoutSegmentsHasTheHeaderAlone() {
    Project project;
    // Two ways to have no segments: a network that holds none, and below a project without
    // networks. Neither adds a row.
    project.Networks.push_back({"Boş", 7, {}});
    QCOMPARE(ResultsCsv(project, kTurkish, false), Table({kWorkedExampleTurkish.front()}));
    QCOMPARE(ResultsCsv(Project{}, QLocale::c(), false), Table({kWorkedExampleC.front()}));
}

// A CR alone ends a row for some readers, as a LF does: a cell that holds one is quoted as well.
void ResultsCsvTest::aLoneCarriageReturnIsQuoted() {
    Project project = WorkedExampleProject();
    project.Networks[0].Name = "Kuzey\rbina";
    const QString table = QString::fromUtf8(ResultsCsv(project, QLocale::c(), false));
    QVERIFY2(table.contains(QStringLiteral("\r\n1.1),\"Kuzey\rbina\",Ana hat,")), qPrintable(table));
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::ResultsCsvTest)
#include "results_csv_test.moc"

// The calculation report: its contents are the window's texts, the PDF holds them as real text on one A4
// page with every font embedded, a failed write keeps the file that was there, printing prints the same
// page, and the dialog suggests a safe name in the right folder.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <optional>

#include "recorded_form.h"
#include "window/report_contents.h"
#include "window/report_dialog.h"
#include "window/report_file_name.h"
#include "window/report_page.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tesmiran {

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    // Qt Test pairs the slots by name: it calls the one ending in _data first, then runs the other
    // once for each row of the table. Renaming one of a pair without the other leaves the test
    // without its rows.
    void contentsAreTheWindowsTexts_data();
    void contentsAreTheWindowsTexts();
    void noReportOfResultsThatAreNotTheInputs();
    void thePdfHoldsWhatTheWindowShows_data();
    void thePdfHoldsWhatTheWindowShows();
    void thePdfIsPdfA();
    void thePageFitsOnOnePage_data();
    void thePageFitsOnOnePage();
    void aDarkDesktopStillPrintsBlackOnWhite();
    void aFailedWriteSaysWhereAndWhyAndKeepsTheOldFile_data();
    void aFailedWriteSaysWhereAndWhyAndKeepsTheOldFile();
    void cancellingTheSaveDialogWritesNothing();
    void theSuggestedNameIsSafe_data();
    void theSuggestedNameIsSafe();
    void theSaveDialogStartsInDocumentsThenInTheLastFolder();
    void printingPrintsTheSamePage();
    void noPrinterGivesAMessage();
    void theDialogsTextsHaveAccessKeys();
};

namespace {

// A locale with a decimal comma, named here so that the Turkish rows give the same texts on a
// machine set to another language.
const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);

// All the Turkish letters, both cases, and markup and a Turkish percentage ("%100", which QString::arg
// would read as a place holder) that must show as typed.
const QString kProject = QStringLiteral("Çağlayan <Fabrika> & Ilıca");
const QString kLineSection = QStringLiteral("Kompresör Odası / Hat 3, %100 yük");
const QString kPreparedBy = QStringLiteral("Ayşe Öztürk, Müh. — ığüşöçİ ĞÜŞÖÇI");

// The figures of the fittings example (tests/tools/reference_report.py): 50 m straight, eight 90° elbows,
// two tee branches, two ball valves, at 2 1/2" (DN 65), 68,8 mm.
ReportFittings FittingsExample(QChar separator) {
    // The figures are written with a point and get the separator of the report's locale: "16.5 m"
    // with a comma becomes "16,5 m". Texts without a decimal, such as "50 m", pass unchanged.
    const auto figure = [separator](const char* text) {
        return QString::fromUtf8(text).replace(QLatin1Char('.'), separator);
    };
    // The figures agree with one another, and must still do so after a change. A row's length is
    // its count times its third text times the bore: 8 x 30 x 68.8 mm = 16.5 m, 2 x 60 x 68.8 mm =
    // 8.3 m, 2 x 3 x 68.8 mm = 0.4 m. They add up to 25.2 m, and with the 50 m straight to 75.2 m,
    // the length the fittings rows of the PDF test type into the window.
    return ReportFittings{
        figure("50 m"),
        {{QStringLiteral("90° Dirsek"), QStringLiteral("8"), QStringLiteral("30"), figure("16.5 m")},
         {QStringLiteral("T Parça, Branşman"), QStringLiteral("2"), QStringLiteral("60"), figure("8.3 m")},
         {QStringLiteral("Küresel Vana"), QStringLiteral("2"), QStringLiteral("3"), figure("0.4 m")}},
        figure("25.2 m"),
        figure("75.2 m"),
        QStringLiteral("2 1/2\" (DN 65)"),
        figure("68.8 mm")};
}

// The report of a press of "Hesapla" in the window, and what the window showed: the diameter, the size,
// the chosen pipe's four figures and its note.
struct Press {
    // Empty when the sizing yields no report, so a test checks it before reading it.
    std::optional<ReportContents> Report;
    // Read by position: 0 is the diameter, 1 the size, 2 to 5 the pipe's four figures and 6 the
    // note. A label added in the middle of PressInWindow's list would shift the places
    // contentsAreTheWindowsTexts reads.
    QStringList Shown;
};

// The report and the labels are taken from the same window after the same press, so a difference
// between them comes from how the report is made and not from other inputs. Numbers follow the
// default locale, which a test has to set before calling this.
Press PressInWindow(const QString& flow, const QString& length, const QString& pressure) {
    RecordedForm window;
    window.Enter(flow, length, pressure);
    window.Press();
    Press press{ReportOfSizing(window.form.Sizing()), {window.Diameter(), window.Size()}};
    for (const char* name : {"InnerDiameterValue", "PressureLossValue", "OutletPressureValue",
                             "AirVelocityValue", "ChosenPipeNote"}) {
        press.Shown << window.Label(name)->text();
    }
    return press;
}

// Empty when the tool is not on the PATH, which is how the tests decide to skip.
QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

// What a command-line tool writes for the file, or a failure of the test.
QString ToolOutput(const char* name, QStringList arguments) {
    // A tool that can't start, runs longer than 30 seconds or ends with an exit code other than 0
    // gives a warning and an empty text. The test doesn't fail here but at the caller's check,
    // which finds nothing in the empty text.
    QProcess process;
    process.start(Tool(name), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", name, process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF as a reader finds it, in the order it was set, every run of white space one blank.
QString PdfText(const QString& path) {
    // The last "-" sends the text to standard output instead of a file beside the PDF.
    // simplified() is what lets a long text such as the speed warning be found although the page
    // breaks it over several lines.
    return ToolOutput("pdftotext", {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                    path, QStringLiteral("-")})
        .simplified();
}

QString PdfInfo(const QString& path, const QString& field) {
    // pdfinfo prints one "Field:   value" per line, and the multiline option lets ^ and $ match at
    // those lines. The colon right after the field keeps "Pages" from matching "Page size". The
    // field goes into the pattern as it is, so it must hold no characters special to a regular
    // expression. A missing field gives an empty string.
    const QString info = ToolOutput("pdfinfo", {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// pdffonts' table, one row per font: each row's name and whether the font is embedded.
QList<std::pair<QString, bool>> PdfFonts(const QString& path) {
    const QStringList lines = ToolOutput("pdffonts", {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<std::pair<QString, bool>> fonts;
    if (lines.size() < 2) return fonts;
    // The line of dashes under the header marks the columns; "emb" is the fourth.
    const QRegularExpression dashes(QStringLiteral("-+"));
    // Columns are cut by position and not split at blanks, because a cell can hold blanks itself,
    // as the font type "CID TrueType" does, and would push the later cells out of place.
    QList<QRegularExpressionMatch> columns;
    for (const QRegularExpressionMatch& match : dashes.globalMatch(lines.at(1))) columns << match;
    if (columns.size() < 4) return fonts;
    for (const QString& row : lines.mid(2)) {
        const QString embedded = row.mid(columns[3].capturedStart(), columns[3].capturedLength()).trimmed();
        fonts.append({row.left(columns[0].capturedLength()).trimmed(), embedded == QStringLiteral("yes")});
    }
    return fonts;
}

// The three tools that PdfText, PdfInfo and PdfFonts run. The test of the dark desktop needs
// pdftoppm instead and looks for that itself.
bool HavePopplerTools() {
    return !Tool("pdftotext").isEmpty() && !Tool("pdfinfo").isEmpty() && !Tool("pdffonts").isEmpty();
}

// A dialog with the three texts and the given results, its own dialogs replaced by stand-ins.
class RecordedDialog {
public:
    explicit RecordedDialog(const ReportContents& results) {
        dialog.SetResults(results);
        dialog.SetErrorPresenter([this](QWidget&, const QString& message) { errors << message; });
        // Answers with the path SaveAs stored, and keeps the suggestion so that a test can tell
        // whether the question was asked. An empty path is the answer of a user who cancels.
        dialog.SetSaveFileNameAsker([this](QWidget&, const QString& suggested) {
            suggestedPaths << suggested;
            return savePath;
        });
    }
    // Finds the field by its object name. A name the dialog doesn't use gives null, and callers
    // use the result at once, so the names here have to follow those set in the dialog.
    QLineEdit* Text(const char* name) { return dialog.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    void EnterTexts() {
        Text("ProjectText")->setText(kProject);
        Text("LineSectionText")->setText(kLineSection);
        Text("PreparedByText")->setText(kPreparedBy);
    }
    // The tests look at errors and files right after this call, so they count on the button's work
    // being finished when click() returns.
    void Click(const char* button) { dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click(); }
    void SaveAs(const QString& path) {
        savePath = path;
        Click("SavePdfButton");
    }

    ReportDialog dialog;
    QString savePath;
    QStringList suggestedPaths;
    QStringList errors;
};

// Formatted in the default locale at the time of the call. Tests that leave the locale at C
// therefore get "60.8 mm" with a point. Should the window give no report, the contents are empty,
// and the checks on the texts fail instead of the program stopping here.
ReportContents WorkedExample() {
    std::optional<ReportContents> report =
        PressInWindow(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7")).Report;
    return report.value_or(ReportContents{});
}

// A file that can't be opened reads as empty, so a comparison means something only against
// contents that are not empty.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Qt Test calls this after each test function and each of its rows, also after a failed one.
// Without it a Turkish row would leave its decimal comma to later tests, and
// printingPrintsTheSamePage would look for "60.8 mm" on a page that says "60,8 mm".
void ReportTest::cleanup() { QLocale::setDefault(QLocale::c()); }

// A row lists results in the order of the columns' comments: two for the calculated diameter and
// its size, then five for the checked pipe. An empty results list means that the row compares the
// report just with its inputs and with the window.
void ReportTest::contentsAreTheWindowsTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QStringList>("inputs");   // flow, length, pressure, with their units
    QTest::addColumn<QStringList>("results");  // diameter, size; the checked pipe's name, four figures
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("note");

    // Figures from tests/tools/reference_report.py.
    QTest::newRow("10, 100, 7 in Turkish")
        << kTurkish << "10" << "100" << "7" << QStringList{"10 m³/dk", "100 m", "7 bar (efektif)"}
        << QStringList{"60,8 mm", "2 1/2\" (DN 65)", "2 1/2\" (DN 65)", "68,8 mm", "0,054 bar", "6,95 bar",
                       "5,7 m/s"}
        << QStringList{} << "";
    // The figures fit together: 7 bar less 0.054 bar is 6.946, shown as 6.95 bar. The speed of 5.7
    // m/s stays under the 6 m/s limit, so there is neither a warning nor a note.
    QTest::newRow("10, 100, 7")
        << QLocale::c() << "10" << "100" << "7" << QStringList{"10 m³/dk", "100 m", "7 bar (efektif)"}
        << QStringList{"60.8 mm", "2 1/2\" (DN 65)", "2 1/2\" (DN 65)", "68.8 mm", "0.054 bar", "6.95 bar",
                       "5.7 m/s"}
        << QStringList{} << "";
    // The short line allows a narrow pipe for its pressure loss, but the same air in 35,9 mm runs
    // at 20,8 m/s. The size the warning names, 2 1/2", is the one that gives 5,7 m/s at this flow
    // and pressure in the rows above.
    QTest::newRow("10, 5, 7: too fast")
        << kTurkish << "10" << "5" << "7" << QStringList{"10 m³/dk", "5 m", "7 bar (efektif)"}
        << QStringList{"33,4 mm", "1 1/4\" (DN 32)", "1 1/4\" (DN 32)", "35,9 mm", "0,070 bar", "6,93 bar",
                       "20,8 m/s"}
        << QStringList{"Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 2 1/2\" (DN 65) seçin."} << "";
    // Numbers are printed from their value and not as typed: the blanks and the last zero of "
    // 7.50 " go, "1e2" becomes 100, and point and comma are both taken as the decimal sign.
    QTest::newRow("inputs as the record holds them") << kTurkish << " 7.50 " << "1e2" << "7,5"
                                                     << QStringList{"7,5 m³/dk", "100 m", "7,5 bar (efektif)"}
                                                     << QStringList{} << QStringList{} << "";
    // The calculated diameter is still given, as "0.0 mm" with size "0", but no pipe is checked:
    // its name and figures are empty, and a note says why.
    QTest::newRow("no pipe: pressure 0") << QLocale::c() << "10" << "100" << "0"
                                         << QStringList{"10 m³/dk", "100 m", "0 bar (efektif)"}
                                         << QStringList{"0.0 mm", "0", "", "", "", "", ""} << QStringList{}
                                         << "Basınç 0 ya da daha az olduğu için boru seçilmedi.";
    // 267,6 mm is more than the largest bore of 155,4 mm. The diameter is kept, the size and the
    // pipe's texts stay empty, and the reason is a note and not a warning.
    QTest::newRow("above the largest size")
        << kTurkish << "100" << "1000" << "3" << QStringList{"100 m³/dk", "1000 m", "3 bar (efektif)"}
        << QStringList{"267,6 mm", "", "", "", "", "", ""} << QStringList{}
        << "Çap 155,4 mm'yi aşıyor: tablodaki en büyük boru yetmez.";
}

void ReportTest::contentsAreTheWindowsTexts() {
    QFETCH(QLocale, locale);
    QFETCH(QString, flow);
    QFETCH(QString, length);
    QFETCH(QString, pressure);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QStringList, warnings);
    QFETCH(QString, note);
    // Set before the window is made, so that its labels and the report are both formatted in the
    // row's locale.
    QLocale::setDefault(locale);
    const Press press = PressInWindow(flow, length, pressure);
    // Must come before the report is read on the next line, since dereferencing an empty optional
    // is undefined.
    QVERIFY(press.Report.has_value());
    const ReportContents& report = *press.Report;
    const ReportCheckedPipe& pipe = report.CheckedPipe;
    QCOMPARE((QStringList{report.FreeAirFlow, report.PipeLength, report.InletPressure}), inputs);
    QCOMPARE(report.Program, QStringLiteral("Tesmiran 1.0"));
    QVERIFY(!report.Fittings.has_value());
    QCOMPARE(pipe.Kind, CheckedPipeKind::ChosenSize);
    // What the window shows, the unit beside the diameter added; its note as one line.
    QString shownNote = press.Shown.at(6);
    // The window breaks its note over lines to fit the label, while the report holds it unbroken,
    // so the breaks become blanks before the two are compared.
    shownNote.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QCOMPARE((QStringList{report.InnerDiameter, report.StandardSize, pipe.InnerDiameter, pipe.PressureLoss,
                          pipe.OutletPressure, pipe.AirVelocity}),
             (QStringList{press.Shown.at(0) + QStringLiteral(" mm"), press.Shown.at(1), press.Shown.at(2),
                          press.Shown.at(3), press.Shown.at(4), press.Shown.at(5)}));
    // The window has one label for both kinds of message, the report two fields. With warnings
    // present the label must show them joined by blanks; without them it must show the note, which
    // may be empty.
    QCOMPARE(pipe.Warnings.isEmpty() ? pipe.Note : pipe.Warnings.join(QLatin1Char(' ')), shownNote);
    // Rows without fixed results end here, after the comparison with the window.
    if (results.isEmpty()) return;
    QCOMPARE((QStringList{report.InnerDiameter, report.StandardSize, pipe.Name, pipe.InnerDiameter,
                          pipe.PressureLoss, pipe.OutletPressure, pipe.AirVelocity}),
             results);
    QCOMPARE(pipe.Warnings, warnings);
    QCOMPARE(pipe.Note, note);
}

// A report puts inputs and results side by side, so it may be made only while they belong
// together. The three states checked are before any press, after a good one, and after one that
// failed halfway. In the last, a report would set a flow of 20 m³/dk beside the 60.8 mm calculated
// for 10.
void ReportTest::noReportOfResultsThatAreNotTheInputs() {
    RecordedForm window;
    QVERIFY(!ReportOfSizing(window.form.Sizing()).has_value());  // before the first press
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QVERIFY(ReportOfSizing(window.form.Sizing()).has_value());
    // A press that fails at the length has stored the new flow, and kept the diameter of 10 m³/dk.
    window.Enter(QStringLiteral("20"), QStringLiteral("abc"), QStringLiteral("7"));
    window.Press();
    // Shows that the press did fail, so that the missing report below is due to the mixed state.
    QCOMPARE(window.errors.size(), std::size_t{1});
    QVERIFY(!ReportOfSizing(window.form.Sizing()).has_value());
}

void ReportTest::thePdfHoldsWhatTheWindowShows_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("withFittings");
    QTest::addColumn<QStringList>("found");

    const QStringList method{"DIN 2440", "6 m/s", "güvenli taraftadır", "1,01325 bar"};
    // Takes its list by value, so the Turkish texts in method stay as they are for the other rows.
    // The air pressure is the one text there with a decimal, hence the single replacement.
    const auto inC = [](QStringList texts) {
        for (QString& text : texts) text.replace(QStringLiteral("1,01325"), QStringLiteral("1.01325"));
        return texts;
    };
    // Figures from tests/tools/reference_report.py.
    QTest::newRow("10, 100, 7 in Turkish")
        << kTurkish << "100" << false
        << QStringList{"10 m³/dk", "100 m", "7 bar (efektif)", "60,8 mm", "2 1/2\" (DN 65)", "68,8 mm",
                       "0,054 bar", "6,95 bar", "5,7 m/s"} + method;
    QTest::newRow("10, 100, 7")
        << QLocale::c() << "100" << false
        << QStringList{"10 m³/dk", "100 m", "7 bar (efektif)", "60.8 mm", "2 1/2\" (DN 65)", "68.8 mm",
                       "0.054 bar", "6.95 bar", "5.7 m/s"} + inC(method);
    const QString warning =
        QStringLiteral("Uyarı: Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 2 1/2\" (DN 65) seçin.");
    QTest::newRow("10, 5, 7 in Turkish: too fast")
        << kTurkish << "5" << false
        << QStringList{"5 m", "33,4 mm", "1 1/4\" (DN 32)", "35,9 mm", "0,070 bar", "6,93 bar", "20,8 m/s",
                       warning};
    // The warning is the same in both locales, since "6 m/s" and the size in inches have no
    // decimal sign.
    QTest::newRow("10, 5, 7: too fast")
        << QLocale::c() << "5" << false
        << QStringList{"5 m", "33.4 mm", "1 1/4\" (DN 32)", "35.9 mm", "0.070 bar", "6.93 bar", "20.8 m/s",
                       warning};
    const QString source = QStringLiteral("Crane, Flow of Fluids, Technical Paper 410");
    // 75,2 m is the straight pipe plus the fittings of FittingsExample. Against the 100 m row the
    // loss falls with the length, 0,054 x 0,752 = 0,041 bar, which leaves 6,96 bar at the outlet.
    // The diameter drops to 57,4 mm, but the standard size stays the same.
    QTest::newRow("fittings in Turkish")
        << kTurkish << "75,2" << true
        << QStringList{"75,2 m", "50 m", "90° Dirsek", "16,5 m", "T Parça, Branşman", "8,3 m", "Küresel Vana",
                       "0,4 m", "25,2 m", "57,4 mm", "2 1/2\" (DN 65)", "68,8 mm", "0,041 bar", "6,96 bar",
                       source};
    QTest::newRow("fittings")
        << QLocale::c() << "75.2" << true
        << QStringList{"75.2 m", "50 m", "90° Dirsek", "16.5 m", "8.3 m", "0.4 m", "25.2 m", "57.4 mm",
                       "68.8 mm", "0.041 bar", "6.96 bar", source};
}

void ReportTest::thePdfHoldsWhatTheWindowShows() {
    QFETCH(QLocale, locale);
    QFETCH(QString, length);
    QFETCH(bool, withFittings);
    QFETCH(QStringList, found);
    // Comes before any work, because every check on the page below reads it through these tools.
    if (!HavePopplerTools()) QSKIP("pdftotext, pdfinfo or pdffonts is not installed here");
    QLocale::setDefault(locale);
    std::optional<ReportContents> results =
        PressInWindow(QStringLiteral("10"), length, QStringLiteral("7")).Report;
    QVERIFY(results.has_value());
    // The window knows no fittings, so they are added to its report by hand, with the decimal sign
    // of the locale the other figures use.
    if (withFittings) results->Fittings = FittingsExample(locale.decimalPoint().at(0));
    QTemporaryDir folder;
    RecordedDialog report(*results);
    report.EnterTexts();
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    report.SaveAs(path);
    QCOMPARE(report.errors, QStringList());

    const QString text = PdfText(path);
    // Texts expected in every row, whatever the figures. Of the time only the first eight
    // characters are compared, so what follows them may change between the save and this line.
    found << QStringLiteral("Basınçlı Hava Hattı Boru Çapı Hesabı") << QStringLiteral("Tesmiran 1.0")
          << kProject << kLineSection << kPreparedBy << ReportMadeAt(QDateTime::currentDateTime()).left(8);
    for (const QString& expected : found) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    }
    // Checked in both directions: the source of the fittings' figures must stand on a page with
    // fittings and be absent from one without.
    QCOMPARE(text.contains(QStringLiteral("Technical Paper 410")), withFittings);
    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    // pdfinfo adds the name in brackets when it recognises the measurements as a standard size.
    QVERIFY(PdfInfo(path, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    QCOMPARE(PdfInfo(path, QStringLiteral("Title")), QStringLiteral("Basınçlı Hava Hattı Boru Çapı Hesabı"));
    QCOMPARE(PdfInfo(path, QStringLiteral("Creator")), QStringLiteral("Tesmiran 1.0"));
    const auto fonts = PdfFonts(path);
    // Without this check an empty table of fonts would pass the loop below.
    QVERIFY(!fonts.isEmpty());
    for (const auto& [name, embedded] : fonts) QVERIFY2(embedded, qPrintable(name));
}

// Searches the bytes of the file, so it needs none of the tools and runs everywhere. It can find
// these marks because they stand outside compressed streams. A save that failed gives empty bytes,
// and the first check fails.
void ReportTest::thePdfIsPdfA() {
    QTemporaryDir folder;
    RecordedDialog report(WorkedExample());
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    report.SaveAs(path);
    const QByteArray pdf = Contents(path);
    // PDF/A-1b: the identification in the XMP metadata and the sRGB output intent.
    QVERIFY(pdf.contains("pdfaid:part=\"1\""));
    QVERIFY(pdf.contains("pdfaid:conformance=\"B\""));
    QVERIFY(pdf.contains("/S/GTS_PDFA1"));
}

// A scale of 1.0 means the page is not shrunk at all. The last words differ because a page with
// fittings ends its method with another sentence.
void ReportTest::thePageFitsOnOnePage_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("withFittings");
    QTest::addColumn<bool>("longest");        // every text at the longest the dialog takes, in one word
    QTest::addColumn<double>("leastScale");   // the page drawn at least this large
    QTest::addColumn<QString>("lastWords");   // of the method, at the foot of the page

    QTest::newRow("worked example") << "100" << false << false << 1.0 << "en küçük standart ölçü önerilir.";
    // At full size with the fonts of Linux; a font with taller lines (Windows') may shrink it a little.
    QTest::newRow("fullest page: fittings and a warning")
        << "5" << true << false << 0.9 << "yuvarlama boruyu hiç küçültmez.";
    QTest::newRow("longest texts") << "5" << true << true << 0.3 << "yuvarlama boruyu hiç küçültmez.";
}

// Lays the page out directly first, since the scale can't be read from a finished PDF, and then
// saves through the dialog to see that the real file has one page with its last words on it.
void ReportTest::thePageFitsOnOnePage() {
    QFETCH(QString, length);
    QFETCH(bool, withFittings);
    QFETCH(bool, longest);
    QFETCH(double, leastScale);
    QFETCH(QString, lastWords);
    QLocale::setDefault(kTurkish);
    ReportContents contents = PressInWindow(QStringLiteral("10"), length, QStringLiteral("7")).Report.value();
    if (withFittings) contents.Fittings = FittingsExample(QLatin1Char(','));
    QTemporaryDir folder;
    RecordedDialog report(contents);
    report.EnterTexts();
    const int most = report.Text("ProjectText")->maxLength();
    // A QLineEdit takes 32767 characters unless told otherwise, so this shows that the dialog sets
    // a limit of its own. The scale expected for the longest texts depends on it.
    QVERIFY(most <= 1000);
    if (longest) {
        // Wide letters without a blank leave no place to break between words, so the layout has to
        // break inside the word or run over the margin.
        const QString word(most, QLatin1Char('W'));
        for (const char* name : {"ProjectText", "LineSectionText", "PreparedByText"}) {
            report.Text(name)->setText(word);
        }
        // Seven kinds of fitting, as many as the dialog offers.
        const ReportFitting elbows = contents.Fittings->Fittings.front();
        // Three kinds and four more make seven. The row is copied out first because push_back may
        // move the vector's elements and leave a reference to one of them dangling. This branch
        // needs a row that also has fittings.
        for (int i = 0; i < 4; ++i) contents.Fittings->Fittings.push_back(elbows);
        // The dialog was given the contents before the four rows were added, so it has to be given
        // them again.
        report.dialog.SetResults(contents);
    }

    // The PDF goes to memory: the writer serves here as the device to measure with, and nothing it
    // writes is read.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Has to come before width() and height() are read, because those give the area inside the
    // margins of the current page layout.
    writer.setPageLayout(ReportPageLayout());
    const QSizeF body(writer.width(), writer.height());
    const ReportLayout layout = LayOutReport(report.dialog.Contents(), writer, body);
    const QSizeF drawn = layout.Document->size() * layout.Scale;
    // Width times scale may come out a rounding error above the width it was fitted to, hence the
    // tiny allowance.
    QVERIFY2(drawn.width() <= body.width() * (1 + 1e-9),
             qPrintable(QString::number(drawn.width() / body.width())));
    QVERIFY2(drawn.height() <= body.height(), qPrintable(QString::number(drawn.height() / body.height())));
    QVERIFY2(layout.Scale >= leastScale, qPrintable(QString::number(layout.Scale)));
    // Paper is not the screen: twice the desktop's font size changes nothing on the page.
    const QFont desktop = QApplication::font();
    QFont larger = desktop;
    larger.setPointSizeF(desktop.pointSizeF() * 2);
    QApplication::setFont(larger);
    const double scaleWithLargerFont = LayOutReport(report.dialog.Contents(), writer, body).Scale;
    // Put back before the comparison: a failed QCOMPARE returns from the function at once and
    // would leave the doubled font to the tests that follow.
    QApplication::setFont(desktop);
    QCOMPARE(scaleWithLargerFont, layout.Scale);

    // The checks on the layout above need no tools and have been made by the time a machine
    // without them skips the rest.
    if (!HavePopplerTools()) QSKIP("pdftotext or pdfinfo is not installed here");
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    report.SaveAs(path);
    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    QString text = PdfText(path);
    QVERIFY2(text.endsWith(lastWords), qPrintable(text.right(80)));  // there whole, nothing cut off below
    if (longest) {
        // Each line break inside the word came back from PdfText as a blank. With the blanks gone
        // the pieces join again, and a run of the full length shows that no letter was lost.
        text.remove(QLatin1Char(' '));
        QVERIFY(text.contains(QString(most, QLatin1Char('W'))));  // broken into lines, not cut off
    }
}

// Swaps the desktop's text and background colours while the report is saved, then looks at the
// page as a picture, because the text of a white-on-white page would still be found by pdftotext.
void ReportTest::aDarkDesktopStillPrintsBlackOnWhite() {
    if (Tool("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed here");
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) dark.setColor(role, Qt::white);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) dark.setColor(role, Qt::black);
    QApplication::setPalette(dark);
    QTemporaryDir folder;
    RecordedDialog report(WorkedExample());
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    report.SaveAs(path);
    // Put back straight after the save, before a failing check can leave the function with the
    // dark palette still set.
    QApplication::setPalette(desktop);
    // At 40 dots per inch A4 is about 331 by 468 pixels, few enough to look at one by one. With
    // -singlefile the name gets no page number, so the picture is page.png. If the tool fails, the
    // image is null and the next check says so.
    ToolOutput("pdftoppm",
               {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("40"),
                QStringLiteral("-singlefile"), path, folder.filePath(QStringLiteral("page"))});
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    int darkest = 255;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) darkest = std::min(darkest, qGray(page.pixel(x, y)));
    }
    // The corner lies in the margin, so it shows the colour of the paper itself.
    QCOMPARE(qGray(page.pixel(0, 0)), 255);
    // Not compared with 0, because strokes thinner than a pixel at this resolution come out grey.
    // White text on white paper would leave the darkest pixel near 255.
    QVERIFY2(darkest < 64, qPrintable(QString::number(darkest)));
}

void ReportTest::aFailedWriteSaysWhereAndWhyAndKeepsTheOldFile_data() {
    QTest::addColumn<QString>("place");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("folder that is a file") << "file";
#ifdef Q_OS_UNIX
    // These two rows rest on the Unix file size limit and permission bits, so they exist only
    // there.
    QTest::newRow("full disk") << "full";
    QTest::newRow("folder without write rights") << "read-only";
#endif
}

// In the first two places no file can exist at the path; in the other two an older report lies
// there and must survive. The obstacle is set up, the save tried, the obstacle removed, and only
// then is anything checked.
void ReportTest::aFailedWriteSaysWhereAndWhyAndKeepsTheOldFile() {
    QFETCH(QString, place);
    QTemporaryDir folder;
    QDir dir(folder.path());
    const QByteArray old = "the report that was here";
    QString path;
    if (place == QStringLiteral("missing")) {
        path = dir.filePath(QStringLiteral("gone/rapor.pdf"));
    } else if (place == QStringLiteral("file")) {
        // A file stands where the path needs a folder, so nothing can be created beneath it.
        QFile file(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        path = dir.filePath(QStringLiteral("notes.txt/rapor.pdf"));
    } else {
        QVERIFY(dir.mkdir(QStringLiteral("reports")));
        path = dir.filePath(QStringLiteral("reports/rapor.pdf"));
        // Closed at the end of this branch, which writes the old contents out before the save is
        // tried.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    RecordedDialog report(WorkedExample());
#ifdef Q_OS_UNIX
    rlimit before{};
    // Read in every row because the limit is put back in every row, changed or not.
    getrlimit(RLIMIT_FSIZE, &before);
    if (place == QStringLiteral("full")) {
        // Writes beyond 4 KiB fail as on a full disk (EFBIG instead of ENOSPC), for root too.
        signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the limit
        // again without special rights. The report has to be larger than these 4096 bytes for the
        // write to fail.
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    if (place == QStringLiteral("read-only")) {
        // Skips before the rights are changed, so there is nothing to restore.
        if (geteuid() == 0) QSKIP("root writes into a folder without write rights");
        // Reading and entering stay allowed, but no file can be created, renamed or removed in the
        // folder.
        QFile::setPermissions(dir.filePath(QStringLiteral("reports")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
#endif
    report.SaveAs(path);
#ifdef Q_OS_UNIX
    // Undone before the checks, since a failing one returns at once: the limit would then hit
    // whatever later tests write, and QTemporaryDir couldn't empty a folder without write rights.
    // In the rows without a "reports" folder the last call finds nothing and changes nothing.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, SIG_DFL);
    QFile::setPermissions(dir.filePath(QStringLiteral("reports")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
    QCOMPARE(report.errors.size(), 1);
    const QString message = report.errors.front();
    QVERIFY2(message.startsWith(
                 QStringLiteral("Rapor kaydedilemedi:\n%1\n\n").arg(QDir::toNativeSeparators(path))),
             qPrintable(message));
    // And why, after a blank line.
    QVERIFY2(message.section(QStringLiteral("\n\n"), 1).trimmed().size() > 3, qPrintable(message));
    // Comparing the bytes shows that the old report was neither replaced nor cut short by the part
    // that fitted under the limit.
    if (place == QStringLiteral("full") || place == QStringLiteral("read-only")) {
        QCOMPARE(Contents(path), old);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("reports"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("rapor.pdf")});
    } else {
        QVERIFY(!QFile::exists(path));
    }
    // The next folder suggested is not the one that failed.
    QVERIFY(!report.dialog.SuggestedPath().startsWith(QFileInfo(path).absolutePath() + QLatin1Char('/')));
}

// An empty path stands for a cancelled dialog. That the question was asked once shows the click
// did arrive, and that silence is the answer to cancelling and not to a dead button.
void ReportTest::cancellingTheSaveDialogWritesNothing() {
    QTemporaryDir folder;
    RecordedDialog report(WorkedExample());
    report.SaveAs(QString());
    QCOMPARE(report.suggestedPaths.size(), 1);
    QCOMPARE(report.errors, QStringList());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void ReportTest::theSuggestedNameIsSafe_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("name");

    QTest::newRow("no project") << "" << "Tesmiran raporu 2026-12-18.pdf";
    QTest::newRow("blanks only") << "   " << "Tesmiran raporu 2026-12-18.pdf";
    QTest::newRow("Turkish letters") << "Çağlayan Işık Ödül Şube Üİğ"
                                     << "Tesmiran raporu Çağlayan Işık Ödül Şube Üİğ 2026-12-18.pdf";
    // The separators become blanks while the dots stay: without a slash between them ".." is just
    // part of a name and leads to no other folder.
    QTest::newRow("path separators")
        << "../../etc/passwd" << "Tesmiran raporu .. .. etc passwd 2026-12-18.pdf";
    // The colon and the backslash after "C" are two forbidden characters in a row, yet give one
    // blank.
    QTest::newRow("Windows path") << "C:\\Users\\x" << "Tesmiran raporu C Users x 2026-12-18.pdf";
    QTest::newRow("what Windows forbids")
        << "a<b>c\"d|e?f*g" << "Tesmiran raporu a b c d e f g 2026-12-18.pdf";
    QTest::newRow("tabs and line breaks") << "Hat\t1\r\n2" << "Tesmiran raporu Hat 1 2 2026-12-18.pdf";
    QTest::newRow("control characters")
        << QStringLiteral("A\u0001B\u007fC") << "Tesmiran raporu A B C 2026-12-18.pdf";
    // Trimmed before the date is added, so no stray dot or double blank is left in front of it.
    QTest::newRow("dots and blanks at the end") << "Hat 3. . " << "Tesmiran raporu Hat 3 2026-12-18.pdf";
    const auto named = [](int xs) {
        return QStringLiteral("Tesmiran raporu %1 2026-12-18.pdf").arg(QString(xs, QLatin1Char('x')));
    };
    // The limit of 60 counts the project alone; the words before it and the date after it are
    // added whole.
    QTest::newRow("long") << QString(100, QLatin1Char('x')) << named(60);
    // The 60th character is the first half of an emoji's pair: the name ends before it.
    QTest::newRow("never half a character")
        << QString(59, QLatin1Char('x')) + QStringLiteral("😀😀") << named(59);
}

void ReportTest::theSuggestedNameIsSafe() {
    QFETCH(QString, project);
    QFETCH(QString, name);
    // The date is passed in, so the expected names don't depend on the day of the run.
    QCOMPARE(SuggestedReportFileName(project, QDate(2026, 12, 18)), name);
}

void ReportTest::theSaveDialogStartsInDocumentsThenInTheLastFolder() {
    RecordedDialog report(WorkedExample());
    report.Text("ProjectText")->setText(QStringLiteral("Çağlayan/Ilıca"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The day is read before and after the suggestion, and either is accepted, so a run across
    // midnight doesn't fail.
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString first = report.dialog.SuggestedPath();
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(documents).absoluteFilePath());
    QVERIFY2(
        QFileInfo(first).fileName() == QStringLiteral("Tesmiran raporu Çağlayan Ilıca %1.pdf").arg(before) ||
            QFileInfo(first).fileName() == QStringLiteral("Tesmiran raporu Çağlayan Ilıca %1.pdf").arg(after),
        qPrintable(first));
    QTemporaryDir folder;
    // The chosen name differs from the suggested one, and just its folder is expected to carry
    // over to the next suggestion.
    report.SaveAs(QDir(folder.path()).filePath(QStringLiteral("başka ad.pdf")));
    QCOMPARE(report.errors, QStringList());
    QCOMPARE(QFileInfo(report.dialog.SuggestedPath()).absolutePath(),
             QFileInfo(folder.path()).absoluteFilePath());
    // The texts stay for the next report.
    QCOMPARE(report.Text("ProjectText")->text(), QStringLiteral("Çağlayan/Ilıca"));
}

void ReportTest::printingPrintsTheSamePage() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("yazdırılan.pdf"));
    RecordedDialog report(WorkedExample());
    report.EnterTexts();
    int asked = 0;
    // Takes the place of the user in the print dialog: it turns the printer to a PDF file and
    // accepts. A wrong page layout is answered with false, since QVERIFY can't return from a
    // function that gives a bool; then nothing is printed, and the check that the file exists
    // fails.
    report.dialog.SetPrintDialogRunner([&](QWidget&, QPrinter& printer) {
        ++asked;
        // The page as it reaches the print dialog: A4 with the binder's margins.
        if (printer.pageLayout().pageSize().id() != QPageSize::A4 ||
            printer.pageLayout().margins(QPageLayout::Millimeter).left() != 25) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    // The printer is set up before the runner sees it and drawn on after it returns true, so the
    // redirection made there decides where the page goes.
    report.Click("PrintButton");
    QCOMPARE(asked, 1);
    QCOMPARE(report.errors, QStringList());
    QVERIFY(QFile::exists(path));
    if (!HavePopplerTools()) QSKIP("pdftotext or pdfinfo is not installed here");
    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = PdfText(path);
    for (const QString& expected :
         {kProject, QStringLiteral("60.8 mm"), QStringLiteral("5.7 m/s"), QStringLiteral("DIN 2440")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
    // Cancelled in the print dialog: nothing is printed, nothing said.
    QVERIFY(QFile::remove(path));
    report.dialog.SetPrintDialogRunner([](QWidget&, QPrinter&) { return false; });
    report.Click("PrintButton");
    QVERIFY(!QFile::exists(path));
    QCOMPARE(report.errors, QStringList());
}

void ReportTest::noPrinterGivesAMessage() {
    RecordedDialog report(WorkedExample());
    // What Qt leaves where the system has no printer: PDF output, with no file to write to. (Never a real
    // printer here: a page would come out of it.)
    report.dialog.SetPrintDialogRunner([](QWidget&, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        return true;
    });
    // The runner accepted, so the message has to come from the dialog looking at the printer
    // itself. Comparing the whole list also shows that it is given once.
    report.Click("PrintButton");
    QCOMPARE(report.errors, QStringList{QStringLiteral(
                                "Yazıcı bulunamadı: rapor yazdırılmadı. Bir yazıcı kurun ya da raporu PDF "
                                "olarak kaydedin.")});
}

// Checks the texts with their "&" marks and gathers the marked letters as it goes. Two controls
// with the same letter would make Alt and that letter ambiguous.
void ReportTest::theDialogsTextsHaveAccessKeys() {
    ReportDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Hesap Raporu"));
    QStringList keys;
    for (const auto& [caption, text, field] :
         {std::tuple{"ProjectCaption", "&Proje :", "ProjectText"},
          std::tuple{"LineSectionCaption", "&Hat / Bölüm :", "LineSectionText"},
          std::tuple{"PreparedByCaption", "Hazır&layan :", "PreparedByText"}}) {
        const QLabel* label = dialog.findChild<QLabel*>(QString::fromLatin1(caption));
        QCOMPARE(label->text(), QString::fromUtf8(text));
        // A label can't take the focus; its access key moves to its buddy, so the right field has
        // to be set as such.
        QCOMPARE(label->buddy(), dialog.findChild<QLineEdit*>(QString::fromLatin1(field)));
        // The letter after the mark, in lower case because the key doesn't tell cases apart:
        // "Hazır&layan :" gives "l".
        keys << label->text().section(QLatin1Char('&'), 1).left(1).toLower();
    }
    for (const auto& [button, text] :
         {std::pair{"SavePdfButton", "PDF Olarak &Kaydet…"}, std::pair{"PrintButton", "&Yazdır…"},
          std::pair{"CloseButton", "Kap&at"}}) {
        const QPushButton* push = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
        QCOMPARE(push->text(), QString::fromUtf8(text));
        keys << push->text().section(QLatin1Char('&'), 1).left(1).toLower();
    }
    keys.removeDuplicates();
    // Three fields and three buttons: p, h, l, k, y and a. A letter used twice would leave fewer
    // than six.
    QCOMPARE(keys.size(), 6);
}

}  // namespace tesmiran

// Makes the application object the widgets, fonts and palettes need and then runs the slots. The
// moc file is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(tesmiran::ReportTest)
#include "report_test.moc"

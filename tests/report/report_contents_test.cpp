// What the report holds, without a window or a page: the figures of a calculation as the window's texts
// make them, the pipe checked, the fittings while the length is theirs, and a safe name for its file.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtTest>

#include "report/report_contents.h"
#include "report/report_file_name.h"
#include "sizing/effective_length.h"
#include "texts/calculation.h"
#include "tests/locales.h"

namespace tesmiran {

// Checks the texts of a report against figures worked out separately, and the file name suggested
// for it. A Calculation is told the input texts with FollowInputs and makes its results with
// Press; ReportOfCalculation then gives the report, or nothing while the texts followed are not
// those of the results. Numbers are written in the default locale, so a test that needs a certain
// one sets it before it asks for the report. The date and the file name are tested on their own,
// with a fixed date passed in.
class ReportContentsTest : public QObject {
    Q_OBJECT

private slots:
    // noReportOfResultsThatAreNotCurrent sets no locale and expects "60.8 mm" with a point, so it
    // relies on C being put back.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void contentsAreTheWindowsFigures_data();
    void contentsAreTheWindowsFigures();
    void noReportOfResultsThatAreNotCurrent();
    void theFittingsShowHowTheLengthWasMade();
    void theDateIsNumericInEveryLocale();
    void theSuggestedNameIsSafe_data();
    void theSuggestedNameIsSafe();
};

namespace {

// Both calls get the same texts, or the results would not be current and there would be no report.
// The texts must be ones Press accepts, as it throws on others.
Calculation Pressed(const QString& flow, const QString& length, const QString& pressure) {
    Calculation calculation;
    calculation.FollowInputs({flow, length, pressure});
    calculation.Press({flow, length, pressure});
    return calculation;
}

}  // namespace

void ReportContentsTest::contentsAreTheWindowsFigures_data() {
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
    // A diameter of 60.8 mm is served by the pipe of 68.8 mm inside. The outlet pressure is 7 -
    // 0.054 = 6.946, shown as 6.95 bar.
    QTest::newRow("10, 100, 7")
        << QLocale::c() << "10" << "100" << "7" << QStringList{"10 m³/dk", "100 m", "7 bar (efektif)"}
        << QStringList{"60.8 mm", "2 1/2\" (DN 65)", "2 1/2\" (DN 65)", "68.8 mm", "0.054 bar", "6.95 bar",
                       "5.7 m/s"}
        << QStringList{} << "";
    // The short line gets by with 35,9 mm, where the air runs at 20,8 m/s, over the limit of 6.
    // The warning names 2 1/2" because the same flow and pressure run at 5,7 m/s in it, as the
    // first row shows.
    QTest::newRow("10, 5, 7: too fast")
        << kTurkish << "10" << "5" << "7" << QStringList{"10 m³/dk", "5 m", "7 bar (efektif)"}
        << QStringList{"33,4 mm", "1 1/4\" (DN 32)", "1 1/4\" (DN 32)", "35,9 mm", "0,070 bar", "6,93 bar",
                       "20,8 m/s"}
        << QStringList{"Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 2 1/2\" (DN 65) seçin."} << "";
    // A point or a comma, blanks around the number and an exponent are all read; the report writes
    // the number, not the text typed, so " 7.50 " becomes 7,5 and 1e2 becomes 100.
    QTest::newRow("inputs as the record holds them")
        << kTurkish << " 7.50 " << "1e2" << "7,5" << QStringList{"7,5 m³/dk", "100 m", "7,5 bar (efektif)"}
        << QStringList{"53,9 mm", "2 1/2\" (DN 65)", "2 1/2\" (DN 65)", "68,8 mm", "0,030 bar", "7,47 bar",
                       "4,0 m/s"}
        << QStringList{} << "";
    // There is still a report: the diameter and the size read 0, the checked pipe's five texts are
    // empty and the note says why.
    QTest::newRow("no pipe: pressure 0")
        << QLocale::c() << "10" << "100" << "0" << QStringList{"10 m³/dk", "100 m", "0 bar (efektif)"}
        << QStringList{"0.0 mm", "0", "", "", "", "", ""} << QStringList{}
        << "Basınç 0 ya da daha az olduğu için boru seçilmedi.";
    // 267,6 mm is more than the largest pipe's 155,4 mm. The diameter is still given, but the size
    // is empty here, not "0" as in the row before.
    QTest::newRow("above the largest size")
        << kTurkish << "100" << "1000" << "3" << QStringList{"100 m³/dk", "1000 m", "3 bar (efektif)"}
        << QStringList{"267,6 mm", "", "", "", "", "", ""} << QStringList{}
        << "Çap 155,4 mm'yi aşıyor: tablodaki en büyük boru yetmez.";
}

void ReportContentsTest::contentsAreTheWindowsFigures() {
    QFETCH(QLocale, locale);
    QFETCH(QString, flow);
    QFETCH(QString, length);
    QFETCH(QString, pressure);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QStringList, warnings);
    QFETCH(QString, note);
    // Must come before the report is made, as its numbers become text at that moment.
    QLocale::setDefault(locale);
    const std::optional<ReportContents> report = ReportOfCalculation(Pressed(flow, length, pressure));
    QVERIFY(report.has_value());
    const ReportCheckedPipe& pipe = report->CheckedPipe;
    // The extra parentheses keep the macro from taking the commas inside the braces for further
    // arguments.
    QCOMPARE((QStringList{report->FreeAirFlow, report->PipeLength, report->InletPressure}), inputs);
    QCOMPARE(report->Program, QStringLiteral("Tesmiran 1.0"));
    // No fittings were handed to the calculation, so the length counts as typed.
    QVERIFY(!report->Fittings.has_value());
    QCOMPARE(pipe.Kind, CheckedPipeKind::ChosenSize);
    QCOMPARE((QStringList{report->InnerDiameter, report->StandardSize, pipe.Name, pipe.InnerDiameter,
                          pipe.PressureLoss, pipe.OutletPressure, pipe.AirVelocity}),
             results);
    QCOMPARE(pipe.Warnings, warnings);
    QCOMPARE(pipe.Note, note);
    // The three texts of the dialog and the date are the dialog's to add.
    QVERIFY(report->Project.isEmpty() && report->LineSection.isEmpty() && report->PreparedBy.isEmpty());
    QVERIFY(report->MadeAt.isEmpty());
}

void ReportContentsTest::noReportOfResultsThatAreNotCurrent() {
    Calculation calculation;
    QVERIFY(!ReportOfCalculation(calculation).has_value());  // before the first press
    // A first press counts as current even without FollowInputs before it.
    calculation.Press({QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7")});
    QVERIFY(ReportOfCalculation(calculation).has_value());
    // A press that fails at the length has stored the new flow, and kept the diameter of 10 m³/dk.
    const Calculation::InputTexts failing{QStringLiteral("20"), QStringLiteral("abc"), QStringLiteral("7")};
    calculation.FollowInputs(failing);
    // The calculation stays usable after the exception, and the checks below go on with the same
    // object.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, calculation.Press(failing));
    QVERIFY(!ReportOfCalculation(calculation).has_value());
    // Typed back, the results are current: the report is theirs, not the failed press's.
    calculation.FollowInputs({QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7")});
    const std::optional<ReportContents> report = ReportOfCalculation(calculation);
    QVERIFY(report.has_value());
    // The stored flow is 20 since the failed press, so a report that took it from there would say
    // 20 beside the diameter of 10.
    QCOMPARE(report->FreeAirFlow, QStringLiteral("10 m³/dk"));
    QCOMPARE(report->InnerDiameter, QStringLiteral("60.8 mm"));
}

void ReportContentsTest::theFittingsShowHowTheLengthWasMade() {
    QLocale::setDefault(kTurkish);
    // The worked example (tests/tools/reference_report.py): 50 m, eight 90° elbows, two tees through the
    // branch, two ball valves, at 10 m³/dk and 7 bar: 75,2 m at 2 1/2" (DN 65), 68,8 mm.
    const EffectiveLength outcome = SolveEffectiveLength("10", "7", "50", {8, 0, 0, 0, 2, 2, 0}, ',');
    Calculation calculation;
    // The length goes in exactly as the solver wrote it, with the decimal comma it was asked for.
    const Calculation::InputTexts texts{QStringLiteral("10"), QString::fromStdString(outcome.Length),
                                        QStringLiteral("7")};
    calculation.FollowInputs(texts);
    // Handed over while the length followed is the solver's own text; the press then uses the same
    // texts.
    calculation.FittingsWritten(outcome);
    calculation.Press(texts);
    const std::optional<ReportContents> report = ReportOfCalculation(calculation);
    QVERIFY(report.has_value() && report->Fittings.has_value());
    QCOMPARE(report->PipeLength, QStringLiteral("75,2 m"));
    const ReportFittings& fittings = *report->Fittings;
    QCOMPARE(fittings.StraightLength, QStringLiteral("50 m"));
    QStringList rows;
    for (const ReportFitting& fitting : fittings.Fittings) {
        rows << QStringList{fitting.Name, fitting.Count, fitting.LengthPerDiameter, fitting.AddedLength}.join(u'|');
    }
    // Count times length per diameter times the inner diameter of 68,8 mm: 8 × 30 × 0,0688 = 16,5
    // m, 2 × 60 × 0,0688 = 8,3 m and 2 × 3 × 0,0688 = 0,4 m. Fittings with a count of 0 have no
    // row.
    QCOMPARE(rows, (QStringList{"90° Dirsek|8|30|16,5 m", "T Parça, Branşman|2|60|8,3 m", "Küresel Vana|2|3|0,4 m"}));
    QCOMPARE(fittings.AddedLength, QStringLiteral("25,2 m"));
    // 50 m and the 25,18 m added make 75,18, shown as 75,2.
    QCOMPARE(fittings.EffectiveLength, QStringLiteral("75,2 m"));
    // The added length grows with this pipe's diameter, and the pipe is chosen for the length with
    // the fittings in it, so the report names the pipe on which the two agree.
    QCOMPARE(fittings.Pipe, QStringLiteral("2 1/2\" (DN 65)"));
    QCOMPARE(fittings.PipeInnerDiameter, QStringLiteral("68,8 mm"));
}

void ReportContentsTest::theDateIsNumericInEveryLocale() {
    // 18 can only be a day, so a format with the month first would show. The seconds are dropped,
    // not rounded.
    const QDateTime madeAt(QDate(2026, 12, 18), QTime(22, 19, 1));
    for (const QLocale& locale : {QLocale::c(), kTurkish, QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        QCOMPARE(ReportMadeAt(madeAt), QStringLiteral("18.12.2026 22:19"));
    }
}

void ReportContentsTest::theSuggestedNameIsSafe_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("name");

    QTest::newRow("no project") << "" << "Tesmiran raporu 2026-12-18.pdf";
    QTest::newRow("blanks only") << "   " << "Tesmiran raporu 2026-12-18.pdf";
    QTest::newRow("Turkish letters") << "Çağlayan Işık Ödül Şube Üİğ"
                                     << "Tesmiran raporu Çağlayan Işık Ödül Şube Üİğ 2026-12-18.pdf";
    // The separators become blanks and the dots stay, which leaves one name without folders in it.
    QTest::newRow("path separators") << "../../etc/passwd" << "Tesmiran raporu .. .. etc passwd 2026-12-18.pdf";
    // The colon and the backslash after it make one blank, not two.
    QTest::newRow("Windows path") << "C:\\Users\\x" << "Tesmiran raporu C Users x 2026-12-18.pdf";
    QTest::newRow("what Windows forbids") << "a<b>c\"d|e?f*g" << "Tesmiran raporu a b c d e f g 2026-12-18.pdf";
    QTest::newRow("tabs and line breaks") << "Hat\t1\r\n2" << "Tesmiran raporu Hat 1 2 2026-12-18.pdf";
    QTest::newRow("control characters") << QStringLiteral("A\u0001B\u007fC") << "Tesmiran raporu A B C 2026-12-18.pdf";
    // Blanks and dots go from the end in turn until a character of another kind is met.
    QTest::newRow("dots and blanks at the end") << "Hat 3. . " << "Tesmiran raporu Hat 3 2026-12-18.pdf";
    const auto named = [](int xs) {
        return QStringLiteral("Tesmiran raporu %1 2026-12-18.pdf").arg(QString(xs, QLatin1Char('x')));
    };
    // Only the project's part is cut, to 60 UTF-16 units; the date and the ending stay whole.
    QTest::newRow("long") << QString(100, QLatin1Char('x')) << named(60);
    // The 60th character is the first half of an emoji's pair: the name ends before it.
    QTest::newRow("never half a character") << QString(59, QLatin1Char('x')) + QStringLiteral("😀😀") << named(59);
}

void ReportContentsTest::theSuggestedNameIsSafe() {
    QFETCH(QString, project);
    QFETCH(QString, name);
    QCOMPARE(SuggestedReportFileName(project, QDate(2026, 12, 18)), name);
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::ReportContentsTest)
#include "report_contents_test.moc"

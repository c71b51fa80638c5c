// "Bağlantı Parçaları…", which writes the effective length of the fittings into the length field, and
// "Rapor…", which makes the report of the results shown, with the pipe shown in "Seçilen Boruda" and the
// fittings; their access keys.

#include <QLocale>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "recorded_form.h"
#include "tests/locales.h"
#include "window/fittings_dialog.h"
#include "window/report_dialog.h"

namespace tesmiran {

class Form1FittingsAndReportTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theFittingsWriteTheEffectiveLength_data();
    void theFittingsWriteTheEffectiveLength();
    void cancellingTheFittingsChangesNothing();
    void theFittingsDialogKeepsWhatWasTypedForTheRun();
    void theReportWaitsForAPress();
    void staleResultsAskForAPressFirst();
    void theReportHoldsTheResultsAndThePipeShown_data();
    void theReportHoldsTheResultsAndThePipeShown();
    void theReportHoldsTheFittingsWhileTheLengthIsTheirs();
    void accessKeysReachTheAdditions_data();
    void accessKeysReachTheAdditions();
};

namespace {

// Runs `inDialog` on the dialog of type D once `open` has opened it modally (at once, or, for an access
// key, a moment later), then closes it if `inDialog` left it open.
template <typename D>
void WhileOpen(RecordedForm& window, const std::function<void()>& open,
               const std::function<void(D&)>& inDialog) {
    bool ran = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, &window.form, [&] {
        D* dialog = window.form.findChild<D*>();
        if (dialog == nullptr || !dialog->isVisible() || ran) return;
        ran = true;
        inDialog(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    watch.start();
    open();
    QTRY_VERIFY(ran);
}

QPushButton* Button(RecordedForm& window, const char* name) {
    return window.form.findChild<QPushButton*>(QString::fromLatin1(name));
}

// The worked example's fittings: eight 90° elbows, two tees through the branch, two ball valves.
void CountWorkedExample(FittingsDialog& dialog) {
    for (const auto& [index, count] : {std::pair{0, 8}, std::pair{4, 2}, std::pair{5, 2}}) {
        dialog.findChild<QSpinBox*>(QStringLiteral("FittingCount%1").arg(index))->setValue(count);
    }
}

void WriteLength(FittingsDialog& dialog) {
    CountWorkedExample(dialog);
    dialog.findChild<QPushButton*>(QStringLiteral("WriteLength"))->click();
}

// The report the dialog would write, as "Rapor…" filled it.
ReportContents ReportOf(RecordedForm& window) {
    ReportContents contents;
    WhileOpen<ReportDialog>(
        window, [&window] { Button(window, "ReportButton")->click(); },
        [&contents](ReportDialog& dialog) { contents = dialog.Contents(); });
    return contents;
}


}  // namespace

void Form1FittingsAndReportTest::theFittingsWriteTheEffectiveLength_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("Turkish") << kTurkish;
}

void Form1FittingsAndReportTest::theFittingsWriteTheEffectiveLength() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("7"));
    window.Press();
    QCOMPARE(window.Size(), QStringLiteral("2\" (DN 50)"));  // the straight length alone
    // The worked example: 50 m of straight pipe and the fittings make 75,2 m, for 2 1/2" (DN 65).
    WhileOpen<FittingsDialog>(
        window, [&window] { Button(window, "FittingsButton")->click(); }, WriteLength);
    QCOMPARE(window.Text("Text2")->text(), InLocale(QStringLiteral("75,2"), locale));
    // A new length is a changed input: the results wait for the press.
    QVERIFY(!window.Label("InputsChangedNote")->text().isEmpty());
    QCOMPARE(window.Size(), QStringLiteral("2\" (DN 50)"));
    window.Press();
    QCOMPARE(window.Size(), QStringLiteral("2 1/2\" (DN 65)"));
    QVERIFY(window.errors.empty());
}

void Form1FittingsAndReportTest::cancellingTheFittingsChangesNothing() {
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("7"));
    WhileOpen<FittingsDialog>(
        window, [&window] { Button(window, "FittingsButton")->click(); },
        [](FittingsDialog& dialog) {
            CountWorkedExample(dialog);
            dialog.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
    QCOMPARE(window.Text("Text2")->text(), QStringLiteral("50"));
}

void Form1FittingsAndReportTest::theFittingsDialogKeepsWhatWasTypedForTheRun() {
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("7"));
    FittingsDialog* first = nullptr;
    WhileOpen<FittingsDialog>(
        window, [&window] { Button(window, "FittingsButton")->click(); },
        [&first](FittingsDialog& dialog) {
            first = &dialog;
            WriteLength(dialog);
        });
    // Opened again: the same dialog, with the straight length and the counts of before (not the length
    // it wrote), and the same length to write.
    WhileOpen<FittingsDialog>(
        window, [&window] { Button(window, "FittingsButton")->click(); },
        [first](FittingsDialog& dialog) {
            QCOMPARE(&dialog, first);
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("StraightLength"))->text(),
                     QStringLiteral("50"));
            QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("FittingCount0"))->value(), 8);
            QCOMPARE(dialog.EffectiveLengthText(), QStringLiteral("75.2"));
        });
    QCOMPARE(window.form.findChildren<FittingsDialog*>().size(), 1);
}

void Form1FittingsAndReportTest::theReportWaitsForAPress() {
    RecordedForm window;
    QPushButton* report = Button(window, "ReportButton");
    QVERIFY(!report->isEnabled());
    window.Enter(QStringLiteral("abc"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();  // an error shows no results
    QVERIFY(!report->isEnabled());
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QVERIFY(report->isEnabled());
}

void Form1FittingsAndReportTest::staleResultsAskForAPressFirst() {
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    window.Text("Text1")->setText(QStringLiteral("20"));
    Button(window, "ReportButton")->click();  // no dialog opens: it would wait for a click here
    QCOMPARE(window.errors.size(), std::size_t{1});
    QCOMPARE(window.errors.front().Number, 0);  // a notice, not an error
    QCOMPARE(window.errors.front().Text,
             QStringLiteral("Girdiler değişti: raporu hazırlamak için önce Hesapla'ya basın."));
    QVERIFY(window.form.findChild<ReportDialog*>() == nullptr);
    // Typed back, the results are current again, and the report is theirs.
    window.Text("Text1")->setText(QStringLiteral("10"));
    QCOMPARE(ReportOf(window).InnerDiameter, QStringLiteral("60.8 mm"));
    QCOMPARE(window.errors.size(), std::size_t{1});
}

void Form1FittingsAndReportTest::theReportHoldsTheResultsAndThePipeShown_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("item");          // picked in the chooser after the press; -2: none picked
    QTest::addColumn<QString>("typed");     // the diameter typed, for the last item
    QTest::addColumn<QStringList>("pipe");  // name, kind, inner diameter, loss, outlet, velocity
    QTest::addColumn<QStringList>("warnings");
    // Figures from tests/tools/reference_chosen_pipe.py, for 10, 100, 7.
    const QString lossTooHigh =
        QStringLiteral("Basınç kaybı 0,1 bar sınırını aşıyor: bu boru bu hat için dar.");
    const QString tooFast =
        QStringLiteral("Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 2 1/2\" (DN 65) seçin.");
    for (const QLocale& locale : {QLocale::c(), kTurkish}) {
        const QString in = locale == kTurkish ? QStringLiteral(", Turkish") : QStringLiteral(", C");
        const auto local = [&locale](const QStringList& texts) {
            QStringList shown;
            for (const QString& text : texts) shown << InLocale(text, locale);
            return shown;
        };
        QTest::newRow(qPrintable(QStringLiteral("the chosen size") + in))
            << locale << -2 << QString()
            << local({"2 1/2\" (DN 65)", "chosen", "68,8 mm", "0,054 bar", "6,95 bar", "5,7 m/s"})
            << QStringList{};
        QTest::newRow(qPrintable(QStringLiteral("another size, too narrow") + in))
            << locale << 8 << QString()
            << local({"2\" (DN 50)", "other", "53,0 mm", "0,199 bar", "6,80 bar", "9,6 m/s"})
            << local({lossTooHigh, tooFast});
        QTest::newRow(qPrintable(QStringLiteral("a typed diameter") + in))
            << locale << 14 << "62,5"
            << local({"62,5 mm", "own", "62,5 mm", "0,087 bar", "6,91 bar", "6,9 m/s"}) << local({tooFast});
    }
}

void Form1FittingsAndReportTest::theReportHoldsTheResultsAndThePipeShown() {
    QFETCH(QLocale, locale);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QStringList, pipe);
    QFETCH(QStringList, warnings);
    QLocale::setDefault(locale);
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    auto* chooser = window.form.findChild<QComboBox*>(QStringLiteral("PipeChooser"));
    if (item != -2) chooser->setCurrentIndex(item);
    if (!typed.isEmpty()) window.Text("OwnDiameter")->setText(typed);
    const ReportContents report = ReportOf(window);
    QCOMPARE(report.FreeAirFlow, QStringLiteral("10 m³/dk"));
    QCOMPARE(report.PipeLength, QStringLiteral("100 m"));
    QCOMPARE(report.InletPressure, QStringLiteral("7 bar (efektif)"));
    QCOMPARE(report.InnerDiameter, InLocale(QStringLiteral("60,8 mm"), locale));
    QCOMPARE(report.StandardSize, QStringLiteral("2 1/2\" (DN 65)"));
    const ReportCheckedPipe& checked = report.CheckedPipe;
    const QMap<QString, CheckedPipeKind> kinds{{QStringLiteral("chosen"), CheckedPipeKind::ChosenSize},
                                               {QStringLiteral("other"), CheckedPipeKind::OtherSize},
                                               {QStringLiteral("own"), CheckedPipeKind::OwnDiameter}};
    QCOMPARE((QStringList{checked.Name, pipe[1], checked.InnerDiameter, checked.PressureLoss,
                          checked.OutletPressure, checked.AirVelocity}),
             pipe);
    QCOMPARE(checked.Kind, kinds.value(pipe[1]));
    QCOMPARE(checked.Warnings, warnings);
    QCOMPARE(checked.Note, QString());
    QVERIFY(!report.Fittings);
    QVERIFY(window.errors.empty());
}

void Form1FittingsAndReportTest::theReportHoldsTheFittingsWhileTheLengthIsTheirs() {
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("7"));
    WhileOpen<FittingsDialog>(
        window, [&window] { Button(window, "FittingsButton")->click(); }, WriteLength);
    window.Press();
    // The worked example's figures (tests/tools/reference_report.py): at 2 1/2" (DN 65), 68,8 mm.
    const ReportContents report = ReportOf(window);
    QCOMPARE(report.PipeLength, QStringLiteral("75,2 m"));
    QVERIFY(report.Fittings);
    const ReportFittings& fittings = *report.Fittings;
    QCOMPARE(fittings.StraightLength, QStringLiteral("50 m"));
    QCOMPARE(fittings.Fittings.size(), std::size_t{3});
    const std::array<std::array<const char*, 4>, 3> rows{{{"90° Dirsek", "8", "30", "16,5 m"},
                                                          {"T Parça, Branşman", "2", "60", "8,3 m"},
                                                          {"Küresel Vana", "2", "3", "0,4 m"}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReportFitting& fitting = fittings.Fittings[i];
        QCOMPARE((QStringList{fitting.Name, fitting.Count, fitting.LengthPerDiameter, fitting.AddedLength}),
                 (QStringList{rows[i].begin(), rows[i].end()}));
    }
    QCOMPARE(fittings.AddedLength, QStringLiteral("25,2 m"));
    QCOMPARE(fittings.EffectiveLength, QStringLiteral("75,2 m"));
    QCOMPARE(fittings.Pipe, QStringLiteral("2 1/2\" (DN 65)"));
    QCOMPARE(fittings.PipeInnerDiameter, QStringLiteral("68,8 mm"));
    QCOMPARE(fittings.Note, QString());
    QCOMPARE(window.Label("InputsChangedNote")->text(), QString());
    // A length typed over it is no longer theirs; typed back, it is.
    window.Text("Text2")->setText(QStringLiteral("80"));
    window.Press();
    QVERIFY(!ReportOf(window).Fittings);
    window.Text("Text2")->setText(QStringLiteral("75.2"));
    window.Press();
    QVERIFY(ReportOf(window).Fittings);
    // A flow that takes another size: the length is still theirs, for the size it was worked out for, and
    // both the window and the report say to work it out again.
    window.Text("Text1")->setText(QStringLiteral("20"));
    window.Press();
    QCOMPARE(window.Size(), QStringLiteral("3\" (DN 80)"));
    const QString note = QStringLiteral(
        "Efektif uzunluk 2 1/2\" (DN 65) için hesaplandı;\n3\" (DN 80) için Bağlantı Parçaları… ile yeniden hesaplayın.");
    QCOMPARE(window.Label("InputsChangedNote")->text(), note);
    const ReportContents again = ReportOf(window);
    QVERIFY(again.Fittings);
    QCOMPARE(again.Fittings->Pipe, QStringLiteral("2 1/2\" (DN 65)"));
    QCOMPARE(again.Fittings->PipeInnerDiameter, QStringLiteral("68,8 mm"));
    QCOMPARE(again.Fittings->Note, note);
}

void Form1FittingsAndReportTest::accessKeysReachTheAdditions_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");
    QTest::newRow("Alt+R: Rapor…") << int(Qt::Key_R) << "ReportButton";
    QTest::newRow("Alt+P: Bağlantı Parçaları…") << int(Qt::Key_P) << "FittingsButton";
    QTest::newRow("Alt+B: Boru") << int(Qt::Key_B) << "PipeChooser";
    QTest::newRow("Alt+A: İç Çap") << int(Qt::Key_A) << "OwnDiameter";
    QTest::newRow("Alt+U: Bu Boruyu Seç") << int(Qt::Key_U) << "ChooseSizeForVelocity";
}

void Form1FittingsAndReportTest::accessKeysReachTheAdditions() {
    QFETCH(int, key);
    QFETCH(QString, reached);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Enter(QStringLiteral("10"), QStringLiteral("5"),
                 QStringLiteral("7"));  // too fast: the button shows
    window.Press();
    auto* chooser = window.form.findChild<QComboBox*>(QStringLiteral("PipeChooser"));
    if (reached == QStringLiteral("OwnDiameter")) chooser->setCurrentIndex(14);
    window.Text("Text1")->setFocus();
    const auto press = [&window, key] {
        QTest::keyClick(&window.form, static_cast<Qt::Key>(key), Qt::AltModifier);
    };
    if (reached == QStringLiteral("ReportButton")) {
        WhileOpen<ReportDialog>(window, press, [](ReportDialog&) {});
    } else if (reached == QStringLiteral("FittingsButton")) {
        WhileOpen<FittingsDialog>(window, press, [](FittingsDialog&) {});
    } else if (reached == QStringLiteral("ChooseSizeForVelocity")) {
        press();
        QTRY_COMPARE(chooser->currentIndex(), 9);  // a button's access key presses it
    } else {
        press();
        QCOMPARE(FocusedInput()->objectName(), reached);
    }
    QVERIFY(window.errors.empty());
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::Form1FittingsAndReportTest)
#include "form1_fittings_and_report_test.moc"

// The pipe checked in "Seçilen Boruda": after a press the size chosen, then any other standard size or an
// inner diameter typed, shown at once with its figures and warnings; "Bu Boruyu Seç"; what is wrong with a
// typed diameter; and the chooser's part in the stale marking, the copy and what a screen reader hears.

#include <QAccessible>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QtTest>

#include "recorded_form.h"
#include "tests/locales.h"
#include "window/result_label.h"
#include "window/text_colours.h"

namespace tesmiran {

class Form1PipeChooserTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theChooserWaitsForTheFirstPress();
    void aPressShowsTheSizeItChose_data();
    void aPressShowsTheSizeItChose();
    void anotherSizeShowsItsFiguresAtOnce_data();
    void anotherSizeShowsItsFiguresAtOnce();
    void aPipeTooNarrowForTheLossShowsInTheWarningColour();
    void chooseThisPipePicksTheSizeTheVelocityAsksFor();
    void aTypedDiameterShowsItsFiguresAsItIsTyped_data();
    void aTypedDiameterShowsItsFiguresAsItIsTyped();
    void aTypedTextThatIsNoDiameterIsSaidAtOnce_data();
    void aTypedTextThatIsNoDiameterIsSaidAtOnce();
    void whatIsWrongFollowsTheTyping();
    void aPipeTheUserChoseStaysChosenAcrossPresses();
    void choosingIsNoInputChangeButStaleResultsStayMarked();
    void copyAllCopiesThePipeShown();
    void aScreenReaderHearsTheFiguresOfThePipe();
    void choosingNeverMovesOrResizesAnything();
};

namespace {

constexpr int kOwnDiameter = 14;  // the last item, after the fourteen sizes

QComboBox* Chooser(RecordedForm& window) {
    return window.form.findChild<QComboBox*>(QStringLiteral("PipeChooser"));
}
QLineEdit* DiameterField(RecordedForm& window) { return window.Text("OwnDiameter"); }
QPushButton* ChooseThisPipe(RecordedForm& window) {
    return window.form.findChild<QPushButton*>(QStringLiteral("ChooseSizeForVelocity"));
}


const QString kLossTooHigh = QStringLiteral("Basınç kaybı 0,1 bar sınırını aşıyor: bu boru bu hat için dar.");
const QString kTooFastFor65 =
    QStringLiteral("Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 2 1/2\" (DN 65) seçin.");
const QString kTooFastForAny =
    QStringLiteral("Hava hızı önerilen 6 m/s sınırını aşıyor; tablodaki en büyük boru da yetmez.");

// Both locales for each row, the texts written with a comma.
void AddForBothLocales(const char* name, const QStringList& inputs, int item, const QStringList& shown) {
    for (const QLocale& locale : {QLocale::c(), kTurkish}) {
        const QString tag =
            QStringLiteral("%1, %2").arg(QLatin1String(name), locale == kTurkish ? "Turkish" : "C");
        QTest::newRow(qPrintable(tag)) << locale << inputs << item << InLocale(shown, locale);
    }
}

void Press(RecordedForm& window, const QStringList& inputs) {
    window.Enter(inputs[0], inputs[1], inputs[2]);
    window.Press();
}

// The worked example pressed, the typed diameter picked, and the focus in its field.
QLineEdit* TypeADiameterAfterAPress(RecordedForm& window) {
    Press(window, {"10", "100", "7"});
    Chooser(window)->setCurrentIndex(kOwnDiameter);
    QLineEdit* field = DiameterField(window);
    field->setFocus();
    return field;
}

}  // namespace

void Form1PipeChooserTest::theChooserWaitsForTheFirstPress() {
    RecordedForm window;
    QComboBox* chooser = Chooser(window);
    QVERIFY(!chooser->isEnabled());
    QVERIFY(!DiameterField(window)->isEnabled());
    QCOMPARE(chooser->currentIndex(), -1);
    QCOMPARE(chooser->count(), 15);
    QCOMPARE(chooser->itemText(0), QStringLiteral("1/8\" (DN 6)"));
    QCOMPARE(chooser->itemText(9), QStringLiteral("2 1/2\" (DN 65)"));
    QCOMPARE(chooser->itemText(13), QStringLiteral("6\" (DN 150)"));
    QCOMPARE(chooser->itemText(kOwnDiameter), QStringLiteral("Başka iç çap (mm)"));
    // A press that fails shows nothing, and the chooser still has nothing to check.
    Press(window, {"abc", "100", "7"});
    QVERIFY(!chooser->isEnabled());
    Press(window, {"10", "100", "7"});
    QVERIFY(chooser->isEnabled());
}

void Form1PipeChooserTest::aPressShowsTheSizeItChose_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("item");
    QTest::newRow("worked example: 2 1/2\"") << QStringList{"10", "100", "7"} << 9;
    QTest::newRow("short line: 1 1/4\"") << QStringList{"10", "5", "7"} << 6;
    QTest::newRow("no pipe for a pressure of 0") << QStringList{"10", "100", "0"} << -1;
    QTest::newRow("none large enough") << QStringList{"100", "1000", "3"} << -1;
}

void Form1PipeChooserTest::aPressShowsTheSizeItChose() {
    QFETCH(QStringList, inputs);
    QFETCH(int, item);
    RecordedForm window;
    Press(window, {"1", "100", "7"});
    Press(window, inputs);  // the chooser follows the presses while the user picks no other pipe
    QCOMPARE(Chooser(window)->currentIndex(), item);
    QCOMPARE(Chooser(window)->currentText(), item < 0 ? QString() : window.Size());
    QVERIFY(!DiameterField(window)->isEnabled());
    // The figures are those of the press: of the chosen size, or none, with the reason. Another size picked
    // and the chosen one picked again shows them as the press did.
    const QStringList pressed = window.ChosenPipe();
    Chooser(window)->setCurrentIndex(item == 0 ? 1 : 0);
    if (item >= 0) QVERIFY(window.ChosenPipe() != pressed);  // without a pipe no size has figures
    Chooser(window)->setCurrentIndex(item);
    QCOMPARE(window.ChosenPipe(), pressed);
}

void Form1PipeChooserTest::anotherSizeShowsItsFiguresAtOnce_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("shown");  // inner diameter, loss, outlet, velocity, note
    // Figures from tests/tools/reference_chosen_pipe.py ("every standard size"), to the window's decimals.
    const QStringList worked{"10", "100", "7"};
    AddForBothLocales(
        "the smallest size: far too narrow", worked, 0,
        {"6,2 mm", "9067,420 bar", "-9060,42 bar", "698,0 m/s", kLossTooHigh + '\n' + kTooFastFor65});
    AddForBothLocales("the size below the chosen one", worked, 8,
                      {"53,0 mm", "0,199 bar", "6,80 bar", "9,6 m/s", kLossTooHigh + '\n' + kTooFastFor65});
    AddForBothLocales("the chosen size", worked, 9, {"68,8 mm", "0,054 bar", "6,95 bar", "5,7 m/s", ""});
    AddForBothLocales("a larger size", worked, 10, {"80,8 mm", "0,024 bar", "6,98 bar", "4,1 m/s", ""});
    AddForBothLocales("the largest size", worked, 13, {"155,4 mm", "0,001 bar", "7,00 bar", "1,1 m/s", ""});
    const QStringList beyond{"100", "1000", "3"};
    AddForBothLocales(
        "beyond the table: the largest too narrow", beyond, 13,
        {"155,4 mm", "1,514 bar", "1,49 bar", "22,2 m/s", kLossTooHigh + '\n' + kTooFastForAny});
    AddForBothLocales(
        "beyond the table: a negative outlet", beyond, 12,
        {"130,0 mm", "3,696 bar", "-0,70 bar", "31,7 m/s", kLossTooHigh + '\n' + kTooFastForAny});
    AddForBothLocales("no flow: any size carries it", {"0", "100", "7"}, 8,
                      {"53,0 mm", "0,000 bar", "7,00 bar", "0,0 m/s", ""});
    AddForBothLocales("no pressure: nothing to check in any size", {"10", "100", "0"}, 8,
                      {"", "", "", "", "Basınç 0 ya da daha az olduğu için boru seçilmedi."});
}

void Form1PipeChooserTest::anotherSizeShowsItsFiguresAtOnce() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, inputs);
    QFETCH(int, item);
    QFETCH(QStringList, shown);
    QLocale::setDefault(locale);
    RecordedForm window;
    Press(window, inputs);
    const QString size = window.Size();
    Chooser(window)->setCurrentIndex(item);
    QCOMPARE(window.ChosenPipe(), shown);
    QCOMPARE(window.Size(), size);  // the size the loss chose stays
    QVERIFY(window.errors.empty());
}

void Form1PipeChooserTest::aPipeTooNarrowForTheLossShowsInTheWarningColour() {
    RecordedForm window;
    const QColor text = window.form.palette().color(QPalette::WindowText);
    const QColor warning = WarningColour(window.form.palette());
    const auto colour = [&window](const char* name) {
        return window.Label(name)->palette().color(QPalette::WindowText);
    };
    Press(window, {"10", "100", "7"});
    Chooser(window)->setCurrentIndex(8);
    QCOMPARE(colour("PressureLossValue"), warning);
    QCOMPARE(colour("ChosenPipeNote"), warning);
    QCOMPARE(colour("AirVelocityValue"), text);
    QVERIFY(!window.Label("ChosenPipeIcon")->pixmap().isNull());
    // Wide enough: the loss in the ordinary colour, no warning.
    Chooser(window)->setCurrentIndex(10);
    QCOMPARE(colour("PressureLossValue"), text);
    QVERIFY(window.Label("ChosenPipeIcon")->pixmap().isNull());
    // Too fast but wide enough: the velocity's warning, and the loss in the ordinary colour. (The chosen
    // size picked again, the chooser follows the press.)
    Chooser(window)->setCurrentIndex(9);
    Press(window, {"10", "5", "7"});
    QCOMPARE(colour("ChosenPipeNote"), warning);
    QCOMPARE(colour("PressureLossValue"), text);
    QVERIFY(!window.Label("ChosenPipeIcon")->pixmap().isNull());
}

void Form1PipeChooserTest::chooseThisPipePicksTheSizeTheVelocityAsksFor() {
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    QPushButton* button = ChooseThisPipe(window);
    QVERIFY(button->isHidden());
    Press(window, {"10", "5", "7"});  // 1 1/4", too fast: 2 1/2" for the velocity
    QVERIFY(!button->isHidden());
    button->click();
    QCOMPARE(Chooser(window)->currentIndex(), 9);
    QCOMPARE(window.ChosenPipe(), (QStringList{"68,8 mm", "0,003 bar", "7,00 bar", "5,7 m/s", ""}));
    QVERIFY(button->isHidden());
    // No button where no size is enough, nor without a warning.
    Press(window, {"100", "1000", "3"});
    Chooser(window)->setCurrentIndex(13);
    QVERIFY(button->isHidden());
    Press(window, {"10", "100", "7"});
    QVERIFY(button->isHidden());
}

void Form1PipeChooserTest::aTypedDiameterShowsItsFiguresAsItIsTyped_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    // Figures from tests/tools/reference_chosen_pipe.py ("inner diameters as typed", and the loss "as shown
    // next to its limit"), for 10, 100, 7.
    const QStringList between{"62,5 mm", "0,087 bar", "6,91 bar", "6,9 m/s", kTooFastFor65};
    for (const QLocale& locale : {QLocale::c(), kTurkish}) {
        const char* in = locale == kTurkish ? ", Turkish" : ", C";
        QTest::newRow(qPrintable(QStringLiteral("between two sizes, with a comma") + in))
            << locale << "62,5" << InLocale(between, locale);
        QTest::newRow(qPrintable(QStringLiteral("between two sizes, with a point") + in))
            << locale << "62.5" << InLocale(between, locale);
        QTest::newRow(qPrintable(QStringLiteral("just above the sizing's diameter: enough") + in))
            << locale << "60.8"
            << InLocale({"60,8 mm", "0,09998 bar", "6,90 bar", "7,3 m/s", kTooFastFor65}, locale);
        QTest::newRow(qPrintable(QStringLiteral("just below it: too narrow") + in))
            << locale << "60,79"
            << InLocale({"60,8 mm", "0,1001 bar", "6,90 bar", "7,3 m/s", kLossTooHigh + '\n' + kTooFastFor65},
                        locale);
        QTest::newRow(qPrintable(QStringLiteral("wider than the largest size") + in))
            << locale << "200" << InLocale({"200,0 mm", "0,000 bar", "7,00 bar", "0,7 m/s", ""}, locale);
    }
}

void Form1PipeChooserTest::aTypedDiameterShowsItsFiguresAsItIsTyped() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QLocale::setDefault(locale);
    RecordedForm window;
    Press(window, {"10", "100", "7"});
    Chooser(window)->setCurrentIndex(kOwnDiameter);
    QVERIFY(DiameterField(window)->isEnabled());
    QCOMPARE(window.ChosenPipe(), (QStringList{"", "", "", "", ""}));  // nothing typed yet
    QTest::keyClicks(DiameterField(window), typed);
    QCOMPARE(window.ChosenPipe(), shown);
    QVERIFY(window.errors.empty());
    // Back to a size: the field is out of use, and keeps its text for the next time.
    Chooser(window)->setCurrentIndex(9);
    QVERIFY(!DiameterField(window)->isEnabled());
    Chooser(window)->setCurrentIndex(kOwnDiameter);
    QCOMPARE(window.ChosenPipe(), shown);
}

void Form1PipeChooserTest::aTypedTextThatIsNoDiameterIsSaidAtOnce_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("wrong");  // the warning line's second line: what is wrong, as the message says it
    for (const QLocale& locale : {QLocale::c(), kTurkish}) {
        const char* in = locale == kTurkish ? ", Turkish" : ", C";
        const QString range =
            QStringLiteral("İç çap 1 mm ile 10000 mm arasında olmalı: milimetre olarak yazın, örneğin ") +
            InLocale(QStringLiteral("62,5."), locale);
        QTest::newRow(qPrintable(QStringLiteral("not a number") + in))
            << locale << "abc" << "Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5.";
        QTest::newRow(qPrintable(QStringLiteral("zero") + in)) << locale << "0" << range;
        QTest::newRow(qPrintable(QStringLiteral("negative") + in)) << locale << "-5" << range;
        // Positive, but no pipe: thinner than a millimetre, or 0 as a single.
        QTest::newRow(qPrintable(QStringLiteral("below a millimetre") + in)) << locale << "0.5" << range;
        QTest::newRow(qPrintable(QStringLiteral("0 as a single") + in)) << locale << "1e-46" << range;
        // Beyond the single range: too large, as for the inputs, never empty figures without a word.
        QTest::newRow(qPrintable(QStringLiteral("too large") + in))
            << locale << "1e39"
            << InLocale(QStringLiteral("Bu sayı çok büyük: mutlak değeri yaklaşık 3,4 × 10³⁸'den küçük bir sayı yazın."),
                        locale);
        QTest::newRow(qPrintable(QStringLiteral("a thousand or one") + in))
            << locale << "1.000" << "Bin mi, bir mi? Binlik ayırıcı kullanmadan yazın: 1000 ya da 1.";
    }
}

void Form1PipeChooserTest::aTypedTextThatIsNoDiameterIsSaidAtOnce() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, wrong);
    QLocale::setDefault(locale);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QLineEdit* field = TypeADiameterAfterAPress(window);
    QTest::keyClicks(field, typed);
    // In the group's warning line, as the message of the field says it, with the warning icon and colour;
    // no figures, and no message box, neither now nor on Return or on leaving the field.
    const QString said = QStringLiteral("İç Çap: “%1”\n%2").arg(typed, wrong);
    QCOMPARE(window.ChosenPipe(), (QStringList{"", "", "", "", said}));
    QVERIFY(!window.Label("ChosenPipeIcon")->pixmap().isNull());
    QCOMPARE(window.Label("ChosenPipeNote")->palette().color(QPalette::WindowText),
             WarningColour(window.form.palette()));
    QTest::keyClick(field, Qt::Key_Return);
    window.Text("Text1")->setFocus();
    QVERIFY(window.errors.empty());
    QCOMPARE(window.Size(), QStringLiteral("2 1/2\" (DN 65)"));  // the results stay
}

void Form1PipeChooserTest::whatIsWrongFollowsTheTyping() {
    RecordedForm window;
    QLineEdit* field = TypeADiameterAfterAPress(window);
    const auto note = [&window] { return window.Label("ChosenPipeNote")->text(); };
    field->setText(QStringLiteral("abc"));
    QVERIFY(note().startsWith(QStringLiteral("İç Çap: “abc”\n")));
    // Edited and typed back, it is said again; mended, the figures show.
    field->setText(QStringLiteral("ab"));
    QVERIFY(note().startsWith(QStringLiteral("İç Çap: “ab”\n")));
    field->setText(QStringLiteral("abc"));
    QVERIFY(note().startsWith(QStringLiteral("İç Çap: “abc”\n")));
    field->setText(QStringLiteral("80"));
    QCOMPARE(window.ChosenPipe(), (QStringList{"80.0 mm", "0.025 bar", "6.97 bar", "4.2 m/s", ""}));
    // A field left empty is nothing to tell.
    field->clear();
    QCOMPARE(window.ChosenPipe(), (QStringList{"", "", "", "", ""}));
    QVERIFY(window.errors.empty());
}

void Form1PipeChooserTest::aPipeTheUserChoseStaysChosenAcrossPresses() {
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    Press(window, {"10", "100", "7"});
    // Picking the typed diameter takes the user to its field.
    Chooser(window)->setFocus();
    QTest::keyClick(Chooser(window), Qt::Key_End);
    QCOMPARE(Chooser(window)->currentIndex(), kOwnDiameter);
    QCOMPARE(FocusedInput(), DiameterField(window));
    // An existing 2" line, checked at two flows: it stays chosen, its figures follow the inputs.
    QTest::keyClicks(DiameterField(window), QStringLiteral("53"));
    Press(window, {"5", "100", "7"});
    QCOMPARE(Chooser(window)->currentIndex(), kOwnDiameter);
    QCOMPARE(DiameterField(window)->text(), QStringLiteral("53"));
    const QStringList atFive = window.ChosenPipe();
    QCOMPARE(atFive.at(0), QStringLiteral("53,0 mm"));
    Press(window, {"10", "100", "7"});
    QCOMPARE(Chooser(window)->currentIndex(), kOwnDiameter);
    QVERIFY(window.ChosenPipe() != atFive);
    // "Bu Boruyu Seç" changes it, as the user does.
    QVERIFY(!ChooseThisPipe(window)->isHidden());
    ChooseThisPipe(window)->click();
    QCOMPARE(Chooser(window)->currentIndex(), 9);
}

void Form1PipeChooserTest::choosingIsNoInputChangeButStaleResultsStayMarked() {
    RecordedForm window;
    QLabel* changed = window.Label("InputsChangedNote");
    Press(window, {"10", "100", "7"});
    Chooser(window)->setCurrentIndex(8);
    QVERIFY(changed->text().isEmpty());
    window.Text("Text2")->setText(QStringLiteral("50"));
    QVERIFY(!changed->text().isEmpty());
    // Still the figures of the press, marked as the rest.
    Chooser(window)->setCurrentIndex(10);
    QCOMPARE(window.ChosenPipe(), (QStringList{"80.8 mm", "0.024 bar", "6.98 bar", "4.1 m/s", ""}));
    QVERIFY(!changed->text().isEmpty());
    QVERIFY(window.Label("PressureLossValue")->palette().color(QPalette::WindowText) !=
            window.form.palette().color(QPalette::WindowText));
    QVERIFY(QAccessible::queryAccessibleInterface(window.Label("PressureLossValue"))
                ->text(QAccessible::Description)
                .contains(QStringLiteral("Girdiler değişti")));
}

void Form1PipeChooserTest::copyAllCopiesThePipeShown() {
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    Press(window, {"10", "100", "7"});
    Chooser(window)->setCurrentIndex(8);
    QApplication::clipboard()->clear();
    window.form.findChild<ResultLabel*>(QStringLiteral("Label7"))
        ->CreateContextMenu()
        ->actions()
        .last()
        ->trigger();
    const QString copied = QApplication::clipboard()->text();
    const QString expected = QStringLiteral(
                                 "Seçilecek Standard Boru Ölçüsü\t2 1/2\" (DN 65)\t\n"
                                 "Boru\t2\" (DN 50)\t\n"
                                 "İç Çap\t53,0\tmm\n"
                                 "Basınç Kaybı\t0,199\tbar\n"
                                 "Çıkış Basıncı\t6,80\tbar\n"
                                 "Hava Hızı\t9,6\tm/s\n") +
                             kLossTooHigh + '\n' + kTooFastFor65 + '\n';
    QVERIFY2(copied.endsWith(expected), qPrintable(copied));
    // A typed diameter: named by its diameter, with its unit, and the figures of that diameter.
    Chooser(window)->setCurrentIndex(kOwnDiameter);
    DiameterField(window)->setText(QStringLiteral("200"));
    window.form.findChild<ResultLabel*>(QStringLiteral("Label7"))
        ->CreateContextMenu()
        ->actions()
        .last()
        ->trigger();
    QVERIFY2(QApplication::clipboard()->text().endsWith(QStringLiteral("Boru\t200,0\tmm\n"
                                                                       "İç Çap\t200,0\tmm\n"
                                                                       "Basınç Kaybı\t0,000\tbar\n"
                                                                       "Çıkış Basıncı\t7,00\tbar\n"
                                                                       "Hava Hızı\t0,7\tm/s\n")),
             qPrintable(QApplication::clipboard()->text()));
}

void Form1PipeChooserTest::aScreenReaderHearsTheFiguresOfThePipe() {
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    const auto text = [](QWidget* widget, QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(widget)->text(kind);
    };
    Press(window, {"10", "100", "7"});
    // The announcement of the press names the chosen pipe's figures.
    QVERIFY2(
        text(window.Button(), QAccessible::Description)
            .contains(QStringLiteral("basınç kaybı 0,054 bar, çıkış basıncı 6,95 bar, hava hızı 5,7 m/s")),
        qPrintable(text(window.Button(), QAccessible::Description)));
    // The chooser is labelled by its caption (on Linux a relation; its name is the pipe it shows).
    bool labelled = false;
    for (const auto& [other, relation] :
         QAccessible::queryAccessibleInterface(Chooser(window))->relations(QAccessible::Label)) {
        labelled = labelled || other->object() == window.Label("PipeCaption");
    }
    QVERIFY(labelled);
    QVERIFY(
        text(DiameterField(window), QAccessible::Name).startsWith(QStringLiteral("İç Çap")));  // no '&' in it
    // Another size: its figures by their captions, and the chooser describes them, warnings and all.
    Chooser(window)->setCurrentIndex(8);
    QCOMPARE(text(window.Label("PressureLossValue"), QAccessible::Name),
             QStringLiteral("Basınç Kaybı 0,199 bar"));
    QCOMPARE(text(Chooser(window), QAccessible::Description),
             QStringLiteral(
                 "Seçilen boru 2\" (DN 50): iç çap 53,0 mm, basınç kaybı 0,199 bar, çıkış basıncı 6,80 bar, "
                 "hava hızı 9,6 m/s. ") +
                 kLossTooHigh + ' ' + kTooFastFor65);
    QCOMPARE(text(window.Label("ChosenPipeIcon"), QAccessible::Name), QStringLiteral("Uyarı"));
}

void Form1PipeChooserTest::choosingNeverMovesOrResizesAnything() {
    RecordedForm window;
    window.form.show();
    Press(window, {"10", "100", "7"});
    QCoreApplication::sendPostedEvents();
    const auto geometries = [&window] {
        QList<QRect> all{window.form.geometry()};
        for (QWidget* control : window.form.findChildren<QWidget*>()) all << control->geometry();
        return all;
    };
    const QList<QRect> before = geometries();
    // Both warnings and the button, none, a typed diameter, and back.
    for (int item : {0, 13, kOwnDiameter, 9}) {
        Chooser(window)->setCurrentIndex(item);
        if (item == kOwnDiameter) DiameterField(window)->setText(QStringLiteral("60,79"));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(geometries(), before);
    }
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::Form1PipeChooserTest)
#include "form1_pipe_chooser_test.moc"

// The dialog "Eşdeğer Uzunluk": the effective length it shows as the fittings are counted, what it writes,
// what "Vazgeç" leaves, the keyboard, and that every text shows whole.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "recorded_form.h"
#include "tests/locales.h"
#include "sizing/effective_length.h"
#include "texts/fitting_names.h"
#include "window/fittings_dialog.h"

namespace tesmiran {

// Drives a real FittingsDialog through its widgets, as a user would, and compares texts, focus,
// result codes and sizes with expected values. A test prepares the dialog with flow, pressure and
// length, changes counts or the straight length, then reads the line, the write button's state and
// Outcome(). Confirming and cancelling matter across openings: one dialog object is prepared again
// to see what it remembers. The default locale and the application font are shared by the whole
// process, so tests set them before the dialog is made and cleanup() puts them back.
class FittingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and after each row of a table, also when the row
    // failed.
    void cleanup();
    void showsTheWorkedExampleAndWritesItsLength_data();
    void showsTheWorkedExampleAndWritesItsLength();
    void outcomeLine_data();
    void outcomeLine();
    void keepsWhatWasConfirmedAndVazgecChangesNothing();
    void tabGoesDownTheFormToTheButtons();
    void aCountTakesUpTo999AsTyped();
    void aCountAboveTheMostIsSaid();
    void aLengthTypedByHandAfterAWriteIsTheStraightLength();
    void accessKeys_data();
    void accessKeys();
    void returnConfirmsOnlyAWritableLengthAndEscapeCancels_data();
    void returnConfirmsOnlyAWritableLengthAndEscapeCancels();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
};

namespace {

// 10 m³/min, 7 bar, 50 m: eight 90° elbows, two tees through the branch, two ball valves.
const FittingCounts kWorkedExample{8, 0, 0, 0, 2, 2, 0};

// The caption as it reads on screen: an access key's '&' marks a letter, it is no letter itself.
QString Shown(QString text) { return text.remove(QLatin1Char('&')); }

// Holds one dialog, prepared but not yet shown, and reaches its controls by object name. A test
// that only reads texts can leave it hidden; one that needs keyboard focus must call Show() first.
struct OpenDialog {
    // The order is flow, pressure, length, as in Prepare. RecordedForm::Enter takes the length
    // second, so the two calls are easy to mix up, all three being strings.
    explicit OpenDialog(const QString& flow, const QString& pressure, const QString& length) {
        dialog.Prepare(flow, pressure, length);
    }
    // findChild gives null when no child has this type and name. Renaming an object in the dialog
    // therefore shows up here as a null pointer at first use, not as a failed comparison.
    QLineEdit* Straight() { return dialog.findChild<QLineEdit*>(QStringLiteral("StraightLength")); }
    // The index is the fitting's place in kFittings and in FittingCounts: Count(4) belongs to
    // counts[4].
    QSpinBox* Count(std::size_t i) { return dialog.findChild<QSpinBox*>(QStringLiteral("FittingCount%1").arg(i)); }
    QLabel* Line() { return dialog.findChild<QLabel*>(QStringLiteral("EffectiveLengthLine")); }
    QPushButton* Write() { return dialog.findChild<QPushButton*>(QStringLiteral("WriteLength")); }
    QPushButton* Cancel() { return dialog.findChild<QPushButton*>(QStringLiteral("Cancel")); }
    // Sets the boxes one after another, so the dialog passes through partly filled states; what it
    // shows is to be compared after the last one.
    void SetCounts(const FittingCounts& counts) {
        for (std::size_t i = 0; i < counts.size(); ++i) Count(i)->setValue(static_cast<int>(counts[i]));
    }
    // Key events and focus checks depend on an active window. The result is false if the window
    // system has not activated it in time, so callers wrap the call in QVERIFY.
    bool Show() {
        dialog.show();
        return QTest::qWaitForWindowActive(&dialog);
    }

    FittingsDialog dialog;
};

}  // namespace

// Without this, a row with the Turkish locale or the 16 pt font would pass its setting on to the
// next test. Tests that set no locale expect the point of the C locale, such as "75.2".
void FittingsDialogTest::cleanup() {
    QLocale::setDefault(QLocale::c());
    QApplication::setFont(QFont());
}

// The same inputs in two locales: only the decimal separator differs. The figures add up as shown,
// 50 + 25.2 = 75.2, and the written text is the sum without its unit.
void FittingsDialogTest::showsTheWorkedExampleAndWritesItsLength_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("written");
    QTest::newRow("C locale") << QLocale::c()
                              << QStringLiteral("Efektif uzunluk: 75.2 m (düz 50 m + bağlantı parçaları 25.2 m), "
                                                "2 1/2\" (DN 65) için")
                              << QStringLiteral("75.2");
    QTest::newRow("Turkish locale") << kTurkish
                                    << QStringLiteral("Efektif uzunluk: 75,2 m (düz 50 m + bağlantı parçaları 25,2 m), "
                                                      "2 1/2\" (DN 65) için")
                                    << QStringLiteral("75,2");
}

void FittingsDialogTest::showsTheWorkedExampleAndWritesItsLength() {
    QFETCH(QLocale, locale);
    QFETCH(QString, line);
    QFETCH(QString, written);
    // The locale has to be the default before the dialog is made and prepared, as its texts are
    // compared with this locale's separator.
    QLocale::setDefault(locale);
    OpenDialog open(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("50"));
    QCOMPARE(open.dialog.windowTitle(), QStringLiteral("Eşdeğer Uzunluk"));
    QCOMPARE(open.Straight()->text(), QStringLiteral("50"));  // taken from the length field
    QVERIFY(open.Show());
    open.SetCounts(kWorkedExample);
    QCOMPARE(open.Line()->text(), line);
    QVERIFY(open.Write()->isEnabled());
    open.Write()->click();
    // The dialog object outlives its closing, so the result, the text and the counts can still be
    // read from it.
    QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(open.dialog.EffectiveLengthText(), written);
    QCOMPARE(open.dialog.Outcome().Counts, kWorkedExample);
    // The main window, with the length written, chooses the size the dialog named.
    RecordedForm window;
    // The text goes in just as the dialog wrote it, with the locale's separator, so this also
    // shows that the main window can read it back.
    window.Enter(QStringLiteral("10"), open.dialog.EffectiveLengthText(), QStringLiteral("7"));
    window.Press();
    QVERIFY(window.errors.empty());
    QCOMPARE(window.Size(), QStringLiteral("2 1/2\" (DN 65)"));
}

// The rows follow the order in which the dialog judges its inputs: flow and pressure come first,
// then the straight length, then whether a size is found. The last column tells whether the write
// button is enabled.
void FittingsDialogTest::outcomeLine_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("length");
    QTest::addColumn<FittingCounts>("counts");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("writable");
    const FittingCounts none{};
    const QString first = QStringLiteral("Önce debiyi ve basıncı girin.");
    // The length is missing too, yet the line asks for flow and pressure: that message goes before
    // one about the length.
    QTest::newRow("empty window") << kTurkish << "" << "" << "" << none << first << false;
    QTest::newRow("no pressure") << kTurkish << "10" << "" << "50" << kWorkedExample << first << false;
    // A zero counts as not entered here, and so does text that is no number two rows below;
    // neither gets an error of its own.
    QTest::newRow("zero flow") << QLocale::c() << "0" << "7" << "50" << kWorkedExample << first << false;
    QTest::newRow("zero pressure") << kTurkish << "10" << "0" << "50" << kWorkedExample << first << false;
    QTest::newRow("flow not a number") << kTurkish << "on" << "7" << "50" << kWorkedExample << first << false;
    QTest::newRow("no straight length")
        << kTurkish << "10" << "7" << "" << kWorkedExample
        << QStringLiteral("Değer girilmemiş: bir sayı yazın, örneğin 7,5 ya da 7.5.") << false;
    QTest::newRow("straight length not a number")
        << QLocale::c() << "10" << "7" << "50 m" << kWorkedExample
        << QStringLiteral("Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5.") << false;
    QTest::newRow("negative straight length")
        << kTurkish << "10" << "7" << "-50" << kWorkedExample
        << QStringLiteral("Uzunluk negatif olamaz: pozitif bir sayı yazın.") << false;
    // With no fittings the line keeps the full form and names 0,0 m for them, and the length can
    // still be written.
    QTest::newRow("no fittings") << kTurkish << "10" << "7" << "50" << none
                                 << QStringLiteral("Efektif uzunluk: 50,0 m (düz 50 m + bağlantı parçaları 0,0 m), "
                                                   "2\" (DN 50) için")
                                 << true;
    // The total is rounded up to one decimal, 50.35 to 50,4, and the fittings' part is what
    // remains, 50,4 - 50,35 = 0,05, so the sum on the line stays true even without fittings. The
    // typed point comes back as a comma. The size is one step above the 2" of the 50 m row.
    QTest::newRow("straight length typed with a point in Turkish")
        << kTurkish << "10" << "7" << "50.35" << none
        << QStringLiteral("Efektif uzunluk: 50,4 m (düz 50,35 m + bağlantı parçaları 0,05 m), 2 1/2\" (DN 65) için")
        << true;
    // A straight length of zero is accepted, unlike a zero flow or pressure. There is no size to
    // name, so the line ends after the lengths, but the button stays enabled.
    QTest::newRow("no length at all") << QLocale::c() << "10" << "7" << "0" << none
                                      << QStringLiteral("Efektif uzunluk: 0.0 m (düz 0 m + bağlantı parçaları 0.0 m)")
                                      << true;
    // The total, 100 + 300 = 400 m, is given as a lower bound because no pipe of the table
    // suffices. Such a length must not be written, so the button is disabled.
    QTest::newRow("no size large enough")
        << kTurkish << "60" << "7" << "100" << FittingCounts{20, 0, 0, 0, 20, 0, 10}
        << QStringLiteral("Efektif uzunluk en az 400,0 m (düz 100 m + bağlantı parçaları 300,0 m): tablodaki en "
                          "büyük boru yetmez.")
        << false;
}

void FittingsDialogTest::outcomeLine() {
    QFETCH(QLocale, locale);
    QFETCH(QString, flow);
    QFETCH(QString, pressure);
    QFETCH(QString, length);
    QFETCH(FittingCounts, counts);
    QFETCH(QString, line);
    QFETCH(bool, writable);
    QLocale::setDefault(locale);
    // The dialog is never shown here: the line and the button have to follow the inputs without a
    // show event.
    OpenDialog open(flow, pressure, length);
    open.SetCounts(counts);
    QCOMPARE(open.Line()->text(), line);
    QCOMPARE(open.Write()->isEnabled(), writable);
}

// Follows one dialog object through a confirmed opening, a cancelled one and a third with another
// flow. The order matters, since each step checks what the one before left behind.
void FittingsDialogTest::keepsWhatWasConfirmedAndVazgecChangesNothing() {
    QLocale::setDefault(kTurkish);
    OpenDialog open(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("50"));
    QVERIFY(open.Show());
    open.SetCounts(kWorkedExample);
    open.Write()->click();
    QCOMPARE(open.dialog.EffectiveLengthText(), QStringLiteral("75,2"));

    // Opened again, the length field holds the effective length: the dialog keeps its straight length.
    open.dialog.Prepare(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("75,2"));
    QVERIFY(open.Show());
    // Taking the 75,2 m from the length field instead would count the fittings a second time, on
    // top of a length that already holds them.
    QCOMPARE(open.Straight()->text(), QStringLiteral("50"));
    QCOMPARE(open.Count(0)->value(), 8);
    // Changed, then "Vazgeç": nothing of it stays.
    open.Straight()->setText(QStringLiteral("80"));
    open.Count(0)->setValue(20);
    // 80 m, twenty 90° elbows and the rest as before (tests/tools/reference_fittings.py): 130,0 m.
    QCOMPARE(open.dialog.Outcome().Length, std::string("130,0"));
    // Cancelling goes back to the last confirmed state, not to an empty form: the 80 m and the
    // twenty elbows give way to 50 m and eight.
    open.Cancel()->click();
    QCOMPARE(open.dialog.result(), int(QDialog::Rejected));
    QVERIFY(!open.dialog.isVisible());
    QCOMPARE(open.Straight()->text(), QStringLiteral("50"));
    QCOMPARE(open.Count(0)->value(), 8);
    // The outcome must go back along with the fields, or the dialog would show 50 m and still hand
    // out 130,0.
    QCOMPARE(open.dialog.EffectiveLengthText(), QStringLiteral("75,2"));
    QCOMPARE(open.dialog.Outcome().Counts, kWorkedExample);

    // With another flow from the main window, the same fittings make another length.
    open.dialog.Prepare(QStringLiteral("20"), QStringLiteral("7"), QStringLiteral("75,2"));
    // The length passed in still equals the one written, so the remembered straight length holds
    // although the flow has changed.
    QCOMPARE(open.Straight()->text(), QStringLiteral("50"));
    // The size is a pointer that is null when none was found, so it is checked before the next
    // line follows it. The flow of 10 gave 2 1/2" with the same fittings; 20 gives 3".
    QVERIFY(open.dialog.Outcome().Size != nullptr);
    QCOMPARE(PipeSizeText(*open.dialog.Outcome().Size), std::string("3\" (DN 80)"));
}

void FittingsDialogTest::tabGoesDownTheFormToTheButtons() {
    // The inputs make a writable length on purpose: Tab passes over a disabled button, and
    // WriteLength would then be missing from the visited names.
    OpenDialog open(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("50"));
    QVERIFY(open.Show());
    QCOMPARE(QApplication::focusWidget(), open.Straight());
    QCOMPARE(open.Straight()->selectedText(), QStringLiteral("50"));  // typing replaces it
    QStringList expected;
    for (std::size_t i = 0; i < kFittings.size(); ++i) expected << QStringLiteral("FittingCount%1").arg(i);
    // The straight length stands last because it has the focus at the start: the final Tab must
    // wrap round to it. With seven fittings that makes ten key presses.
    expected << QStringLiteral("WriteLength") << QStringLiteral("Cancel") << QStringLiteral("StraightLength");
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The key goes to whatever has the focus now, so one wrong step shifts the rest of the
        // list and the comparison shows where.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // A spin box hands its focus to its own text field.
        if (qobject_cast<QSpinBox*>(focused->parentWidget()) != nullptr) focused = focused->parentWidget();
        visited << focused->objectName();
    }
    QCOMPARE(visited, expected);
}

void FittingsDialogTest::aCountTakesUpTo999AsTyped() {
    OpenDialog open(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("50"));
    QVERIFY(open.Show());
    for (std::size_t i = 0; i < kFittings.size(); ++i) {
        QSpinBox* count = open.Count(i);
        count->setFocus();
        // The typed digits replace the selected text; without the selection they would join the 0
        // already there.
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("999"));
        QCOMPARE(count->value(), 999);
    }
    // Checked after the loop, so that filling one box is seen not to disturb another. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    QCOMPARE(open.dialog.Outcome().Counts, (FittingCounts{999, 999, 999, 999, 999, 999, 999}));
}

// The box itself takes more than the 999 allowed, so that the dialog can name the fitting and its
// limit instead of silently changing the number.
void FittingsDialogTest::aCountAboveTheMostIsSaid() {
    OpenDialog open(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("50"));
    QVERIFY(open.Show());
    QSpinBox* count = open.Count(4);
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("1000"));
    QCOMPARE(count->value(), 1000);  // as typed, not cut to 100
    QCOMPARE(open.Line()->text(), QStringLiteral("T Parça, Branşman: en çok 999 adet yazılabilir."));
    QVERIFY(!open.Write()->isEnabled());
    // Removes the last digit, 1000 to 100, which is within the limit again: the message must go
    // and the button come back without any other action.
    QTest::keyClick(count, Qt::Key_Backspace);
    QCOMPARE(count->value(), 100);
    QVERIFY(open.Write()->isEnabled());
}

// Tells apart the two things the length field can hold when the dialog opens again: the length it
// wrote itself, or one typed since then. Three openings of the same object try the written text,
// an equal number in another spelling, and a different number.
void FittingsDialogTest::aLengthTypedByHandAfterAWriteIsTheStraightLength() {
    OpenDialog open(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("50"));
    open.SetCounts(kWorkedExample);
    // Ends the dialog as a confirmation without showing it or clicking the button.
    open.dialog.done(QDialog::Accepted);  // writes 75,2 m (in the C locale "75.2")
    QCOMPARE(open.dialog.EffectiveLengthText(), QStringLiteral("75.2"));
    // Looks the label up and reads it at each call, so it gives the note of the latest Prepare.
    const auto note = [&open] {
        return open.dialog.findChild<QLabel*>(QStringLiteral("StraightLengthNote"))->text();
    };
    // The length written, opened again: the straight length and the counts of before.
    open.dialog.Prepare(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("75.2"));
    QCOMPARE(open.Straight()->text(), QStringLiteral("50"));
    QCOMPARE(note(), QString());
    // The same length typed another way is no other length.
    open.dialog.Prepare(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("75,20"));
    // "75,20" differs from the written "75.2" in separator and digits but not in value, so lengths
    // are compared as numbers, not as text.
    QCOMPARE(open.Straight()->text(), QStringLiteral("50"));
    // Another length typed by hand: the straight length now, the counts kept, and said.
    open.dialog.Prepare(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("120"));
    QCOMPARE(open.Straight()->text(), QStringLiteral("120"));
    // The counts are kept, so the note tells the user that the straight length alone was replaced.
    QCOMPARE(open.Count(0)->value(), 8);
    QCOMPARE(note(), QStringLiteral("Düz boru uzunluğu, uzunluk alanına elle yazılan 120 m'den alındı."));
    // Figures from tests/tools/reference_fittings.py: 120 m and the worked example's fittings, 2 1/2".
    QCOMPARE(open.dialog.EffectiveLengthText(), QStringLiteral("145.2"));
}

void FittingsDialogTest::accessKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");  // empty for a button
    QTest::addColumn<int>("result");
    // The -1 is a filler: the test reads the result only in rows that name no focused control.
    QTest::newRow("Alt+D") << int(Qt::Key_D) << "StraightLength" << -1;
    // One key per fitting, in the order of kFittings, since the loop uses the same index for both.
    // A fitting added there needs its key here and its letter or digit marked in the caption.
    const int keys[] = {Qt::Key_9, Qt::Key_4, Qt::Key_G, Qt::Key_T, Qt::Key_B, Qt::Key_K, Qt::Key_S};
    for (std::size_t i = 0; i < kFittings.size(); ++i) {
        const QByteArray name = "Alt+" + QKeySequence(keys[i]).toString().toLatin1() + " " +
                                FittingName(kFittings[i].Kind).toUtf8();
        QTest::newRow(name.constData()) << keys[i] << QStringLiteral("FittingCount%1").arg(i) << -1;
    }
    QTest::newRow("Alt+U writes") << int(Qt::Key_U) << "" << int(QDialog::Accepted);
    QTest::newRow("Alt+V cancels") << int(Qt::Key_V) << "" << int(QDialog::Rejected);
}

void FittingsDialogTest::accessKeys() {
    QFETCH(int, key);
    QFETCH(QString, focused);
    QFETCH(int, result);
    OpenDialog open(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("50"));
    QVERIFY(open.Show());
    // Moves the focus away from the straight length, where it starts; otherwise Alt+D would pass
    // without doing anything.
    open.Cancel()->setFocus();
    QTest::keyClick(&open.dialog, static_cast<Qt::Key>(key), Qt::AltModifier);
    if (focused.isEmpty()) {
        // An access key clicks a button with a short animation, so the dialog closes a moment
        // after the key event. QTRY_VERIFY keeps the event loop running until then.
        QTRY_VERIFY(!open.dialog.isVisible());
        QCOMPARE(open.dialog.result(), result);
        return;
    }
    QWidget* now = QApplication::focusWidget();
    // As in the Tab test, the focus may sit in the spin box's inner text field, which does not
    // carry the object name looked for.
    if (qobject_cast<QSpinBox*>(now->parentWidget()) != nullptr) now = now->parentWidget();
    QCOMPARE(now->objectName(), focused);
    QVERIFY(open.dialog.isVisible());
    // The caption with the access key is the control's buddy, so a screen reader names it by it.
    bool named = false;
    // One label naming the control as its buddy is enough.
    for (QLabel* label : open.dialog.findChildren<QLabel*>()) named = named || label->buddy() == now;
    QVERIFY(named);
}

// Confirming depends on the flow alone here, as pressure and length are the same good values in
// each row. Escape has to close the dialog with or without a flow.
void FittingsDialogTest::returnConfirmsOnlyAWritableLengthAndEscapeCancels_data() {
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("where");  // the control the key goes to
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");  // -1: the dialog stays open
    QTest::newRow("Return in the straight length") << "10" << "StraightLength" << int(Qt::Key_Return)
                                                   << int(QDialog::Accepted);
    QTest::newRow("keypad Enter in a count") << "10" << "FittingCount4" << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Return without a flow") << "" << "StraightLength" << int(Qt::Key_Return) << -1;
    QTest::newRow("Escape") << "10" << "FittingCount0" << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("Escape without a flow") << "" << "StraightLength" << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void FittingsDialogTest::returnConfirmsOnlyAWritableLengthAndEscapeCancels() {
    QFETCH(QString, flow);
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(int, result);
    OpenDialog open(flow, QStringLiteral("7"), QStringLiteral("50"));
    QVERIFY(open.Show());
    auto* control = open.dialog.findChild<QWidget*>(where);
    control->setFocus();
    // Typed as a user types: into the focused field.
    if (auto* count = qobject_cast<QSpinBox*>(control)) {
        // Leaves freshly typed text in the box when the key arrives: Enter must both take over the
        // count and confirm, not just end the editing. The Escape row with a count starts the same
        // way.
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("2"));
        QCOMPARE(count->value(), 2);
    }
    // A real keypad sends its Enter with this modifier, so the test does too.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // Sent to the focused widget rather than the dialog, so the key has to pass through the field
    // first and could be swallowed there.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    if (result < 0) {
        QVERIFY(open.dialog.isVisible());
        // Return was ignored because nothing could be written, not because the key went astray.
        QVERIFY(!open.Write()->isEnabled());
        return;
    }
    QTRY_VERIFY(!open.dialog.isVisible());
    QCOMPARE(open.dialog.result(), result);
}

void FittingsDialogTest::everyTextShowsWhole_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("pointSize");  // 0: the platform's own font
    // Two locales by two fonts make four rows. The larger font shows whether the layout grows with
    // the text or relies on fixed sizes.
    for (const auto& [name, locale] : {std::pair{"C", QLocale::c()}, std::pair{"Turkish", kTurkish}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, default font").arg(QLatin1String(name)))) << locale << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1, 16 pt").arg(QLatin1String(name)))) << locale << 16;
    }
}

void FittingsDialogTest::everyTextShowsWhole() {
    QFETCH(QLocale, locale);
    QFETCH(int, pointSize);
    QLocale::setDefault(locale);
    // Set before the dialog is made, so that it is laid out with this font from the start.
    if (pointSize > 0) {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    OpenDialog open(QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("50"));
    QVERIFY(open.Show());
    // The size at first showing is the measure for the outcomes below: the dialog must have room
    // for the longest line already, since a change of size while typing would move the controls.
    const QSize size = open.dialog.size();
    // Each outcome the line can show, from the longest usual one; the dialog keeps its size for them.
    const struct {
        const char *Flow, *Length;
        FittingCounts Counts;
    } outcomes[] = {
        {"60", "100", {20, 0, 0, 0, 20, 0, 10}},  // no size large enough
        {"10", "50", kWorkedExample},
        {"10", "999.99", {999, 999, 999, 999, 999, 999, 999}},
        {"", "50", {}},
        {"10", "", {}},
    };
    for (const auto& outcome : outcomes) {
        // The length is left empty here and set in its field afterwards. The dialog is never
        // confirmed in this test, so no remembered length interferes between outcomes.
        open.dialog.Prepare(QString::fromLatin1(outcome.Flow), QStringLiteral("7"), QString());
        open.Straight()->setText(QString::fromLatin1(outcome.Length));
        open.SetCounts(outcome.Counts);
        // Layout changes are posted as events. Without handling them the size would be compared
        // before a resize could happen.
        QApplication::processEvents();
        QCOMPARE(open.dialog.size(), size);
        QLabel* line = open.Line();
        // The line may wrap, so width alone says nothing: the height its text needs at the present
        // width must fit into the label.
        QVERIFY2(line->heightForWidth(line->contentsRect().width()) <= line->contentsRect().height(),
                 qPrintable(line->text()));
    }
    for (QLabel* label : open.dialog.findChildren<QLabel*>()) {
        // The outcome line was measured above as wrapped text; measured as a single line it could
        // be wider than its label.
        if (label == open.Line()) continue;
        const QFontMetrics metrics(label->font());
        // Measured without the '&', which takes no room on screen.
        QVERIFY2(metrics.horizontalAdvance(Shown(label->text())) <= label->contentsRect().width(),
                 qPrintable(label->text()));
        QVERIFY2(metrics.height() <= label->contentsRect().height(), qPrintable(label->text()));
    }
    for (QPushButton* button : {open.Write(), open.Cancel()}) {
        // Strictly less than the button's full width, as the frame needs some of it.
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(Shown(button->text())) < button->width(),
                 qPrintable(button->text()));
    }
    for (QWidget* field : open.dialog.findChildren<QWidget*>()) {
        // Takes the spin boxes and the free-standing text fields. The text field inside a spin box
        // is left out, because its room is the box's affair.
        const bool ownField = qobject_cast<QSpinBox*>(field) != nullptr ||
                              (qobject_cast<QLineEdit*>(field) != nullptr &&
                               qobject_cast<QSpinBox*>(field->parentWidget()) == nullptr);
        if (!ownField) continue;
        QVERIFY2(field->minimumSizeHint().width() <= field->width() &&
                     field->minimumSizeHint().height() <= field->height(),
                 qPrintable(field->objectName()));
    }
    // The largest count shows whole in its box.
    QSpinBox* count = open.Count(0);
    // A spin box works out its size hint from the ends of its range, not from the present value,
    // so this holds for the widest number although the box is nearly empty now.
    QVERIFY(count->sizeHint().width() <= count->width());
}

}  // namespace tesmiran

// Widgets, fonts and focus need a full QApplication, so this is not the guiless main that the text
// tests use.
QTEST_MAIN(tesmiran::FittingsDialogTest)
#include "fittings_dialog_test.moc"

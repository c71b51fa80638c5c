// What the window does: the pressure list it fills on loading, and a press of "Hesapla".

#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <algorithm>

#include "recorded_form.h"
#include "tests/locales.h"
#include "runtime/runtime_error.h"
#include "window/result_label.h"

// Fills the window's three inputs through RecordedForm, presses the button, and compares the
// result labels and the recorded error messages with expected texts. Each test builds its own
// window, so results and errors never carry over between tests or data rows. What they do share is
// the application's default locale, the clipboard and the tooltip. A test that needs another
// locale sets it before it builds the window, because the pressure list is filled on loading, and
// cleanup() puts the C locale back. The declaration here lets an ErrorNumber travel in a test data
// column, and it has to stand outside the namespace.
Q_DECLARE_METATYPE(tesmiran::ErrorNumber)

namespace tesmiran {

class Form1BehaviourTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, even when a failed check has
    // returned early, so a Turkish default never reaches the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Qt Test fills a table from the slot ending in _data and runs the slot of the same name once
    // for each row. The two names must stay in step, or the test runs without its rows.
    void pressureListHoldsTheTwentySevenPressures_data();
    void pressureListHoldsTheTwentySevenPressures();
    void pressShowsTheResults_data();
    void pressShowsTheResults();
    void pressReportsTheErrorAndKeepsTheResults_data();
    void pressReportsTheErrorAndKeepsTheResults();
    void pickingAnItemIsTypingIt();
    void pressingTwiceShowsTheSame();
    void aRealClickOnTypedInputsShowsTheResult();
    void errorMessageNamesTheInputAndShowsWhatWasTypedAsText();
    void errorMessagesSayWhatToTypeInstead_data();
    void errorMessagesSayWhatToTypeInstead();
    void pastedTabsAndLineBreaksShowAsBlanks();
    void controlCharactersTypedShowAsReplacementCharacters_data();
    void controlCharactersTypedShowAsReplacementCharacters();
    void aResultTooWideForItsLabelIsKeptWhole();
};

namespace {

}  // namespace

// The item texts depend on the locale's decimal separator. The second item is the first with a
// fraction, so it is the one that tells the locales apart.
void Form1BehaviourTest::pressureListHoldsTheTwentySevenPressures_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("secondItem");
    QTest::newRow("C locale") << QLocale::c() << QStringLiteral("3.5");
    QTest::newRow("Turkish locale") << kTurkish << QStringLiteral("3,5");
}

// The locale must be the default before the window is built: the items are written once, on
// loading, and setting it afterwards would leave "3.5" in a Turkish list.
void Form1BehaviourTest::pressureListHoldsTheTwentySevenPressures() {
    QFETCH(QLocale, locale);
    QFETCH(QString, secondItem);
    QLocale::setDefault(locale);
    RecordedForm window;
    QComboBox* list = window.Combo();
    // From 3 to 16 in steps of 0.5 there are (16 - 3) / 0.5 + 1 = 27 items. Item i stands for 3 +
    // 0.5 * i, so item 8 is 7, item 14 is 10 and item 26 is 16.
    QCOMPARE(list->count(), 27);
    QCOMPARE(list->itemText(0), QStringLiteral("3"));
    QCOMPARE(list->itemText(1), secondItem);
    QCOMPARE(list->itemText(8), QStringLiteral("7"));
    QCOMPARE(list->itemText(26), QStringLiteral("16"));
    // In the order added, not sorted as texts (which would put "10" before "3").
    QCOMPARE(list->itemText(14), QStringLiteral("10"));
    // Nothing is chosen beforehand. A press without a pressure therefore meets an empty input,
    // which is an error and not a silent default.
    QCOMPARE(list->currentIndex(), -1);
    QVERIFY(list->currentText().isEmpty());
    QVERIFY(window.errors.empty());
}

// The size column has two ways of showing no pipe: "0" when an input makes the calculation
// pointless, and an empty text when the diameter is larger than the table's sizes.
void Form1BehaviourTest::pressShowsTheResults_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("size");

    const QLocale c = QLocale::c();
    // The worked examples, and a few more from tests/tools/reference_sizing.py.
    QTest::newRow("10, 100, 7") << c << "10" << "100" << "7" << "60.8" << "2 1/2\" (DN 65)";
    QTest::newRow("10, 100, 7 in Turkish") << kTurkish << "10" << "100" << "7" << "60,8" << "2 1/2\" (DN 65)";
    QTest::newRow("1, 50, 6") << c << "1" << "50" << "6" << "23.3" << "1\" (DN 25)";
    // A comma is read as the decimal sign in the C locale too, but the result is written with the
    // locale's own sign: "0,5" goes in and "14.2" comes out.
    QTest::newRow("0.5, 20, 8 with a comma") << c << "0,5" << "20" << "8" << "14.2" << "1/2\" (DN 15)";
    QTest::newRow("30, 300, 7") << c << "30" << "300" << "7" << "113.7" << "5\" (DN 125)";
    QTest::newRow("20, 200, 16") << c << "20" << "200" << "16" << "76.5" << "3\" (DN 80)";
    // The diameter is still shown when no pipe is large enough; just the size stays empty.
    QTest::newRow("above the largest size") << c << "100" << "1000" << "3" << "267.6" << "";
    QTest::newRow("typed pressure 7,5") << kTurkish << "10" << "100" << "7,5" << "60,0" << "2 1/2\" (DN 65)";
    // Blanks and tabs around a number are ignored, in the text fields and in the pressure list
    // alike.
    QTest::newRow("blanks around") << c << " 10 " << "\t100" << "16 " << "51.5" << "2\" (DN 50)";
    // A pressure of 0 is no error: the diameter shows as zero, in the locale's format, and the
    // size as "0".
    QTest::newRow("pressure 0") << c << "10" << "100" << "0" << "0.0" << "0";
    QTest::newRow("pressure 0 in Turkish") << kTurkish << "10" << "100" << "0" << "0,0" << "0";
    // The pressure is judged before the sign of the flow. With -3 the flow of -5 goes unreported,
    // while the same -5 with a pressure of 7 is an InvalidArgument.
    QTest::newRow("negative pressure hides a negative flow") << c << "-5" << "100" << "-3" << "0.0" << "0";
    QTest::newRow("no flow") << c << "0" << "100" << "7" << "0.0" << "0";
    QTest::newRow("no length") << c << "5" << "0" << "7" << "0.0" << "0";
}

// The errors are checked before the labels, so a row that fails because its input was refused says
// so, instead of showing up as a wrong diameter.
void Form1BehaviourTest::pressShowsTheResults() {
    QFETCH(QLocale, locale);
    QFETCH(QString, flow);
    QFETCH(QString, length);
    QFETCH(QString, pressure);
    QFETCH(QString, diameter);
    QFETCH(QString, size);
    QLocale::setDefault(locale);
    RecordedForm window;
    window.Enter(flow, length, pressure);
    window.Press();
    QVERIFY(window.errors.empty());
    QCOMPARE(window.Diameter(), diameter);
    QCOMPARE(window.Size(), size);
}

// Each row spoils one input and names the widget that must have the focus afterwards, so the test
// also proves that the right input was blamed.
void Form1BehaviourTest::pressReportsTheErrorAndKeepsTheResults_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<ErrorNumber>("error");
    QTest::addColumn<QString>("focusedInput");

    const QLocale c = QLocale::c();
    QTest::newRow("negative flow") << c << "-5" << "100" << "7" << ErrorNumber::InvalidArgument << "Text1";
    QTest::newRow("negative length") << c << "5" << "-100" << "7" << ErrorNumber::InvalidArgument << "Text2";
    QTest::newRow("empty flow") << c << "" << "100" << "7" << ErrorNumber::NotANumber << "Text1";
    QTest::newRow("empty pressure") << c << "10" << "100" << "" << ErrorNumber::NotANumber << "Combo2";
    // A number followed by letters is refused as a whole; it is not read as 12.
    QTest::newRow("leading number") << c << "12abc" << "100" << "7" << ErrorNumber::NotANumber << "Text1";
    // The dot is the Turkish grouping sign, yet grouped digits are refused even in that locale, so
    // "1.000,5" can't be mistaken for another number.
    QTest::newRow("digit grouping") << kTurkish << "10" << "1.000,5" << "7" << ErrorNumber::NotANumber << "Text2";
    QTest::newRow("markup") << c << "<b>5</b>" << "100" << "7" << ErrorNumber::NotANumber << "Text1";
    // 1e39 is a valid double but lies above the largest single, about 3.4e38. The inputs are held
    // to the single range, and going over it is an overflow, not a malformed number.
    QTest::newRow("pressure beyond the single range") << c << "10" << "100" << "1e39" << ErrorNumber::FloatingPoint
                                                      << "Combo2";
    // 1e400 is beyond even a double, whose largest value is about 1.8e308. It must end in the same
    // error as 1e39 and not as NotANumber.
    QTest::newRow("flow beyond the double range") << c << "1e400" << "100" << "7" << ErrorNumber::FloatingPoint
                                                  << "Text1";
    QTest::newRow("length beyond the single range") << c << "10" << "1e39" << "7" << ErrorNumber::FloatingPoint
                                                    << "Text2";
}

// Makes one good press and then one failing press in the same window. The labels must still show
// the first results, and the focus must be in the input at fault.
void Form1BehaviourTest::pressReportsTheErrorAndKeepsTheResults() {
    QFETCH(QLocale, locale);
    QFETCH(QString, flow);
    QFETCH(QString, length);
    QFETCH(QString, pressure);
    QFETCH(ErrorNumber, error);
    QFETCH(QString, focusedInput);
    QLocale::setDefault(locale);
    RecordedForm window;
    window.form.show();
    // Keyboard focus is given only in an active window, so without this wait the focus checks
    // below would depend on timing.
    QVERIFY(QTest::qWaitForWindowActive(&window.form));

    // A first calculation leaves results that a failing press must not touch.
    window.Enter(QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("6"));
    window.Press();
    const QString earlierDiameter = window.Diameter();
    const QString earlierSize = window.Size();
    QCOMPARE(earlierSize, QStringLiteral("1\" (DN 25)"));

    window.Enter(flow, length, pressure);
    window.Press();
    // Exactly one error after two presses also shows that the first press reported none.
    QCOMPARE(window.errors.size(), std::size_t{1});
    QCOMPARE(window.errors.front().Number, static_cast<int>(error));
    QCOMPARE(window.Diameter(), earlierDiameter);
    QCOMPARE(window.Size(), earlierSize);
    QWidget* focused = FocusedInput();
    QCOMPARE(focused->objectName(), focusedInput);
    // The text of the input is selected, ready to be typed over.
    auto* combo = qobject_cast<QComboBox*>(focused);
    // The text of an editable combo box belongs to the line edit inside it, so the selection is
    // read there. For the rows with an empty input both texts are empty and the comparison holds.
    QLineEdit* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(focused);
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->selectedText(), edit->text());
}

// Compares two windows, one with its pressure picked from the list and one with it typed, then
// goes through the whole list in the first window.
void Form1BehaviourTest::pickingAnItemIsTypingIt() {
    RecordedForm picked;
    picked.Enter(QStringLiteral("10"), QStringLiteral("100"), QString());
    picked.Combo()->setCurrentIndex(picked.Combo()->findText(QStringLiteral("7")));
    picked.Press();
    RecordedForm typed;
    typed.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    typed.Press();
    // The stored pressure is checked besides the labels, because rounding to one decimal could
    // hide a slightly wrong value.
    QCOMPARE(picked.form.Sizing().InletPressure, 7.0f);
    QCOMPARE(picked.form.Sizing().InnerDiameter, typed.form.Sizing().InnerDiameter);
    QCOMPARE(picked.Diameter(), QStringLiteral("60.8"));
    QCOMPARE(picked.Size(), typed.Size());
    // Every item, picked, is read as the value it stands for.
    for (int i = 0; i < picked.Combo()->count(); ++i) {
        picked.Combo()->setCurrentIndex(i);
        picked.Press();
        // Halves are exact in a float, so the expected value carries no rounding of its own: item
        // 1 gives 3.5 and item 26 gives 16.
        QCOMPARE(picked.form.Sizing().InletPressure, 3.0f + 0.5f * static_cast<float>(i));
    }
    QVERIFY(picked.errors.empty());
}

// A second press must start from the inputs alone. Anything left over from the first, such as a
// sum that goes on growing, would change the texts.
void Form1BehaviourTest::pressingTwiceShowsTheSame() {
    RecordedForm window;
    window.Enter(QStringLiteral("30"), QStringLiteral("300"), QStringLiteral("7"));
    window.Press();
    const QString diameter = window.Diameter();
    const QString size = window.Size();
    window.Press();
    QCOMPARE(window.Diameter(), diameter);
    QCOMPARE(window.Size(), size);
    // Two equal results could both be wrong, so the figure is also pinned to a known one.
    QCOMPARE(diameter, QStringLiteral("113.7"));
}

// Goes through real key and mouse events instead of Enter() and Press(), so focus, tab order and
// the button's own connection are tested too.
void Form1BehaviourTest::aRealClickOnTypedInputsShowsTheResult() {
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QTest::keyClicks(window.Text("Text1"), QStringLiteral("10"));
    QTest::keyClick(window.Text("Text1"), Qt::Key_Tab);
    // The next input is whatever Tab has focused, not a widget looked up by name. If the tab order
    // changed, the digits would land elsewhere and the results would differ.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::mouseClick(window.form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(window.Diameter(), QStringLiteral("60,8"));
    QCOMPARE(window.Size(), QStringLiteral("2 1/2\" (DN 65)"));
}

// Four failing presses in one window add four messages in order, so the indices below follow the
// order of the presses: markup, overflow, empty input, long text.
void Form1BehaviourTest::errorMessageNamesTheInputAndShowsWhatWasTypedAsText() {
    RecordedForm window;
    window.Enter(QStringLiteral("<b>12abc</b>"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1e39"));
    window.Press();
    window.Enter(QString(), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    window.Enter(QString(5000, QLatin1Char('9')) + QStringLiteral("x\n"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QCOMPARE(window.errors.size(), std::size_t{4});
    const QString notANumber = window.errors[0].Text;
    QVERIFY2(notANumber.contains(QStringLiteral("Serbest Hava Debisi")), qPrintable(notANumber));
    QVERIFY2(notANumber.contains(QStringLiteral("<b>12abc</b>")), qPrintable(notANumber));
    QVERIFY2(window.errors[1].Text.contains(QStringLiteral("Giriş Basıncı: “1e39”")), qPrintable(window.errors[1].Text));
    // With nothing typed there is nothing to quote, so the line break comes straight after the
    // caption, where the other messages have a colon and the quoted text.
    QVERIFY2(window.errors[2].Text.startsWith(QStringLiteral("Serbest Hava Debisi\n")), qPrintable(window.errors[2].Text));
    // A long paste is shortened, and what cannot be shown is not passed on.
    QVERIFY(window.errors[3].Text.size() < 400);
    // The x stands behind 5000 digits, so finding it in the message would mean that the end of the
    // text was kept.
    QVERIFY(!window.errors[3].Text.contains(QLatin1Char('x')));
    for (const ShownError& error : window.errors) {
        QVERIFY(error.Text.contains(QStringLiteral("Hata numarası: %1").arg(error.Number)));
    }
}

void Form1BehaviourTest::errorMessagesSayWhatToTypeInstead_data() {
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("says");
    QTest::newRow("negative flow") << "-5" << "100" << "Debi negatif olamaz: pozitif bir sayı yazın.";
    QTest::newRow("negative length") << "5" << "-100" << "Uzunluk negatif olamaz: pozitif bir sayı yazın.";
    QTest::newRow("too large") << "1e39" << "100" << "Bu sayı çok büyük";
    QTest::newRow("not a number") << "abc" << "100" << "Bu bir sayı değil: bir sayı yazın";
}

// Looks for the advice as a part of the message, since the message also holds the caption, the
// typed text and the error number.
void Form1BehaviourTest::errorMessagesSayWhatToTypeInstead() {
    QFETCH(QString, flow);
    QFETCH(QString, length);
    QFETCH(QString, says);
    RecordedForm window;
    window.Enter(flow, length, QStringLiteral("7"));
    window.Press();
    QCOMPARE(window.errors.size(), std::size_t{1});
    QVERIFY2(window.errors.front().Text.contains(says), qPrintable(window.errors.front().Text));
}

void Form1BehaviourTest::pastedTabsAndLineBreaksShowAsBlanks() {
    RecordedForm window;
    // The tab becomes one blank, and the carriage return and the line feed become one each, which
    // gives the two blanks before the 5.
    QApplication::clipboard()->setText(QStringLiteral("1\t0\r\n5"));
    for (QLineEdit* edit : {window.Text("Text1"), window.Text("Text2"), window.Combo()->lineEdit()}) {
        edit->clear();
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("1 0  5"));
    }
    // All three inputs now hold the same unreadable text, yet one error is expected: a press stops
    // at the first bad input.
    window.Press();
    QCOMPARE(window.errors.size(), std::size_t{1});
    QVERIFY2(window.errors.front().Text.contains(QStringLiteral("“1 0  5”")), qPrintable(window.errors.front().Text));
    // Set without typing or pasting, a break still shows as a blank in the message.
    window.Enter(QStringLiteral("2\t3"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QVERIFY2(window.errors.back().Text.contains(QStringLiteral("“2 3”")), qPrintable(window.errors.back().Text));
}

void Form1BehaviourTest::controlCharactersTypedShowAsReplacementCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start of heading") << QStringLiteral("5\u00017") << QStringLiteral("“5\uFFFD7”");
    QTest::newRow("delete") << QStringLiteral("5\u007F") << QStringLiteral("“5\uFFFD”");
    // It would turn the rest of the line around.
    QTest::newRow("right-to-left override") << QStringLiteral("\u202E5x") << QStringLiteral("“\uFFFD5x”");
    QTest::newRow("zero width space") << QStringLiteral("5\u200B0") << QStringLiteral("“5\uFFFD0”");
}

void Form1BehaviourTest::controlCharactersTypedShowAsReplacementCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    RecordedForm window;
    window.Enter(typed, QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QCOMPARE(window.errors.size(), std::size_t{1});
    const QString& message = window.errors.front().Text;
    QVERIFY2(message.contains(shown), qPrintable(message));
    // The whole message is searched, not just the quoted part. A line feed isn't printable, but it
    // separates the lines of the message and is allowed.
    for (const QChar c : message) {
        QVERIFY2(c.isPrint() || c == u'\n',
                 qPrintable(QStringLiteral("U+%1 in the message").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
    }
}

// Checks a figure that is too long in three ways: the label keeps its full text, the painted
// picture ends in an ellipsis, and the tooltip gives the whole number.
void Form1BehaviourTest::aResultTooWideForItsLabelIsKeptWhole() {
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    window.Enter(QStringLiteral("1e30"), QStringLiteral("1e30"), QStringLiteral("7"));
    window.Press();
    // From a separate calculation: the whole number, never a cut-off one that reads as another.
    const QString whole = QStringLiteral("1299835636970160128.0");
    QCOMPARE(window.Diameter(), whole);
    QCOMPARE(window.Size(), QString());
    auto* diameter = qobject_cast<ResultLabel*>(window.Label("Label10"));
    QVERIFY(!diameter->TextFits());

    // On screen it ends in "…", not in a digit cut through at the frame: at its right end the ink stands
    // only low on the line, where the three dots are.
    const QImage image = diameter->grab().toImage();
    const QRect area = diameter->contentsRect();
    const QRgb background = image.pixel(area.center().x(), area.bottom());
    // Grey values run from 0 to 255. A difference above 80 counts as ink, so the faint edges of
    // smoothed letters don't.
    const auto isInk = [&](int x, int y) { return qAbs(qGray(image.pixel(x, y)) - qGray(background)) > 80; };
    // The bounds start inside out, so the first ink found sets them. If nothing was painted they
    // stay that way and the check after the loop fails.
    int inkLeft = area.right(), inkRight = area.left(), inkTop = area.bottom(), inkBottom = area.top();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isInk(x, y)) continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y);
        }
    }
    QVERIFY(inkLeft < inkRight && inkTop < inkBottom);
    // Two thirds of the ellipsis' width keeps the search within the dots, short of the last digit.
    // With a width of 12, the columns from 8 left of the ink's right end are searched.
    const int dotsWidth = diameter->fontMetrics().horizontalAdvance(QChar(0x2026)) * 2 / 3;
    // The lowest third of the ink is left to the dots. With ink from row 10 to row 22 the limit is
    // 22 - 12 / 3 = 18, so rows 10 to 17 must be clear.
    const int lowOnTheLine = inkBottom - (inkBottom - inkTop) / 3;
    for (int x = inkRight - dotsWidth; x <= inkRight; ++x) {
        for (int y = inkTop; y < lowOnTheLine; ++y) {
            QVERIFY2(!isInk(x, y), qPrintable(QStringLiteral("ink at %1, %2 above the dots").arg(x).arg(y)));
        }
    }

    // Its tooltip shows the whole figure; a result that fits has no tooltip of its own.
    const auto askForTooltip = [](QWidget* widget) {
        // A tooltip normally waits for the mouse to rest. Sending the help event directly asks for
        // it at once, with the same point in widget and in screen coordinates.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &help);
    };
    askForTooltip(diameter);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), whole);
    QToolTip::hideText();
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QVERIFY(diameter->TextFits());
    // A tooltip may take a moment to go away, so this check is retried. It must be gone before the
    // next request, or the old one would be taken for a new one.
    QTRY_VERIFY(!QToolTip::isVisible());
    askForTooltip(diameter);
    // Gives an unwanted tooltip time to appear; checked at once, its absence would prove little.
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
}

}  // namespace tesmiran

// Widgets need a QApplication, which this main function creates. The class is defined in this
// source, so its moc output has to be included here as well.
QTEST_MAIN(tesmiran::Form1BehaviourTest)
#include "form1_behaviour_test.moc"

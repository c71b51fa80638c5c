// The window from the keyboard: which keys press "Hesapla", the access keys, and copying the results.

#include <QClipboard>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "recorded_form.h"
#include "tests/locales.h"
#include "window/result_label.h"

namespace tesmiran {

// Sends key and mouse events to a form and checks what they press, focus, select and copy. Each
// test builds its own RecordedForm, enters its inputs and mostly presses the button to get
// results, so no widget state passes from one row to the next. The default locale and the
// clipboard are shared by the whole process: cleanup() resets the first, and the tests clear the
// second before each copy they check, so that no earlier text can satisfy a comparison. Tests that
// depend on focus or access keys first show the form and wait until it is active.
class Form1KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test row, also after one that failed, so a Turkish default set
    // by one test can't turn the "60.8" another expects into "60,8".
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void keyOnTheFocusedButton_data();
    void keyOnTheFocusedButton();
    void returnEnterAndEscapeInAnInputPressNothing();
    void accessKeysReachTheInputsAndTheButton_data();
    void accessKeysReachTheInputsAndTheButton();
    void resultsCanBeSelectedAndCopiedButAreNotInTheTabOrder();
    void resultsOfferACopyMenu();
    void aDoubleClickSelectsTheWholeFigure_data();
    void aDoubleClickSelectsTheWholeFigure();
    void ctrlCWithNothingSelectedCopiesTheWholeResult_data();
    void ctrlCWithNothingSelectedCopiesTheWholeResult();
    void copyAllPutsInputsAndResultsOnTheClipboard_data();
    void copyAllPutsInputsAndResultsOnTheClipboard();
};

namespace {

// Where character `index` of a label's text stands, by QLabel's documented layout of a left-aligned text:
// after the margin and, in a framed label that sets no indent, half an "x" more.
QPoint CharacterCentre(const QLabel* label, int index) {
    // `index` must be below the text's length, since both left(index) and at(index) use it. For
    // index 3 of "60,8", x is the start of the text plus the width of "60," plus half the width of
    // "8".
    const QFontMetrics metrics = label->fontMetrics();
    // The margin is subtracted here because the next statement adds it for every label. In a
    // framed label the two cancel, and the text starts half an "x" from the contents' left edge;
    // in an unframed one only the margin counts.
    const int indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 - label->margin() : 0;
    const QString text = label->text();
    const int x = label->contentsRect().left() + label->margin() + indent +
                  metrics.horizontalAdvance(text.left(index)) + metrics.horizontalAdvance(text.at(index)) / 2;
    return {x, label->contentsRect().center().y()};
}

}  // namespace

// Return and the keypad's Enter are separate keys in Qt, so each has its own row. Escape is the
// row that must leave the button alone.
void Form1KeyboardTest::keyOnTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("presses");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void Form1KeyboardTest::keyOnTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(bool, presses);
    RecordedForm window;
    // Focus and key handling need an active window, so the form is shown and waited for before any
    // key is sent.
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Button()->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(window.Button(), &QPushButton::clicked);
    // The keypad's Enter arrives with KeypadModifier from a real keyboard, so the event is sent
    // the same way; the other keys carry no modifier.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(window.Button(), static_cast<Qt::Key>(key), modifiers);
    // The click count shows that one key gives exactly one press, and the diameter shows that the
    // press did the calculation. After Escape the count is 0 and the diameter is still empty.
    QCOMPARE(clicks.count(), presses ? 1 : 0);
    QCOMPARE(window.Diameter(), presses ? QStringLiteral("60.8") : QString());
}

void Form1KeyboardTest::returnEnterAndEscapeInAnInputPressNothing() {
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QVERIFY(!window.Button()->isDefault());  // not the form's default while an input has the focus
    // One spy covers the whole test: three keys in each of three inputs and one more Return, ten
    // in all, with 0 clicks expected at the end.
    QSignalSpy clicks(window.Button(), &QPushButton::clicked);
    // The combo box is typed into through its line edit, so that is the widget given the focus and
    // the keys.
    for (QLineEdit* input : {window.Text("Text1"), window.Text("Text2"), window.Combo()->lineEdit()}) {
        input->setFocus();
        QTest::keyClicks(input, QStringLiteral("5"));
        QTest::keyClick(input, Qt::Key_Return);
        QTest::keyClick(input, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(input, Qt::Key_Escape);
    }
    // The loop has already left "5" in the combo box, so adding ",25" makes "5,25", the text
    // compared below. An item completed or inserted on Return would show up there or in the count.
    QTest::keyClicks(window.Combo()->lineEdit(), QStringLiteral(",25"));
    QTest::keyClick(window.Combo()->lineEdit(), Qt::Key_Return);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!window.Button()->isDefault());
    QCOMPARE(window.Combo()->count(), 27);  // Enter adds nothing to the list
    QCOMPARE(window.Combo()->currentText(), QStringLiteral("5,25"));  // and nothing completes or changes the text
    QVERIFY(window.Combo()->completer() == nullptr);
    QCOMPARE(window.Combo()->insertPolicy(), QComboBox::NoInsert);
}

// An empty caption marks the button's row, which is checked by its click and not by focus. In the
// other rows the caption names the label whose buddy must be the input.
void Form1KeyboardTest::accessKeysReachTheInputsAndTheButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Alt+S") << int(Qt::Key_S) << "Text1" << "Label1";
    QTest::newRow("Alt+E") << int(Qt::Key_E) << "Text2" << "Label2";
    QTest::newRow("Alt+G") << int(Qt::Key_G) << "Combo2" << "Label4";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "Command1" << "";
}

void Form1KeyboardTest::accessKeysReachTheInputsAndTheButton() {
    QFETCH(int, key);
    QFETCH(QString, focused);
    QFETCH(QString, caption);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    // The focus has to start somewhere other than the target, or a key that did nothing would
    // pass. Text2 is the starting point, except for the row that aims at Text2, which starts from
    // Text1.
    window.Text("Text2")->setFocus();
    if (focused == QStringLiteral("Text2")) window.Text("Text1")->setFocus();
    QSignalSpy clicks(window.Button(), &QPushButton::clicked);
    // Sent to the form and not to an input, since Qt matches access keys across the active window.
    QTest::keyClick(&window.form, static_cast<Qt::Key>(key), Qt::AltModifier);
    if (caption.isEmpty()) {
        // Qt animates a button pressed by its access key and clicks it a moment later, so both
        // checks poll instead of comparing at once.
        QTRY_COMPARE(clicks.count(), 1);  // a button's access key presses it
        QTRY_COMPARE(window.Diameter(), QStringLiteral("60.8"));
    } else {
        QCOMPARE(FocusedInput()->objectName(), focused);
        // A label's access key moves the focus to its buddy, so the buddy is checked as well as
        // the place where the focus ended.
        QCOMPARE(window.Label(caption.toLatin1().constData())->buddy()->objectName(), focused);
        QCOMPARE(clicks.count(), 0);
    }
}

void Form1KeyboardTest::resultsCanBeSelectedAndCopiedButAreNotInTheTabOrder() {
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    for (const char* name : {"Label10", "Label7"}) {
        QLabel* result = window.Label(name);
        QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(result->focusPolicy(), Qt::ClickFocus);  // a click selects; Tab passes it by
        // Selected with the mouse from its first character to past its last, then Ctrl+C.
        QApplication::clipboard()->clear();
        const int middle = result->height() / 2;
        // The drag starts one pixel inside the margin, ahead of the middle of the first character,
        // and ends on the label's last pixel column, so the selection takes in the whole text.
        QTest::mousePress(result, Qt::LeftButton, {}, QPoint(result->margin() + 1, middle));
        QTest::mouseMove(result, QPoint(result->width() - 1, middle));
        QTest::mouseRelease(result, Qt::LeftButton, {}, QPoint(result->width() - 1, middle));
        QCOMPARE(result->selectedText(), result->text());
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), result->text());
    }
    // The Tab order is the inputs and the button, then the additions; the results are not in it.
    window.Text("Text1")->setFocus();
    // Text1 comes last because it is also where the walk starts: eight Tabs must go once round the
    // ring and return to it. An extra stop anywhere, such as a result label, would shift the names
    // that follow.
    const QStringList expected{"Text2",          "Combo2",      "Command1", "ReportButton", "ProjectButton",
                               "FittingsButton", "PipeChooser", "Text1"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whichever widget has the focus now, as the previous one moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusedInput()->objectName();
    }
    QCOMPARE(visited, expected);
}

void Form1KeyboardTest::resultsOfferACopyMenu() {
    RecordedForm window;
    auto* result = qobject_cast<ResultLabel*>(window.Label("Label7"));
    QVERIFY(result != nullptr);
    // Before the first press there is nothing to copy or select; the inputs can be copied all the same.
    const std::unique_ptr<QMenu> empty = result->CreateContextMenu();
    // The actions are reached by position from here on: 0 copies, 1 selects all, 2 is the
    // separator and 3 copies everything. Adding or reordering entries means changing these
    // indexes, and those in the tests below that use the first or last action.
    QCOMPARE(empty->actions().size(), 4);
    QVERIFY(!empty->actions()[0]->isEnabled());
    QVERIFY(!empty->actions()[1]->isEnabled());
    QVERIFY(empty->actions()[2]->isSeparator());
    QCOMPARE(empty->actions()[3]->text(), QStringLiteral("Tümünü Kopyala"));
    QCOMPARE(empty->actions()[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QVERIFY(empty->actions()[3]->isEnabled());

    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    const std::unique_ptr<QMenu> menu = result->CreateContextMenu();
    QVERIFY(menu->actions()[0]->isEnabled());
    QCOMPARE(menu->actions()[0]->text(), QStringLiteral("&Copy"));  // Qt's text, translated where Qt's are
    QApplication::clipboard()->clear();
    menu->actions()[0]->trigger();  // nothing selected: the whole result
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2 1/2\" (DN 65)"));
    // Selecting all acts on the label itself, not on the clipboard, so the label's selection is
    // what is compared.
    menu->actions()[1]->trigger();
    QCOMPARE(result->selectedText(), result->text());

    // With Qt's Turkish translation, as the program loads it, the menu reads "Kopyala".
    QTranslator qtTexts;
    // Looks for the "qtbase_tr" catalogue in Qt's own translations folder. Without it the test is
    // skipped from here, after the checks above have already run.
    if (!qtTexts.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QSKIP("Qt's Turkish translation is not installed");
    }
    QApplication::installTranslator(&qtTexts);
    // Each menu is a temporary that lives until the end of this statement; the texts are copied
    // out as strings before it goes.
    const QStringList turkish{result->CreateContextMenu()->actions()[0]->text(),
                              result->CreateContextMenu()->actions()[1]->text()};
    // Removed before the comparison, because a failing QCOMPARE returns from the function at once.
    QApplication::removeTranslator(&qtTexts);
    QCOMPARE(turkish, (QStringList{QStringLiteral("&Kopyala"), QStringLiteral("Tümünü Seç")}));
}

// Characters are counted from 0 in the label's text, spaces and punctuation included.
void Form1KeyboardTest::aDoubleClickSelectsTheWholeFigure_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("character");  // the one double-clicked
    QTest::addColumn<QString>("selected");
    const QStringList worked{"10", "100", "7"};
    // Figures from tests/tools/reference_sizing.py and reference_chosen_pipe.py, in Turkish.
    QTest::newRow("the diameter, on its last digit") << worked << "Label10" << 3 << "60,8";
    QTest::newRow("the diameter, on its first digit") << worked << "Label10" << 0 << "60,8";
    // A length of 5 instead of 100 leads to a narrower pipe, 35,9 mm inside instead of 68,8 mm.
    QTest::newRow("the chosen bore, on its first digit") << QStringList{"10", "5", "7"} << "InnerDiameterValue" << 0
                                                         << "35,9";
    // Character 4 of "0,054" is the final 4; the selection must reach back over the comma to the
    // leading zero.
    QTest::newRow("the loss, after the separator") << worked << "PressureLossValue" << 4 << "0,054";
    // Character 3 of "-0,03" is the first digit after the comma. With an inlet of only 0,05 bar
    // the loss is larger than the inlet pressure, which gives an outlet below zero.
    QTest::newRow("a negative outlet, sign and all") << QStringList{"3", "10", "0,05"} << "OutletPressureValue" << 3
                                                     << "-0,03";
    // In "68,8 mm" character 5 is the first "m", so the figure before the space stays out of the
    // selection.
    QTest::newRow("a unit is a word") << worked << "InnerDiameterValue" << 5 << "mm";
    // In 2 1/2" (DN 65) character 4 is the 2 below the slash. The slash joins the fraction, while
    // the space before it and the inch sign after it end the word.
    QTest::newRow("a fraction of an inch") << worked << "Label7" << 4 << "1/2";
    // Character 12 is the 5 of 65; the closing bracket right after it must not be taken along.
    QTest::newRow("the nominal diameter") << worked << "Label7" << 12 << "65";
}

void Form1KeyboardTest::aDoubleClickSelectsTheWholeFigure() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, result);
    QFETCH(int, character);
    QFETCH(QString, selected);
    // Set before the form is built and the inputs are entered, as the rows both type and expect a
    // decimal comma.
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Enter(inputs[0], inputs[1], inputs[2]);
    window.Press();
    QLabel* label = window.Label(result.toLatin1().constData());
    QTest::mouseDClick(label, Qt::LeftButton, {}, CharacterCentre(label, character));
    QCOMPARE(label->selectedText(), selected);
    QApplication::clipboard()->clear();
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), selected);  // a selection is copied as it is
}

void Form1KeyboardTest::ctrlCWithNothingSelectedCopiesTheWholeResult_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("copied");
    // The unit comes along only because nothing is selected: a double-click on the same label
    // selects and copies "60,8" alone.
    QTest::newRow("the diameter, with the unit beside it") << "100" << "Label10" << "60,8 mm";
    QTest::newRow("the size") << "100" << "Label7" << "2 1/2\" (DN 65)";
    QTest::newRow("a figure of the chosen pipe") << "100" << "AirVelocityValue" << "5,7 m/s";
    // A length of 5 gives an air velocity of 20,8 m/s, above the 6 m/s limit, so the note has a
    // warning to copy.
    QTest::newRow("the warning")
        << "5" << "ChosenPipeNote"
        << "Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 2 1/2\" (DN 65) seçin.";
}

void Form1KeyboardTest::ctrlCWithNothingSelectedCopiesTheWholeResult() {
    QFETCH(QString, length);
    QFETCH(QString, result);
    QFETCH(QString, copied);
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Enter(QStringLiteral("10"), length, QStringLiteral("7"));
    window.Press();
    auto* label = qobject_cast<ResultLabel*>(window.Label(result.toLatin1().constData()));
    // A single click gives the label the focus, which Tab can't do, and leaves no selection that
    // Ctrl+C would copy instead.
    QTest::mouseClick(label, Qt::LeftButton, {}, CharacterCentre(label, 0));  // the focus, no selection
    QCOMPARE(QApplication::focusWidget(), label);
    QVERIFY(!label->hasSelectedText());
    QApplication::clipboard()->clear();
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QApplication::clipboard()->clear();
    // The menu is destroyed at the end of this statement, so the copy has to be finished by the
    // time trigger() returns.
    label->CreateContextMenu()->actions()[0]->trigger();  // "Kopyala" copies the same
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

// A copied line is a caption, a value and a unit, parted by tabs. A size has no unit but keeps its
// second tab, so the columns line up when pasted into a table. The figures agree with each other:
// 7 bar less a loss of 0,054 is 6,946, shown as 6,95.
void Form1KeyboardTest::copyAllPutsInputsAndResultsOnTheClipboard_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("editedLength");  // typed after the press, when not empty
    QTest::addColumn<QString>("from");          // where "Tümünü Kopyala" is asked for
    QTest::addColumn<QString>("copied");
    // Results from tests/tools/reference_sizing.py and reference_chosen_pipe.py, in Turkish.
    const QString current = QStringLiteral(
        "Serbest Hava Debisi\t10\tm3/dk\n"
        "Efektif Boru Uzunluğu\t100\tm\n"
        "Giriş Basıncı\t7\tbar (efektif)\n"
        "Boru İç Çapı (En Az)\t60,8\tmm\n"
        "Seçilecek Standard Boru Ölçüsü\t2 1/2\" (DN 65)\t\n"
        "Boru\t2 1/2\" (DN 65)\t\n"
        "İç Çap\t68,8\tmm\n"
        "Basınç Kaybı\t0,054\tbar\n"
        "Çıkış Basıncı\t6,95\tbar\n"
        "Hava Hızı\t5,7\tm/s\n");
    QTest::newRow("Ctrl+Shift+C in a field") << "100" << "" << "Text1" << current;
    QTest::newRow("Ctrl+Shift+C on the button") << "100" << "" << "Command1" << current;
    QTest::newRow("the context menu of a result") << "100" << "" << "menu of PressureLossValue" << current;
    // Two lines without tabs follow the figures here: the velocity warning, then the notice that
    // the inputs have changed.
    QTest::newRow("out of date, with a warning")
        << "5" << "50" << "Text2"
        // The inputs the results came from, never the length typed since.
        << QStringLiteral("Serbest Hava Debisi\t10\tm3/dk\n"
                          "Efektif Boru Uzunluğu\t5\tm\n"
                          "Giriş Basıncı\t7\tbar (efektif)\n"
                          "Boru İç Çapı (En Az)\t33,4\tmm\n"
                          "Seçilecek Standard Boru Ölçüsü\t1 1/4\" (DN 32)\t\n"
                          "Boru\t1 1/4\" (DN 32)\t\n"
                          "İç Çap\t35,9\tmm\n"
                          "Basınç Kaybı\t0,070\tbar\n"
                          "Çıkış Basıncı\t6,93\tbar\n"
                          "Hava Hızı\t20,8\tm/s\n"
                          "Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 2 1/2\" (DN 65) seçin.\n"
                          "Girdiler değişti: sonuçları güncellemek için Hesapla'ya basın.\n");
}

void Form1KeyboardTest::copyAllPutsInputsAndResultsOnTheClipboard() {
    QFETCH(QString, length);
    QFETCH(QString, editedLength);
    QFETCH(QString, from);
    QFETCH(QString, copied);
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Enter(QStringLiteral("10"), length, QStringLiteral("7"));
    window.Press();
    // Edited without another press, which leaves the results on show out of date.
    if (!editedLength.isEmpty()) window.Text("Text2")->setText(editedLength);
    QApplication::clipboard()->clear();
    const QString menuOf = QStringLiteral("menu of ");
    if (from.startsWith(menuOf)) {
        const QByteArray name = from.mid(menuOf.size()).toLatin1();
        auto* result = qobject_cast<ResultLabel*>(window.Label(name.constData()));
        // Copying everything is the last entry of a result's menu, so it is found from the end.
        result->CreateContextMenu()->actions().last()->trigger();
    } else {
        // Looked up as a plain QWidget because the row may name a text field or the button.
        QWidget* focused = window.form.findChild<QWidget*>(from);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

}  // namespace tesmiran

// Supplies main() with a QApplication, which widgets, focus and the clipboard need. The private
// slots run in the order they are declared, each once for every row of its `_data` function.
QTEST_MAIN(tesmiran::Form1KeyboardTest)
#include "form1_keyboard_test.moc"

// The window from the keyboard: which keys press "Hesapla", the access keys, and copying the results.

#include <QClipboard>
#include <QLibraryInfo>
#include <QMenu>
#include <QLocale>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "recorded_form.h"
#include "window/result_label.h"

namespace tesmiran {

class Form1KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void keyOnTheFocusedButton_data();
    void keyOnTheFocusedButton();
    void returnEnterAndEscapeInAnInputPressNothing();
    void accessKeysReachTheInputsAndTheButton_data();
    void accessKeysReachTheInputsAndTheButton();
    void resultsCanBeSelectedAndCopiedButAreNotInTheTabOrder();
    void resultsOfferACopyMenu();
};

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
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Button()->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(window.Button(), &QPushButton::clicked);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(window.Button(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(clicks.count(), presses ? 1 : 0);
    QCOMPARE(window.Diameter(), presses ? QStringLiteral("60.8") : QString());
}

void Form1KeyboardTest::returnEnterAndEscapeInAnInputPressNothing() {
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QVERIFY(!window.Button()->isDefault());  // not the form's default while an input has the focus
    QSignalSpy clicks(window.Button(), &QPushButton::clicked);
    for (QLineEdit* input : {window.Text("Text1"), window.Text("Text2"), window.Combo()->lineEdit()}) {
        input->setFocus();
        QTest::keyClicks(input, QStringLiteral("5"));
        QTest::keyClick(input, Qt::Key_Return);
        QTest::keyClick(input, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(input, Qt::Key_Escape);
    }
    QTest::keyClicks(window.Combo()->lineEdit(), QStringLiteral(",25"));
    QTest::keyClick(window.Combo()->lineEdit(), Qt::Key_Return);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!window.Button()->isDefault());
    QCOMPARE(window.Combo()->count(), 27);  // Enter adds nothing to the list
    QCOMPARE(window.Combo()->currentText(), QStringLiteral("5,25"));  // and nothing completes or changes the text
    QVERIFY(window.Combo()->completer() == nullptr);
    QCOMPARE(window.Combo()->insertPolicy(), QComboBox::NoInsert);
}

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
    window.Text("Text2")->setFocus();
    if (focused == QStringLiteral("Text2")) window.Text("Text1")->setFocus();
    QSignalSpy clicks(window.Button(), &QPushButton::clicked);
    QTest::keyClick(&window.form, static_cast<Qt::Key>(key), Qt::AltModifier);
    if (caption.isEmpty()) {
        QTRY_COMPARE(clicks.count(), 1);  // a button's access key presses it
        QTRY_COMPARE(window.Diameter(), QStringLiteral("60.8"));
    } else {
        QCOMPARE(FocusedInput()->objectName(), focused);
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
        QTest::mousePress(result, Qt::LeftButton, {}, QPoint(result->margin() + 1, middle));
        QTest::mouseMove(result, QPoint(result->width() - 1, middle));
        QTest::mouseRelease(result, Qt::LeftButton, {}, QPoint(result->width() - 1, middle));
        QCOMPARE(result->selectedText(), result->text());
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), result->text());
    }
    // The Tab order is still the inputs and the button.
    window.Text("Text1")->setFocus();
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusedInput()->objectName();
    }
    QCOMPARE(visited, (QStringList{QStringLiteral("Text2"), QStringLiteral("Combo2"), QStringLiteral("Command1"),
                                   QStringLiteral("Text1")}));
}

void Form1KeyboardTest::resultsOfferACopyMenu() {
    RecordedForm window;
    auto* result = qobject_cast<ResultLabel*>(window.Label("Label7"));
    QVERIFY(result != nullptr);
    // Before the first press there is nothing to copy or select.
    const std::unique_ptr<QMenu> empty = result->CreateContextMenu();
    QCOMPARE(empty->actions().size(), 2);
    QVERIFY(!empty->actions()[0]->isEnabled());
    QVERIFY(!empty->actions()[1]->isEnabled());

    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    const std::unique_ptr<QMenu> menu = result->CreateContextMenu();
    QVERIFY(menu->actions()[0]->isEnabled());
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions()[0]->text(), QStringLiteral("&Copy"));  // Qt's text, translated where Qt's are
    QApplication::clipboard()->clear();
    menu->actions()[0]->trigger();  // nothing selected: the whole result
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2 1/2\" (DN 65)"));
    menu->actions()[1]->trigger();
    QCOMPARE(result->selectedText(), result->text());

    // With Qt's Turkish translation, as the program loads it, the menu reads "Kopyala".
    QTranslator qtTexts;
    if (!qtTexts.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QSKIP("Qt's Turkish translation is not installed");
    }
    QApplication::installTranslator(&qtTexts);
    const QStringList turkish{result->CreateContextMenu()->actions()[0]->text(),
                              result->CreateContextMenu()->actions()[1]->text()};
    QApplication::removeTranslator(&qtTexts);
    QCOMPARE(turkish, (QStringList{QStringLiteral("&Kopyala"), QStringLiteral("Tümünü Seç")}));
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::Form1KeyboardTest)
#include "form1_keyboard_test.moc"

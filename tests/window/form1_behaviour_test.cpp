#include "form1_behaviour_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <vector>

#include "window/main_window.h"
#include "window/result_label.h"

namespace tesmiran {
namespace {

const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);

// The window with a recorder in place of the message box.
class RecordedForm {
public:
    RecordedForm() {
        form.setErrorPresenter([this](QWidget&, const ShownError& error) { errors.push_back(error); });
    }

    QLineEdit* text(const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QComboBox* combo() { return form.findChild<QComboBox*>(QStringLiteral("Combo2")); }
    QLabel* label(const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name)); }
    QString diameter() { return label("Label10")->text(); }
    QString size() { return label("Label7")->text(); }

    void enter(const QString& flow, const QString& length, const QString& pressure) {
        text("Text1")->setText(flow);
        text("Text2")->setText(length);
        combo()->setEditText(pressure);
    }
    void press() { form.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }

    Form1 form;
    std::vector<ShownError> errors;
};

}  // namespace

void Form1BehaviourTest::cleanup() { QLocale::setDefault(QLocale::c()); }

void Form1BehaviourTest::pressureListHoldsTheTwentySevenPressures_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("secondItem");
    QTest::newRow("C locale") << QLocale::c() << QStringLiteral("3.5");
    QTest::newRow("Turkish locale") << kTurkish << QStringLiteral("3,5");
}

void Form1BehaviourTest::pressureListHoldsTheTwentySevenPressures() {
    QFETCH(QLocale, locale);
    QFETCH(QString, secondItem);
    QLocale::setDefault(locale);
    RecordedForm window;
    QComboBox* list = window.combo();
    QCOMPARE(list->count(), 27);
    QCOMPARE(list->itemText(0), QStringLiteral("3"));
    QCOMPARE(list->itemText(1), secondItem);
    QCOMPARE(list->itemText(8), QStringLiteral("7"));
    QCOMPARE(list->itemText(26), QStringLiteral("16"));
    // In the order added, not sorted as texts (which would put "10" before "3").
    QCOMPARE(list->itemText(14), QStringLiteral("10"));
    QCOMPARE(list->currentIndex(), -1);
    QVERIFY(list->currentText().isEmpty());
    QVERIFY(window.errors.empty());
}

void Form1BehaviourTest::pressShowsTheResultsOrReportsTheError_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("diameter");  // expected, or empty when the press fails
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("errorNumber");    // 0 when the press succeeds
    QTest::addColumn<QString>("focusedInput");

    const QLocale c = QLocale::c();
    // Results from the worked examples, and a few from a separate calculation in Python.
    QTest::newRow("10, 100, 7") << c << "10" << "100" << "7" << "60.8" << "2 1/2\" (DN 65)" << 0 << "";
    QTest::newRow("10, 100, 7 in Turkish") << kTurkish << "10" << "100" << "7" << "60,8" << "2 1/2\" (DN 65)" << 0 << "";
    QTest::newRow("1, 50, 6") << c << "1" << "50" << "6" << "23.3" << "1\" (DN 25)" << 0 << "";
    QTest::newRow("0.5, 20, 8 with a comma") << c << "0,5" << "20" << "8" << "14.2" << "1/2\" (DN 15)" << 0 << "";
    QTest::newRow("30, 300, 7") << c << "30" << "300" << "7" << "113.7" << "5\" (DN 125)" << 0 << "";
    QTest::newRow("20, 200, 16") << c << "20" << "200" << "16" << "76.5" << "3\" (DN 80)" << 0 << "";
    QTest::newRow("above the largest size") << c << "100" << "1000" << "3" << "267.6" << "" << 0 << "";
    QTest::newRow("typed pressure 7,5") << kTurkish << "10" << "100" << "7,5" << "60,0" << "2 1/2\" (DN 65)" << 0 << "";
    QTest::newRow("blanks around") << c << " 10 " << "\t100" << "16 " << "51.5" << "2\" (DN 50)" << 0 << "";
    QTest::newRow("pressure 0") << c << "10" << "100" << "0" << "0.0" << "0" << 0 << "";
    QTest::newRow("pressure 0 in Turkish") << kTurkish << "10" << "100" << "0" << "0,0" << "0" << 0 << "";
    QTest::newRow("negative pressure hides a negative flow") << c << "-5" << "100" << "-3" << "0.0" << "0" << 0 << "";
    QTest::newRow("no flow") << c << "0" << "100" << "7" << "0.0" << "0" << 0 << "";
    QTest::newRow("no length") << c << "5" << "0" << "7" << "0.0" << "0" << 0 << "";

    QTest::newRow("negative flow") << c << "-5" << "100" << "7" << "" << "" << 1 << "Text1";
    QTest::newRow("negative length") << c << "5" << "-100" << "7" << "" << "" << 1 << "Text2";
    QTest::newRow("empty flow") << c << "" << "100" << "7" << "" << "" << 3 << "Text1";
    QTest::newRow("empty pressure") << c << "10" << "100" << "" << "" << "" << 3 << "Combo2";
    QTest::newRow("leading number") << c << "12abc" << "100" << "7" << "" << "" << 3 << "Text1";
    QTest::newRow("digit grouping") << kTurkish << "10" << "1.000,5" << "7" << "" << "" << 3 << "Text2";
    QTest::newRow("markup") << c << "<b>5</b>" << "100" << "7" << "" << "" << 3 << "Text1";
    QTest::newRow("pressure beyond the single range") << c << "10" << "100" << "1e39" << "" << "" << 2 << "Combo2";
    QTest::newRow("flow beyond the double range") << c << "1e400" << "100" << "7" << "" << "" << 2 << "Text1";
    QTest::newRow("length beyond the single range") << c << "10" << "1e39" << "7" << "" << "" << 2 << "Text2";
}

void Form1BehaviourTest::pressShowsTheResultsOrReportsTheError() {
    QFETCH(QLocale, locale);
    QFETCH(QString, flow);
    QFETCH(QString, length);
    QFETCH(QString, pressure);
    QFETCH(QString, diameter);
    QFETCH(QString, size);
    QFETCH(int, errorNumber);
    QFETCH(QString, focusedInput);
    QLocale::setDefault(locale);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));

    // A first calculation leaves results that a failing press must not touch.
    window.enter(QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("6"));
    window.press();
    const QString earlierDiameter = window.diameter();
    const QString earlierSize = window.size();
    QCOMPARE(earlierSize, QStringLiteral("1\" (DN 25)"));

    window.enter(flow, length, pressure);
    window.press();
    if (errorNumber == 0) {
        QVERIFY(window.errors.empty());
        QCOMPARE(window.diameter(), diameter);
        QCOMPARE(window.size(), size);
        return;
    }
    QCOMPARE(window.errors.size(), std::size_t{1});
    QCOMPARE(window.errors.front().number, errorNumber);
    QCOMPARE(window.diameter(), earlierDiameter);
    QCOMPARE(window.size(), earlierSize);
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<QComboBox*>(focused->parentWidget()) != nullptr) focused = focused->parentWidget();
    QCOMPARE(focused->objectName(), focusedInput);
    // The text of the input is selected, ready to be typed over.
    auto* combo = qobject_cast<QComboBox*>(focused);
    QLineEdit* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(focused);
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->selectedText(), edit->text());
}

void Form1BehaviourTest::pickingAnItemIsTypingIt() {
    RecordedForm picked;
    picked.enter(QStringLiteral("10"), QStringLiteral("100"), QString());
    picked.combo()->setCurrentIndex(picked.combo()->findText(QStringLiteral("7")));
    picked.press();
    RecordedForm typed;
    typed.enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    typed.press();
    QCOMPARE(picked.form.sizing().InletPressure, 7.0f);
    QCOMPARE(picked.form.sizing().InnerDiameter, typed.form.sizing().InnerDiameter);
    QCOMPARE(picked.diameter(), QStringLiteral("60.8"));
    QCOMPARE(picked.size(), typed.size());
    // Every item, picked, is read as the value it stands for.
    for (int i = 0; i < picked.combo()->count(); ++i) {
        picked.combo()->setCurrentIndex(i);
        picked.press();
        QCOMPARE(picked.form.sizing().InletPressure, 3.0f + 0.5f * static_cast<float>(i));
    }
    QVERIFY(picked.errors.empty());
}

void Form1BehaviourTest::pressingTwiceShowsTheSame() {
    RecordedForm window;
    window.enter(QStringLiteral("30"), QStringLiteral("300"), QStringLiteral("7"));
    window.press();
    const QString diameter = window.diameter();
    const QString size = window.size();
    window.press();
    QCOMPARE(window.diameter(), diameter);
    QCOMPARE(window.size(), size);
    QCOMPARE(diameter, QStringLiteral("113.7"));
}

void Form1BehaviourTest::aRealClickOnTypedInputsShowsTheResult() {
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QTest::keyClicks(window.text("Text1"), QStringLiteral("10"));
    QTest::keyClick(window.text("Text1"), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::mouseClick(window.form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(window.diameter(), QStringLiteral("60,8"));
    QCOMPARE(window.size(), QStringLiteral("2 1/2\" (DN 65)"));
}

void Form1BehaviourTest::errorMessageNamesTheInputAndShowsWhatWasTypedAsText() {
    RecordedForm window;
    window.enter(QStringLiteral("<b>12abc</b>"), QStringLiteral("100"), QStringLiteral("7"));
    window.press();
    window.enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1e39"));
    window.press();
    window.enter(QString(), QStringLiteral("100"), QStringLiteral("7"));
    window.press();
    window.enter(QString(5000, QLatin1Char('9')) + QStringLiteral("x\n"), QStringLiteral("100"), QStringLiteral("7"));
    window.press();
    QCOMPARE(window.errors.size(), std::size_t{4});
    const QString notANumber = window.errors[0].text;
    QVERIFY2(notANumber.contains(QStringLiteral("Serbest Hava Debisi")), qPrintable(notANumber));
    QVERIFY2(notANumber.contains(QStringLiteral("<b>12abc</b>")), qPrintable(notANumber));
    QVERIFY2(window.errors[1].text.contains(QStringLiteral("Giriş Basıncı: “1e39”")), qPrintable(window.errors[1].text));
    QVERIFY2(window.errors[2].text.startsWith(QStringLiteral("Serbest Hava Debisi\n")), qPrintable(window.errors[2].text));
    // A long paste is shortened, and what cannot be shown is not passed on.
    QVERIFY(window.errors[3].text.size() < 400);
    QVERIFY(!window.errors[3].text.contains(QLatin1Char('x')));
    for (const ShownError& error : window.errors) {
        QVERIFY(error.text.contains(QStringLiteral("Hata numarası: %1").arg(error.number)));
    }
}

void Form1BehaviourTest::aResultTooWideForItsLabelIsKeptWhole() {
    RecordedForm window;
    window.enter(QStringLiteral("1e30"), QStringLiteral("1e30"), QStringLiteral("7"));
    window.press();
    // From a separate calculation: the whole number, never a cut-off one that reads as another.
    QCOMPARE(window.diameter(), QStringLiteral("1299835636970160128.0"));
    QCOMPARE(window.size(), QString());
    QVERIFY(!qobject_cast<ResultLabel*>(window.label("Label10"))->textFits());
}

}  // namespace tesmiran

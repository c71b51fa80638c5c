// What assistive technology is told about the window: the names and descriptions of the inputs and the
// results, and the change that lets a screen reader speak new results after a press. (The event itself
// reaches a screen reader only through a platform's accessibility bridge, which the offscreen platform
// has not: it is checked from outside, over AT-SPI, by tests/app/screen_reader_check.py.)

#include <QAccessible>
#include <QGroupBox>
#include <QtTest>
#include <tuple>

#include "recorded_form.h"

namespace tesmiran {

class Form1AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void inputsAreNamedByTheirCaptions();
    void resultsAreNamedByWhatTheyShow();
    void theListsKeepTheirNamesWhenTheyHoldAValue();
    void aPressTellsTheFocusedButtonTheResults();
    void theAnnouncementOfAPressIncludesTheWarning();
    void theWarningIconIsNamedOnlyWhileItShows();
    void noControlBorrowsTheTitleOfItsGroupBox_data();
    void noControlBorrowsTheTitleOfItsGroupBox();
};

namespace {

QString NameOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }

}  // namespace

void Form1AccessibilityTest::inputsAreNamedByTheirCaptions() {
    RecordedForm window;
    window.form.show();
    const std::pair<const char*, const char*> named[] = {
        {"Text1", "Serbest Hava Debisi"}, {"Text2", "Efektif Boru Uzunluğu"}, {"Combo2", "Giriş Basıncı"}};
    for (const auto& [input, caption] : named) {
        const QString name = NameOf(window.form.findChild<QWidget*>(QLatin1String(input)));
        QVERIFY2(name.startsWith(QString::fromUtf8(caption)), qPrintable(name));  // no access key's '&' in it
    }
}

void Form1AccessibilityTest::resultsAreNamedByWhatTheyShow() {
    RecordedForm window;
    window.form.show();
    for (const char* result : {"Label10", "Label7"}) {
        QLabel* label = window.Label(result);
        QVERIFY(label->accessibleName().isEmpty());  // the shown text is the name, nothing set over it
        QCOMPARE(NameOf(label), QString());  // empty before the first press, not the group box's title
        QVERIFY(!QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description).isEmpty());
    }
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QCOMPARE(NameOf(window.Label("Label10")), QStringLiteral("60.8"));
    QCOMPARE(NameOf(window.Label("Label7")), QStringLiteral("2 1/2\" (DN 65)"));
    QCOMPARE(QAccessible::queryAccessibleInterface(window.Label("Label7"))->role(), QAccessible::StaticText);
}

void Form1AccessibilityTest::theListsKeepTheirNamesWhenTheyHoldAValue() {
    RecordedForm window;
    window.form.show();
    window.Enter(QStringLiteral("25"), QStringLiteral("180"), QStringLiteral("7"));
    window.Press();
    // Named by their captions, the value being their value: never a bare "7" or '4" (DN 100)'.
    for (const auto& [name, caption, value] : {std::tuple{"Combo2", "Giriş Basıncı", "7"},
                                               std::tuple{"PipeChooser", "Boru", "4\" (DN 100)"}}) {
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(window.form.findChild<QWidget*>(QLatin1String(name)));
        QCOMPARE(list->role(), QAccessible::ComboBox);
        const QString named = list->text(QAccessible::Name);
        QVERIFY2(named.startsWith(QString::fromUtf8(caption)), qPrintable(named));  // as the fields are named
        QCOMPARE(list->text(QAccessible::Value), QString::fromUtf8(value));
        QVERIFY(list->childCount() >= 1);  // the list of items, as Qt gives it
    }
}

void Form1AccessibilityTest::aPressTellsTheFocusedButtonTheResults() {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Button()->setFocus(Qt::TabFocusReason);
    const QString before = QAccessible::queryAccessibleInterface(window.Button())->text(QAccessible::Description);
    QTest::keyClick(window.Button(), Qt::Key_Space);
    const QString description = QAccessible::queryAccessibleInterface(window.Button())->text(QAccessible::Description);
    QVERIFY(description != before);  // a change of description is what a screen reader speaks
    QVERIFY2(description.contains(QStringLiteral("60,8 mm")) && description.contains(QStringLiteral("2 1/2\" (DN 65)")),
             qPrintable(description));

    // An error says nothing new about results, and leaves the description as it was.
    window.Enter(QStringLiteral("abc"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QCOMPARE(QAccessible::queryAccessibleInterface(window.Button())->text(QAccessible::Description), description);
    QLocale::setDefault(QLocale::c());
}

void Form1AccessibilityTest::theAnnouncementOfAPressIncludesTheWarning() {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("7"));
    window.Press();
    const QString description = QAccessible::queryAccessibleInterface(window.Button())->text(QAccessible::Description);
    QVERIFY2(description.contains(QStringLiteral("33,4 mm")) &&
                 description.contains(QStringLiteral(
                     "Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 2 1/2\" (DN 65) seçin.")),
             qPrintable(description));
    // Without a warning there is none to tell.
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QVERIFY(!QAccessible::queryAccessibleInterface(window.Button())
                 ->text(QAccessible::Description)
                 .contains(QStringLiteral("Hava hızı")));
    QLocale::setDefault(QLocale::c());
}

void Form1AccessibilityTest::theWarningIconIsNamedOnlyWhileItShows() {
    RecordedForm window;
    window.form.show();
    QWidget* icon = window.Label("ChosenPipeIcon");
    QCOMPARE(NameOf(icon), QString());
    window.Enter(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("7"));
    window.Press();
    QCOMPARE(NameOf(icon), QStringLiteral("Uyarı"));
    QCOMPARE(QAccessible::queryAccessibleInterface(icon)->role(), QAccessible::Graphic);
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QCOMPARE(NameOf(icon), QString());
}

void Form1AccessibilityTest::noControlBorrowsTheTitleOfItsGroupBox_data() {
    QTest::addColumn<QString>("flow");  // before a press when empty
    QTest::newRow("before a press") << "";
    QTest::newRow("after a press with every figure") << "10";
    QTest::newRow("after a press without a pipe") << "0";
}

void Form1AccessibilityTest::noControlBorrowsTheTitleOfItsGroupBox() {
    QFETCH(QString, flow);
    RecordedForm window;
    window.form.show();
    if (!flow.isEmpty()) {
        window.Enter(flow, QStringLiteral("100"), QStringLiteral("7"));
        window.Press();
        window.Text("Text1")->setText(QStringLiteral("20"));  // the line on changed inputs shows too
    }
    for (auto* box : window.form.findChildren<QGroupBox*>()) {
        for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString name = NameOf(control);
            QVERIFY2(name != box->title(), qPrintable(control->objectName()));
            // A label is named by what it shows and nothing else (a result by its caption too).
            if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && label->text().isEmpty()) {
                QVERIFY2(name.isEmpty() || name == QStringLiteral("Uyarı"), qPrintable(control->objectName()));
            }
        }
    }
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::Form1AccessibilityTest)
#include "form1_accessibility_test.moc"

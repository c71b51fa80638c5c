// Results that no longer match the inputs: marked as out of date while the text of an input differs from
// the texts they were computed from, and current again after a press or when the text is typed back.

#include <QAccessible>
#include <QLocale>
#include <QtTest>

#include "recorded_form.h"

namespace tesmiran {

class Form1OutOfDateTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void nothingIsMarkedBeforeTheFirstPress();
    void anEditMarksTheResultsAndTypingItBackClearsThem_data();
    void anEditMarksTheResultsAndTypingItBackClearsThem();
    void aPressBringsTheResultsUpToDate();
    void anErrorOnAPressLeavesTheResultsMarked();
    void aWarningIsAWarningAgainOnceCurrent();
};

namespace {

const QString kInputsChanged = QStringLiteral("Girdiler değişti: sonuçları güncellemek için Hesapla'ya basın.");

// The labels that show results, and what each shows as designed.
const std::pair<const char*, const char*> kResults[] = {
    {"Label10", "En küçük boru iç çapı, milimetre"},
    {"Label7", "Seçilecek standart boru ölçüsü"},
    {"InnerDiameterValue", "Seçilen borunun iç çapı"},
    {"PressureLossValue", "Seçilen boruda basınç kaybı"},
    {"OutletPressureValue", "Seçilen borunun çıkışında basınç, efektif"},
    {"AirVelocityValue", "Seçilen boruda hat basıncında hava hızı"},
    {"ChosenPipeNote", "Seçilen boru için uyarı ya da açıklama"},
};

QColor TextColour(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

QString Description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

QStringList Shown(RecordedForm& window) {
    QStringList shown;
    for (const auto& [name, description] : kResults) shown << window.Label(name)->text();
    return shown;
}

// Whether every result is shown as current: in the window's text colour (the note in its own, a
// warning's), described as designed, with no line on changed inputs.
void VerifyCurrent(RecordedForm& window) {
    QCOMPARE(window.Label("InputsChangedNote")->text(), QString());
    for (const auto& [name, description] : kResults) {
        QCOMPARE(Description(window.Label(name)), QString::fromUtf8(description));
        if (QLatin1String(name) != QLatin1String("ChosenPipeNote")) {
            QCOMPARE(TextColour(window.Label(name)), TextColour(&window.form));
        }
    }
}

// Whether every result is shown as out of date: all in one colour other than the window's text, with the
// line on changed inputs in the group and in each description.
void VerifyOutOfDate(RecordedForm& window) {
    QCOMPARE(window.Label("InputsChangedNote")->text(), kInputsChanged);
    const QColor marked = TextColour(window.Label("Label10"));
    QVERIFY(marked != TextColour(&window.form));
    for (const auto& [name, description] : kResults) {
        QCOMPARE(TextColour(window.Label(name)), marked);
        const QString describedAs = QString::fromUtf8(description) + QStringLiteral(". ") + kInputsChanged;
        QCOMPARE(Description(window.Label(name)), describedAs);
    }
}

}  // namespace

void Form1OutOfDateTest::nothingIsMarkedBeforeTheFirstPress() {
    RecordedForm window;
    VerifyCurrent(window);
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    VerifyCurrent(window);
}

void Form1OutOfDateTest::anEditMarksTheResultsAndTypingItBackClearsThem_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<bool>("changed");  // another value than the one the results came from
    QTest::newRow("flow") << "Text1" << "20" << true;
    QTest::newRow("length") << "Text2" << "1000" << true;
    QTest::newRow("pressure") << "Combo2" << "7,5" << true;
    QTest::newRow("no number") << "Text2" << "yuz" << true;
    // The same value typed another way is no change.
    QTest::newRow("only a blank added") << "Text1" << "10 " << false;
    QTest::newRow("with decimals") << "Text2" << "100,0" << false;
    QTest::newRow("with an exponent") << "Combo2" << "0.7e1" << false;
}

void Form1OutOfDateTest::anEditMarksTheResultsAndTypingItBackClearsThem() {
    QFETCH(QString, input);
    QFETCH(QString, edited);
    QFETCH(bool, changed);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    VerifyCurrent(window);
    const QStringList results = Shown(window);

    // Typed as a user types: the field's text selected, the new text over it, then the old one again.
    QWidget* field = window.form.findChild<QWidget*>(input);
    auto* combo = qobject_cast<QComboBox*>(field);
    QLineEdit* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    const QString typed = edit->text();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, edited);
    if (changed) {
        VerifyOutOfDate(window);
    } else {
        VerifyCurrent(window);
    }
    QCOMPARE(Shown(window), results);  // marked, not changed
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    VerifyCurrent(window);
    QCOMPARE(Shown(window), results);
}

void Form1OutOfDateTest::aPressBringsTheResultsUpToDate() {
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    window.Text("Text1")->setText(QStringLiteral("30"));
    window.Text("Text2")->setText(QStringLiteral("300"));
    VerifyOutOfDate(window);
    window.Press();
    VerifyCurrent(window);
    QCOMPARE(window.Diameter(), QStringLiteral("113.7"));  // tests/tools/reference_sizing.py
}

void Form1OutOfDateTest::anErrorOnAPressLeavesTheResultsMarked() {
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    const QStringList results = Shown(window);
    for (const QString& flow : {QStringLiteral("abc"), QStringLiteral("-5"), QStringLiteral("1e39")}) {
        window.Text("Text1")->setText(flow);
        window.Press();
        VerifyOutOfDate(window);
        QCOMPARE(Shown(window), results);
    }
    QCOMPARE(window.errors.size(), std::size_t{3});
    window.Text("Text1")->setText(QStringLiteral("10"));
    VerifyCurrent(window);
}

void Form1OutOfDateTest::aWarningIsAWarningAgainOnceCurrent() {
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("7"));
    window.Press();
    QLabel* note = window.Label("ChosenPipeNote");
    const QColor warning = TextColour(note);
    QVERIFY(warning != TextColour(&window.form));
    window.Text("Text2")->setText(QStringLiteral("50"));
    VerifyOutOfDate(window);
    QVERIFY(!window.Label("ChosenPipeIcon")->pixmap().isNull());  // the warning is still there, marked
    window.Text("Text2")->setText(QStringLiteral("5"));
    QCOMPARE(TextColour(note), warning);
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::Form1OutOfDateTest)
#include "form1_out_of_date_test.moc"

// What the window shows of the chosen pipe after a press: its inner diameter, the loss in it, the outlet
// pressure and the air velocity, the warning when the air runs too fast, and why the figures are empty.

#include <QAccessible>
#include <QLocale>
#include <QtTest>

#include "recorded_form.h"
#include "tests/locales.h"
#include "texts/chosen_pipe_texts.h"
#include "window/result_label.h"

namespace tesmiran {

// Presses the button with given inputs and compares the five texts about the chosen pipe, four
// figures and a note, with figures worked out separately. RecordedForm gathers those texts in a
// fixed order, which the data rows follow. Other tests look at what goes with the texts: the
// warning's icon and colour, the accessible names, and whether the longest texts fit their labels.
// The default locale is the state the tests share, so it is set before a window is built and reset
// after each test.
class Form1ChosenPipeTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row as well, so the rows can switch between Turkish and C in any order.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void pressShowsWhatTheChosenPipeDoes_data();
    void pressShowsWhatTheChosenPipeDoes();
    void aWarningStandsOutWithItsIcon();
    void anErrorLeavesTheFiguresAsTheyWere();
    void figuresAreNamedByTheirCaptions();
    void theWidestNotesAndFiguresFit();
};

namespace {

}  // namespace

// The rows cover a pipe within the speed limit, the two kinds of speed warning, and each cause for
// having no pipe. An empty last text means that there is nothing to remark on.
void Form1ChosenPipeTest::pressShowsWhatTheChosenPipeDoes_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QStringList>("shown");  // inner diameter, loss, outlet, velocity, note

    const QLocale c = QLocale::c();
    // Figures from tests/tools/reference_chosen_pipe.py.
    QTest::newRow("10, 100, 7 in Turkish")
        << kTurkish << "10" << "100" << "7"
        << QStringList{"68,8 mm", "0,054 bar", "6,95 bar", "5,7 m/s", ""};
    // The outlet is the inlet less the loss, rounded for display: 7 - 0.054 = 6.946, shown as
    // 6.95.
    QTest::newRow("10, 100, 7") << c << "10" << "100" << "7"
                                << QStringList{"68.8 mm", "0.054 bar", "6.95 bar", "5.7 m/s", ""};
    // A short line gets by with a narrow pipe, where the same air runs faster: 20.8 m/s in 35.9
    // mm. The note names the size that brings it under 6 m/s, and the first row shows that size at
    // 5.7 m/s.
    QTest::newRow("short line: too fast, a larger size helps")
        << kTurkish << "10" << "5" << "7"
        << QStringList{"35,9 mm", "0,070 bar", "6,93 bar", "20,8 m/s",
                       "Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 2 1/2\" (DN 65) seçin."};
    // Velocity falls with the square of the diameter. Even at 155.4 mm, the table's limit, it
    // would be about 24.2 * (105.3 / 155.4)² = 11 m/s, so the note has no size to advise.
    QTest::newRow("too fast for every size")
        << c << "100" << "10" << "7"
        << QStringList{"105.3 mm", "0.045 bar", "6.95 bar", "24.2 m/s",
                       "Hava hızı önerilen 6 m/s sınırını aşıyor; tablodaki en büyük boru da yetmez."};
    // The outlet isn't held at zero: 0.05 - 0.081 = -0.031, shown as -0,03.
    QTest::newRow("an inlet below the loss: a negative outlet")
        << kTurkish << "3" << "10" << "0,05"
        << QStringList{"68,8 mm", "0,081 bar", "-0,03 bar", "12,8 m/s",
                       "Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 4\" (DN 100) seçin."};
    // Why no pipe is shown, by the cause.
    const auto noPipe = [](const char* note) { return QStringList{"", "", "", "", QString::fromUtf8(note)}; };
    const char* forPressure = "Basınç 0 ya da daha az olduğu için boru seçilmedi.";
    const char* forFlowOrLength = "Debi ya da uzunluk 0 olduğu için boru seçilmedi.";
    QTest::newRow("no pipe: pressure 0") << kTurkish << "10" << "100" << "0" << noPipe(forPressure);
    // The flow is negative too, but the pressure is judged first, so the note gives the pressure
    // as the cause and no error is raised.
    QTest::newRow("no pipe: a negative pressure, whatever the rest")
        << c << "-5" << "100" << "-3" << noPipe(forPressure);
    QTest::newRow("no pipe: flow 0") << c << "0" << "100" << "7" << noPipe(forFlowOrLength);
    QTest::newRow("no pipe: length 0") << kTurkish << "10" << "0" << "7" << noPipe(forFlowOrLength);
    // The limit in the note is written in the locale's format like the figures, which is why this
    // case has a row for each locale.
    QTest::newRow("above the largest size")
        << c << "100" << "1000" << "3" << noPipe("Çap 155.4 mm'yi aşıyor: tablodaki en büyük boru yetmez.");
    QTest::newRow("above the largest size in Turkish")
        << kTurkish << "100" << "1000" << "3" << noPipe("Çap 155,4 mm'yi aşıyor: tablodaki en büyük boru yetmez.");
}

// The comparison takes all five texts at once, so a figure left behind in a row without a pipe
// fails as surely as a wrong one.
void Form1ChosenPipeTest::pressShowsWhatTheChosenPipeDoes() {
    QFETCH(QLocale, locale);
    QFETCH(QString, flow);
    QFETCH(QString, length);
    QFETCH(QString, pressure);
    QFETCH(QStringList, shown);
    QLocale::setDefault(locale);
    RecordedForm window;
    QCOMPARE(window.ChosenPipe(), (QStringList{"", "", "", "", ""}));  // nothing before the first press
    window.Enter(flow, length, pressure);
    window.Press();
    QVERIFY(window.errors.empty());
    QCOMPARE(window.ChosenPipe(), shown);
}

void Form1ChosenPipeTest::aWarningStandsOutWithItsIcon() {
    RecordedForm window;
    QLabel* note = window.Label("ChosenPipeNote");
    QLabel* icon = window.Label("ChosenPipeIcon");
    // The form's own text colour is the measure, so the test holds under any colour scheme.
    const QColor text = window.form.palette().color(QPalette::WindowText);
    window.Enter(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("7"));
    window.Press();
    QVERIFY(!icon->pixmap().isNull());
    QVERIFY(note->palette().color(QPalette::WindowText) != text);
    // An ordinary note after it is ordinary text again, without the icon.
    window.Enter(QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("3"));
    window.Press();
    QVERIFY(icon->pixmap().isNull());
    QCOMPARE(note->palette().color(QPalette::WindowText), text);
}

// Starts from a press that ends in a warning, so all five texts are filled and clearing any of
// them would show. The three bad flows are a negative number, a text that is no number, and one
// beyond the single range.
void Form1ChosenPipeTest::anErrorLeavesTheFiguresAsTheyWere() {
    RecordedForm window;
    window.Enter(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("7"));
    window.Press();
    const QStringList before = window.ChosenPipe();
    for (const QString& flow : {QStringLiteral("-5"), QStringLiteral("abc"), QStringLiteral("1e39")}) {
        window.Enter(flow, QStringLiteral("100"), QStringLiteral("7"));
        window.Press();
        QCOMPARE(window.ChosenPipe(), before);
    }
    QCOMPARE(window.errors.size(), std::size_t{3});
    QVERIFY(!window.Label("ChosenPipeIcon")->pixmap().isNull());  // the warning stays too
}

// The name a screen reader gets joins the caption and the shown figure, as in "Hava Hızı 5,7 m/s".
// A figure without text must not be announced by its caption alone.
void Form1ChosenPipeTest::figuresAreNamedByTheirCaptions() {
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    const auto name = [&window](const char* label) {
        return QAccessible::queryAccessibleInterface(window.Label(label))->text(QAccessible::Name);
    };
    QCOMPARE(name("AirVelocityValue"), QString());  // an empty figure has an empty name
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QCOMPARE(name("InnerDiameterValue"), QStringLiteral("İç Çap 68,8 mm"));
    QCOMPARE(name("PressureLossValue"), QStringLiteral("Basınç Kaybı 0,054 bar"));
    QCOMPARE(name("OutletPressureValue"), QStringLiteral("Çıkış Basıncı 6,95 bar"));
    QCOMPARE(name("AirVelocityValue"), QStringLiteral("Hava Hızı 5,7 m/s"));
}

void Form1ChosenPipeTest::theWidestNotesAndFiguresFit() {
    for (const QLocale& locale : {QLocale::c(), kTurkish}) {
        QLocale::setDefault(locale);
        RecordedForm window;
        auto* note = qobject_cast<ResultLabel*>(window.Label("ChosenPipeNote"));
        // The notes are put into the label directly, so each possible one is measured without
        // finding inputs that lead to it.
        for (const QString& text : PossibleChosenPipeNotes()) {
            note->setText(text);
            QVERIFY2(note->TextFits(), qPrintable(text));
        }
        // Sizings at the edges of a plant's range: a high pressure, a long line, a tiny flow.
        for (const auto& [flow, length, pressure] : {std::tuple{"200", "3000", "16"}, std::tuple{"0,01", "1", "3"},
                                                     std::tuple{"50", "2000", "400"}}) {
            window.Enter(QString::fromLatin1(flow), QString::fromLatin1(length), QString::fromLatin1(pressure));
            window.Press();
            // The note is measured again here, as these inputs really leave it, together with the
            // four figures.
            for (const char* name : {"InnerDiameterValue", "PressureLossValue", "OutletPressureValue",
                                     "AirVelocityValue", "ChosenPipeNote"}) {
                auto* figure = qobject_cast<ResultLabel*>(window.Label(name));
                QVERIFY2(figure->TextFits(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), figure->text())));
            }
        }
    }
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::Form1ChosenPipeTest)
#include "form1_chosen_pipe_test.moc"

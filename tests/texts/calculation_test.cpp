// The rules of a calculation session, without a window: when results are out of date, what a press and a
// failed press leave, when the fittings belong to the results and when their size is another, when a
// report may be made, the pipe the user chose across presses, and what is wrong with a typed diameter.

#include <QStringList>
#include <QtTest>

#include "sizing/effective_length.h"
#include "sizing/input_error.h"
#include "texts/calculation.h"
#include "tests/locales.h"

namespace tesmiran {

class CalculationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(kTurkish); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void followsItsSteps_data();
    void followsItsSteps();
    void aFailedPressLeavesTheResultsOfThePressBefore();
    void aTypedDiameterSaysAtOnceWhatIsWrong_data();
    void aTypedDiameterSaysAtOnceWhatIsWrong();
    void aPipeTheUserChoseStaysChosenAcrossPresses();
};

namespace {

Calculation::InputTexts Texts(const QString& joined) {
    const QStringList parts = joined.split(QLatin1Char('|'));
    return {parts.value(0), parts.value(1), parts.value(2)};
}

// The worked example's fittings: eight 90° elbows, two tees through the branch, two ball valves.
constexpr FittingCounts kWorkedExampleFittings{8, 0, 0, 0, 2, 2, 0};

// Runs the steps of a row on `calculation`: "type:FLOW|LENGTH|PRESSURE" (the inputs as typed now),
// "press:…" (a press with those texts), "fittings:STRAIGHT" (the fittings dialog writes the worked
// example's fittings for the typed flow and pressure into the length). Returns how many presses failed.
int Run(Calculation& calculation, const QStringList& steps) {
    Calculation::InputTexts typed;
    int failed = 0;
    for (const QString& step : steps) {
        const QString action = step.section(QLatin1Char(':'), 0, 0);
        const QString argument = step.section(QLatin1Char(':'), 1);
        if (action == QStringLiteral("fittings")) {
            const EffectiveLength outcome =
                SolveEffectiveLength(typed[0].toStdString(), typed[2].toStdString(), argument.toStdString(),
                                     kWorkedExampleFittings, ',');
            typed[1] = QString::fromStdString(outcome.Length);
            calculation.FollowInputs(typed);
            calculation.FittingsWritten(outcome);
            continue;
        }
        typed = Texts(argument);
        calculation.FollowInputs(typed);
        if (action == QStringLiteral("press")) {
            try {
                calculation.Press(typed);
            } catch (const InputError&) {
                ++failed;
            }
        }
    }
    return failed;
}

}  // namespace

void CalculationTest::followsItsSteps_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("outOfDate");
    QTest::addColumn<int>("report");  // Calculation::ReportState
    QTest::addColumn<bool>("fittings");  // the fittings belong to the results shown
    QTest::addColumn<QString>("fittingsSize");  // the other size a press chose, named by the fittings' note
    QTest::addColumn<int>("failed");
    const int none = int(Calculation::ReportState::NoResults);
    const int stale = int(Calculation::ReportState::OutOfDate);
    const int ready = int(Calculation::ReportState::Ready);

    QTest::newRow("before the first press") << QStringList{"type:10|100|7"} << false << none << false << "" << 0;
    QTest::newRow("a press") << QStringList{"press:10|100|7"} << false << ready << false << "" << 0;
    QTest::newRow("an input edited: out of date")
        << QStringList{"press:10|100|7", "type:20|100|7"} << true << stale << false << "" << 0;
    QTest::newRow("the same value typed back: current")
        << QStringList{"press:10|100|7", "type:20|100|7", "type:10|100|7"} << false << ready << false << "" << 0;
    QTest::newRow("the same values typed another way: current")
        << QStringList{"press:10|85,0|7", "type:10,0| 85 |7.00"} << false << ready << false << "" << 0;
    QTest::newRow("0 typed as -0: the same input")
        << QStringList{"press:0|100|7", "type:-0|100|7"} << false << ready << false << "" << 0;
    QTest::newRow("a text that is no number: out of date")
        << QStringList{"press:10|100|7", "type:10|100|"} << true << stale << false << "" << 0;
    QTest::newRow("edited and pressed: current")
        << QStringList{"press:10|100|7", "type:20|100|7", "press:20|100|7"} << false << ready << false << "" << 0;
    QTest::newRow("a press that fails: still out of date")
        << QStringList{"press:10|100|7", "press:abc|100|7"} << true << stale << false << "" << 1;
    QTest::newRow("a first press that fails: no results")
        << QStringList{"press:10|-100|7"} << false << none << false << "" << 1;
    QTest::newRow("the fittings written, then pressed: theirs")
        << QStringList{"type:10|50|7", "fittings:50", "press:10|75,2|7"} << false << ready << true << "" << 0;
    QTest::newRow("the fittings written, not pressed yet: out of date")
        << QStringList{"press:10|50|7", "fittings:50"} << true << stale << false << "" << 0;
    QTest::newRow("the fittings, then a length typed over them: not theirs")
        << QStringList{"type:10|50|7", "fittings:50", "press:10|80|7"} << false << ready << false << "" << 0;
    QTest::newRow("the fittings, then another flow of the same size: theirs")
        << QStringList{"type:10|50|7", "fittings:50", "press:12|75,2|7"} << false << ready << true << "" << 0;
    // The length is the size's: it holds whatever the pressure, as long as the size does.
    QTest::newRow("the fittings, then another pressure of the same size: theirs")
        << QStringList{"type:10|50|7", "fittings:50", "press:10|75,2|8"} << false << ready << true << "" << 0;
    QTest::newRow("the fittings, then a flow that takes another size: theirs, for the size they were for")
        << QStringList{"type:10|50|7", "fittings:50", "press:20|75,2|7"} << false << ready << true
        << "3\" (DN 80)" << 0;
    QTest::newRow("the fittings, the length typed over and typed back: theirs again")
        << QStringList{"type:10|50|7", "fittings:50", "press:10|80|7", "press:10|75.2|7"} << false << ready << true
        << "" << 0;
}

void CalculationTest::followsItsSteps() {
    QFETCH(QStringList, steps);
    QFETCH(bool, outOfDate);
    QFETCH(int, report);
    QFETCH(bool, fittings);
    QFETCH(QString, fittingsSize);
    QFETCH(int, failed);
    Calculation calculation;
    QCOMPARE(Run(calculation, steps), failed);
    QCOMPARE(calculation.OutOfDate(), outOfDate);
    QCOMPARE(int(calculation.Report()), report);
    QCOMPARE(calculation.FittingsOfResults() != nullptr, fittings);
    if (fittings) QCOMPARE(calculation.FittingsOfResults()->Length, std::string("75,2"));
    const QString note = fittingsSize.isEmpty()
                             ? QString()
                             : QStringLiteral("Efektif uzunluk 2 1/2\" (DN 65) için hesaplandı;\n%1 için Bağlantı "
                                              "Parçaları… ile yeniden hesaplayın.")
                                   .arg(fittingsSize);
    QCOMPARE(calculation.FittingsNote(), note);
}

void CalculationTest::aFailedPressLeavesTheResultsOfThePressBefore() {
    Calculation calculation;
    QCOMPARE(Run(calculation, {"press:10|100|7", "press:-5|100|7"}), 1);
    // The record holds what the failed press read; the results shown stay those of 10 / 100 / 7.
    QCOMPARE(calculation.Record().FreeAirFlow, -5.0f);
    QCOMPARE(calculation.DiameterText(), QStringLiteral("60,8"));
    QCOMPARE(calculation.SizeText(), QStringLiteral("2 1/2\" (DN 65)"));
    const PipeSizing results = calculation.SizingOfResults();
    QCOMPARE(results.FreeAirFlow, 10.0f);
    QCOMPARE(results.InnerDiameter, calculation.Record().InnerDiameter);
    QCOMPARE(calculation.Pipe().Texts.InnerDiameter.Text(), QStringLiteral("68,8 mm"));
}

void CalculationTest::aTypedDiameterSaysAtOnceWhatIsWrong_data() {
    QTest::addColumn<QStringList>("typed");     // in turn, as the user types
    QTest::addColumn<QStringList>("wrong");     // what the warning line says of each, after the field's name
    const QString notANumber = QStringLiteral("Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5.");
    const QString range =
        QStringLiteral("İç çap 1 mm ile 10000 mm arasında olmalı: milimetre olarak yazın, örneğin 62,5.");
    const QString tooLarge =
        QStringLiteral("Bu sayı çok büyük: mutlak değeri yaklaşık 3,4 × 10³⁸'den küçük bir sayı yazın.");
    QTest::newRow("a diameter") << QStringList{"62,5"} << QStringList{""};
    QTest::newRow("nothing typed yet") << QStringList{" "} << QStringList{""};
    QTest::newRow("not a number, as it is typed") << QStringList{"a", "ab"} << QStringList{notANumber, notANumber};
    QTest::newRow("edited and typed back: said again")
        << QStringList{"abc", "ab", "abc"} << QStringList{notANumber, notANumber, notANumber};
    QTest::newRow("beyond the single range") << QStringList{"1e39"} << QStringList{tooLarge};
    QTest::newRow("reads two ways")
        << QStringList{"1.000"} << QStringList{"Bin mi, bir mi? Binlik ayırıcı kullanmadan yazın: 1000 ya da 1."};
    QTest::newRow("0") << QStringList{"0"} << QStringList{range};
    QTest::newRow("positive, but 0 as a single") << QStringList{"1e-46"} << QStringList{range};
    QTest::newRow("below a millimetre") << QStringList{"0,5"} << QStringList{range};
    QTest::newRow("mended") << QStringList{"abc", "62,5"} << QStringList{notANumber, ""};
}

void CalculationTest::aTypedDiameterSaysAtOnceWhatIsWrong() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, wrong);
    Calculation calculation;
    calculation.Press(Texts(QStringLiteral("10|100|7")));
    calculation.ChoosePipe(kOwnDiameterItem);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        calculation.TypeDiameter(typed[i]);
        const ChosenPipeTexts& texts = calculation.Pipe().Texts;
        if (wrong[i].isEmpty()) {
            QVERIFY2(!texts.Warning || texts.Note.startsWith(QStringLiteral("Hava hızı")), qPrintable(texts.Note));
            continue;
        }
        // The message of the field, on two lines: the field and what was typed, then what is wrong.
        QVERIFY(texts.Warning);
        QVERIFY2(texts.Note.startsWith(QStringLiteral("İç Çap: “%1”\n%2").arg(typed[i].trimmed(), wrong[i])),
                 qPrintable(texts.Note));
        QCOMPARE(texts.InnerDiameter.Text(), QString());
        QCOMPARE(texts.AirVelocity.Text(), QString());
    }
}

void CalculationTest::aPipeTheUserChoseStaysChosenAcrossPresses() {
    Calculation calculation;
    calculation.Press(Texts(QStringLiteral("10|100|7")));
    QCOMPARE(calculation.ChooserItem(), 9);  // 2 1/2", the size chosen
    // An existing line of 50 mm, checked at several flows.
    calculation.ChoosePipe(kOwnDiameterItem);
    calculation.TypeDiameter(QStringLiteral("50"));
    calculation.Press(Texts(QStringLiteral("5|100|7")));
    QCOMPARE(calculation.ChooserItem(), kOwnDiameterItem);
    QCOMPARE(calculation.Pipe().Kind, CheckedPipeKind::OwnDiameter);
    QCOMPARE(calculation.Pipe().Texts.InnerDiameter.Text(), QStringLiteral("50,0 mm"));
    const QString atFive = calculation.Pipe().Texts.PressureLoss.Text();
    calculation.Press(Texts(QStringLiteral("10|100|7")));
    QVERIFY(calculation.Pipe().Texts.PressureLoss.Text() != atFive);  // its figures follow the inputs
    // Another standard size stays too; the chosen size picked again follows the presses.
    calculation.ChoosePipe(8);
    calculation.Press(Texts(QStringLiteral("20|100|7")));
    QCOMPARE(calculation.ChooserItem(), 8);
    QCOMPARE(calculation.Pipe().Kind, CheckedPipeKind::OtherSize);
    calculation.ChoosePipe(ItemOfChosenSize(calculation.SizingOfResults()));
    calculation.Press(Texts(QStringLiteral("10|100|7")));
    QCOMPARE(calculation.ChooserItem(), 9);
    QCOMPARE(calculation.Pipe().Kind, CheckedPipeKind::ChosenSize);
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::CalculationTest)
#include "calculation_test.moc"

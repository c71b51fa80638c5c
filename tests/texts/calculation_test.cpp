// The rules of a calculation session, without a window: when results are out of date, what a press and a
// failed press leave, when the fittings belong to the results, when a report may be made, and when a
// typed diameter is refused.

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
    void aTypedDiameterIsRefusedUntilItChanges_data();
    void aTypedDiameterIsRefusedUntilItChanges();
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
            calculation.FittingsWritten(outcome, typed);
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
    QTest::addColumn<int>("failed");
    const int none = int(Calculation::ReportState::NoResults);
    const int stale = int(Calculation::ReportState::OutOfDate);
    const int ready = int(Calculation::ReportState::Ready);

    QTest::newRow("before the first press") << QStringList{"type:10|100|7"} << false << none << false << 0;
    QTest::newRow("a press") << QStringList{"press:10|100|7"} << false << ready << false << 0;
    QTest::newRow("an input edited: out of date")
        << QStringList{"press:10|100|7", "type:20|100|7"} << true << stale << false << 0;
    QTest::newRow("the same text typed back: current")
        << QStringList{"press:10|100|7", "type:20|100|7", "type:10|100|7"} << false << ready << false << 0;
    QTest::newRow("edited and pressed: current")
        << QStringList{"press:10|100|7", "type:20|100|7", "press:20|100|7"} << false << ready << false << 0;
    QTest::newRow("a press that fails: still out of date")
        << QStringList{"press:10|100|7", "press:abc|100|7"} << true << stale << false << 1;
    QTest::newRow("a first press that fails: no results")
        << QStringList{"press:10|-100|7"} << false << none << false << 1;
    QTest::newRow("the fittings written, then pressed: theirs")
        << QStringList{"type:10|50|7", "fittings:50", "press:10|75,2|7"} << false << ready << true << 0;
    QTest::newRow("the fittings written, not pressed yet: out of date")
        << QStringList{"press:10|50|7", "fittings:50"} << true << stale << false << 0;
    QTest::newRow("the fittings, then a length typed over them: not theirs")
        << QStringList{"type:10|50|7", "fittings:50", "press:10|80|7"} << false << ready << false << 0;
    QTest::newRow("the fittings, then another flow: not theirs")
        << QStringList{"type:10|50|7", "fittings:50", "press:12|75,2|7"} << false << ready << false << 0;
    QTest::newRow("the fittings, then another pressure: not theirs")
        << QStringList{"type:10|50|7", "fittings:50", "press:10|75,2|8"} << false << ready << false << 0;
    QTest::newRow("the fittings, another flow, then theirs again")
        << QStringList{"type:10|50|7", "fittings:50", "press:12|75,2|7", "press:10|75,2|7"} << false << ready
        << true << 0;
}

void CalculationTest::followsItsSteps() {
    QFETCH(QStringList, steps);
    QFETCH(bool, outOfDate);
    QFETCH(int, report);
    QFETCH(bool, fittings);
    QFETCH(int, failed);
    Calculation calculation;
    QCOMPARE(Run(calculation, steps), failed);
    QCOMPARE(calculation.OutOfDate(), outOfDate);
    QCOMPARE(int(calculation.Report()), report);
    QCOMPARE(calculation.FittingsOfResults() != nullptr, fittings);
    if (fittings) QCOMPARE(calculation.FittingsOfResults()->Length, std::string("75,2"));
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

void CalculationTest::aTypedDiameterIsRefusedUntilItChanges_data() {
    QTest::addColumn<QStringList>("typed");   // in turn; each confirmed as the user leaves the field
    QTest::addColumn<QList<bool>>("refused");
    QTest::newRow("a diameter") << QStringList{"62,5"} << QList<bool>{false};
    QTest::newRow("nothing typed yet") << QStringList{" "} << QList<bool>{false};
    QTest::newRow("not a number, once") << QStringList{"abc", "abc"} << QList<bool>{true, false};
    QTest::newRow("edited and typed back: again")
        << QStringList{"abc", "ab", "abc"} << QList<bool>{true, true, true};
    QTest::newRow("beyond the single range") << QStringList{"1e39"} << QList<bool>{true};
    QTest::newRow("reads two ways") << QStringList{"1.000"} << QList<bool>{true};
    QTest::newRow("0") << QStringList{"0"} << QList<bool>{true};
    QTest::newRow("mended") << QStringList{"abc", "62,5"} << QList<bool>{true, false};
}

void CalculationTest::aTypedDiameterIsRefusedUntilItChanges() {
    QFETCH(QStringList, typed);
    QFETCH(QList<bool>, refused);
    Calculation calculation;
    calculation.Press(Texts(QStringLiteral("10|100|7")));
    for (qsizetype i = 0; i < typed.size(); ++i) {
        calculation.CheckPipe(kOwnDiameterItem, typed[i]);
        bool threw = false;
        try {
            calculation.ConfirmTypedDiameter(typed[i]);
        } catch (const InputError& error) {
            threw = true;
            QCOMPARE(error.Subject(), Input::InnerDiameter);
        }
        QVERIFY2(threw == refused[i], qPrintable(typed[i]));
    }
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::CalculationTest)
#include "calculation_test.moc"

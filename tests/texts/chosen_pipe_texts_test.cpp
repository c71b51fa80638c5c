// The figures of the pipe checked, as every place shows them: next to a limit they agree with its warning.

#include <QtTest>

#include "texts/calculation.h"
#include "texts/number_texts.h"
#include "tests/locales.h"

namespace tesmiran {

// Qt Test runs each slot that has a _data partner once per row of it, and calls cleanup after each
// row.
class ChosenPipeTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Restores the locale the rows change, even when a failed QCOMPARE has left the test early.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void aFigureNextToItsLimitAgreesWithItsWarning_data();
    void aFigureNextToItsLimitAgreesWithItsWarning();
    void figureAgainstLimit_data();
    void figureAgainstLimit();
};

void ChosenPipeTextsTest::aFigureNextToItsLimitAgreesWithItsWarning_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("item");  // of the chooser: a standard size, or the typed diameter
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("loss");
    QTest::addColumn<bool>("lossWarning");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<bool>("velocityWarning");
    // From tests/tools/reference_chosen_pipe.py ("as shown next to their limits").
    constexpr int kTyped = kOwnDiameterItem;
    // To the usual three decimals 0.09998 would round to 0.100, the limit itself, so more are
    // needed to show it below; in the next row 0.1001 needs four to agree with its warning.
    QTest::newRow("a bore just above the diameter: the loss a hair below 0.1 bar")
        << QStringList{"10", "100", "7"} << kTyped << "60.8" << "0.09998" << false << "7.3" << true;
    QTest::newRow("a bore just below it: a hair above, with the warning")
        << QStringList{"10", "100", "7"} << kTyped << "60.79" << "0.1001" << true << "7.3" << true;
    QTest::newRow("the velocity a hair above 6 m/s, with the warning")
        << QStringList{"25", "180", "7"} << 11 << "" << "0.063" << false << "6.05" << true;
    QTest::newRow("the velocity a hair below 6 m/s, without one")
        << QStringList{"100", "1000", "3"} << kTyped << "300" << "0.056" << false << "5.95" << false;
    QTest::newRow("far from both limits: the usual decimals")
        << QStringList{"10", "100", "7"} << 9 << "" << "0.054" << false << "5.7" << false;
}

void ChosenPipeTextsTest::aFigureNextToItsLimitAgreesWithItsWarning() {
    QFETCH(QStringList, inputs);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, loss);
    QFETCH(bool, lossWarning);
    QFETCH(QString, velocity);
    QFETCH(bool, velocityWarning);
    // The same figures are expected in both locales, apart from the decimal sign. The typed text
    // keeps its point, so reading it must not depend on the locale.
    for (const QLocale& locale : {QLocale::c(), kTurkish}) {
        QLocale::setDefault(locale);
        Calculation calculation;
        calculation.Press({inputs[0], inputs[1], inputs[2]});
        calculation.ChoosePipe(item);
        // Called for standard sizes too, with an empty text that must leave their figures as they
        // are.
        calculation.TypeDiameter(typed);
        const ChosenPipeTexts& texts = calculation.Pipe().Texts;
        // Rows are written with a point: "0.054" becomes "0,054" for Turkish. The text is taken by
        // value, since replace changes the string.
        const auto local = [&locale](QString text) {
            return text.replace(QLatin1Char('.'), locale.decimalPoint());
        };
        QCOMPARE(texts.PressureLoss.Value, local(loss));
        QCOMPARE(!texts.LossWarning.isEmpty(), lossWarning);
        QCOMPARE(texts.AirVelocity.Value, local(velocity));
        QCOMPARE(texts.Warning, velocityWarning);
    }
}

void ChosenPipeTextsTest::figureAgainstLimit_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("above");
    QTest::addColumn<QString>("shown");
    // One decimal would give 6.0, equal to the limit despite the warning; the second decimal gives
    // 6.04.
    QTest::newRow("above: more decimals") << 6.0412 << 1 << 6.0 << true << "6.04";
    // One decimal already gives 6.1, above the limit as the warning says, so none is added.
    QTest::newRow("above, rounding up past it: as usual") << 6.0512 << 1 << 6.0 << true << "6.1";
    QTest::newRow("below: more decimals") << 5.98 << 1 << 6.0 << false << "5.98";
    QTest::newRow("far below: as usual") << 5.7 << 1 << 6.0 << false << "5.7";
    QTest::newRow("far above: as usual") << 20.8 << 1 << 6.0 << true << "20.8";
    QTest::newRow("exactly at the limit, no warning") << 6.0 << 1 << 6.0 << false << "6.0";
    // The permitted loss as the sizing stores it: a hair above 0.1, and no warning.
    QTest::newRow("a hair above, no warning") << 0.1000000015 << 3 << 0.1 << false << "0.100";
    // Three and four decimals both round to the limit; the fifth is the first to show the excess.
    QTest::newRow("rounding up to the limit, with a warning") << 0.10003 << 3 << 0.1 << true << "0.10003";
    QTest::newRow("rounding up past the limit") << 5.96 << 1 << 6.0 << false << "5.96";
}

void ChosenPipeTextsTest::figureAgainstLimit() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, limit);
    QFETCH(bool, above);
    QFETCH(QString, shown);
    // The verdict is handed in, not worked out from value and limit: 0.1000000015 is above 0.1 yet
    // counts as within it, and its text stays 0.100.
    QCOMPARE(FigureAgainstLimit(value, decimals, limit, above ? Verdict::AboveLimit : Verdict::WithinLimit), shown);
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::ChosenPipeTextsTest)
#include "chosen_pipe_texts_test.moc"

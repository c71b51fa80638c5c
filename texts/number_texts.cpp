#include "texts/number_texts.h"

#include <QLocale>

#include "runtime/number_format.h"

namespace tesmiran {

char DisplayDecimalSeparator(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

QString DiameterText(float diameter) {
    return QString::fromStdString(FormatOneDecimal(diameter, DisplayDecimalSeparator(QLocale())));
}

QString FixedDecimalsText(double value, int decimals) {
    // QString::number rounds the exact binary value and ignores the locale; only the separator is the user's.
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(DisplayDecimalSeparator(QLocale())));
    return text;
}

namespace {

// Enough decimals for any double near a limit of ours to be told from it.
constexpr int kMostDecimals = 17;

bool StandsOnItsSide(double shown, double value, double limit, Verdict verdict) {
    if (verdict == Verdict::AboveLimit) return shown > limit;
    return value < limit ? shown < limit : shown <= limit;
}

}  // namespace

QString FigureAgainstLimit(double value, int decimals, double limit, Verdict verdict) {
    // Each text is read back from the C locale's form, which rounds as the shown one does.
    for (int shown = decimals; shown <= kMostDecimals; ++shown) {
        if (StandsOnItsSide(QString::number(value, 'f', shown).toDouble(), value, limit, verdict)) {
            return FixedDecimalsText(value, shown);
        }
    }
    // A verdict that no decimal of the figure bears out (a bore within a hair of the minimum diameter, judged
    // as the single it is stored as): the figure as usual, the verdict standing for the stored values.
    return FixedDecimalsText(value, decimals);
}

}  // namespace tesmiran

#include "texts/number_texts.h"

#include <QLocale>

#include "runtime/number_format.h"

namespace tesmiran {

char DisplayDecimalSeparator(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

QString DiameterText(float diameter) { return DiameterText(diameter, QLocale()); }

QString DiameterText(float diameter, const QLocale& locale) {
    return QString::fromStdString(FormatOneDecimal(diameter, DisplayDecimalSeparator(locale)));
}

QString FixedDecimalsText(double value, int decimals) { return FixedDecimalsText(value, decimals, QLocale()); }

QString FixedDecimalsText(double value, int decimals, const QLocale& locale) {
    // QString::number rounds the exact binary value and ignores the locale; only the separator is the user's.
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(DisplayDecimalSeparator(locale)));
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
    return FigureAgainstLimit(value, decimals, limit, verdict, QLocale());
}

QString FigureAgainstLimit(double value, int decimals, double limit, Verdict verdict, const QLocale& locale) {
    // Each text is read back from the C locale's form, which rounds as the shown one does.
    for (int shown = decimals; shown <= kMostDecimals; ++shown) {
        if (StandsOnItsSide(QString::number(value, 'f', shown).toDouble(), value, limit, verdict)) {
            return FixedDecimalsText(value, shown, locale);
        }
    }
    // A verdict that no decimal of the figure bears out (a bore within a hair of the minimum diameter, judged
    // as the single it is stored as): the figure as usual, the verdict standing for the stored values.
    return FixedDecimalsText(value, decimals, locale);
}

}  // namespace tesmiran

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

}  // namespace tesmiran

/*
 * Formats numbers for display; DiameterText looks up the default locale at each call, so a change
 * of it shows in the next text.
 */
#include "window/number_texts.h"

#include <QLocale>

#include "runtime/number_format.h"

namespace tesmiran {

char DisplayDecimalSeparator(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

QString DiameterText(float diameter) {
    return QString::fromStdString(FormatOneDecimal(diameter, DisplayDecimalSeparator(QLocale())));
}

}  // namespace tesmiran

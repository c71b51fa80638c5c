/*
 * Picks the separator for shown numbers; one that is neither comma nor point, like the Arabic,
 * becomes a point.
 */
#include "window/decimal_separator.h"

#include <QLocale>
#include <QString>

namespace tesmiran {

char DisplayDecimalSeparator(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

}  // namespace tesmiran

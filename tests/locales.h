#pragma once

// The locales the Qt tests run in, and the figures of a test written for either of them.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tesmiran {

// Turkish writes numbers with a decimal comma; the C locale, the other one the tests run in, with a point.
inline const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);

// A text that a test writes with decimal commas, as `locale` shows it: "60,8 mm" -> "60.8 mm" in C.
inline QString InLocale(QString text, const QLocale& locale) {
    if (locale.decimalPoint() != QStringLiteral(",")) text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

inline QStringList InLocale(const QStringList& texts, const QLocale& locale) {
    QStringList shown;
    for (const QString& text : texts) shown << InLocale(text, locale);
    return shown;
}

}  // namespace tesmiran

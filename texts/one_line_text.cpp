#include "texts/one_line_text.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace tesmiran {
namespace {

bool BecomesABlank(char32_t c) {
    return QChar::category(c) == QChar::Other_Control || c == 0x2028 || c == 0x2029 || c == 0xFDD0 ||
           c == 0xFDD1 || c == 0xFFFC;
}

bool IsMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// `text` cut to at most `most` units at the end of a character (a grapheme).
QString CutWhereACharacterEnds(const QString& text, qsizetype most) {
    if (text.size() <= most) return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(most);
    if (!characters.isAtBoundary()) characters.toPreviousBoundary();
    return text.left(std::max<qsizetype>(0, characters.position()));
}

}  // namespace

QString TypedLineOfPlainText(const QString& typed, qsizetype most) {
    QString line;
    line.reserve(typed.size());
    int marks = 0;
    for (const uint code : typed.toUcs4()) {
        const char32_t c = code;
        // toUcs4 has turned a lone half of a pair into U+FFFD, the character that stands for one that
        // cannot be shown.
        if (BecomesABlank(c)) {
            line += QLatin1Char(' ');
            marks = 0;
            continue;
        }
        if (IsMark(c)) {
            if (++marks > kMostCombiningMarks) continue;
        } else {
            marks = 0;
        }
        line += QString::fromUcs4(&c, 1);
    }
    return CutWhereACharacterEnds(line, most);
}

QString OneLineOfPlainText(const QString& typed, qsizetype most) {
    return CutWhereACharacterEnds(TypedLineOfPlainText(typed, typed.size()).trimmed(), most).trimmed();
}

}  // namespace tesmiran

#pragma once

#include <QString>

namespace tesmiran {

// A text the user typed or pasted (a project's name, the preparer's), made one line of plain text that is
// safe to set on a page: line and paragraph separators, control characters, Qt's own marks for the frames
// of a document (U+FDD0, U+FDD1) and object replacement characters (U+FFFC, which a page would take for an
// image) become blanks; a run of combining marks is cut after kMostCombiningMarks, so that no letter grows
// marks over the lines around it; a lone half of a surrogate pair becomes U+FFFD; blanks at both ends go.
// Then it is
// cut to at most `most` UTF-16 units, where a character ends: never inside a pair or between a letter and
// its marks.
//   "Fabrika\u2029A blok" -> "Fabrika A blok"     "x\uFDD0y" -> "x y"
QString OneLineOfPlainText(const QString& typed, qsizetype most);

// The same as it is typed into a field: blanks at the ends stay, since the next letter may follow them.
QString TypedLineOfPlainText(const QString& typed, qsizetype most);

// The most a text of a report's head may hold (the project, the line, the preparer): a name, not a page.
inline constexpr qsizetype kMostReportTextLength = 200;

// The combining marks kept on one letter: more than any language writes.
inline constexpr int kMostCombiningMarks = 4;

}  // namespace tesmiran

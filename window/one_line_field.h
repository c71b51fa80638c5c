#pragma once

#include <QtGlobal>

class QLineEdit;

namespace tesmiran {

// Makes `edit` take what is typed or pasted into it as one line of plain text of at most `most` UTF-16
// units, as TypedLineOfPlainText makes it: separators and control characters shown as blanks, runs of
// combining marks bounded, the end never inside a character.
void TakeAsOneLine(QLineEdit& edit, qsizetype most);

}  // namespace tesmiran

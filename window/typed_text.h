#pragma once

class QLineEdit;
class QString;

namespace tesmiran {

// Makes `edit` show a tab or a line break that is pasted or typed into it as a blank. A line field would
// otherwise draw a tab as a wide jump that hides the text after it. Blanks and these characters read
// alike as numbers (both only around a number), so what is computed does not change.
void ShowPastedBreaksAsBlanks(QLineEdit& edit);

// Replaces each tab, line break, vertical tab and form feed in `text` with a blank.
//   "1\t0\r\n5" -> "1 0  5"
void ReplaceBreaksWithBlanks(QString& text);

}  // namespace tesmiran

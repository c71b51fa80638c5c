#pragma once

class QLineEdit;

namespace tesmiran {

// Makes `edit` show a tab or a line break that is pasted or typed into it as a blank. A line field would
// otherwise draw a tab as a wide jump that hides the text after it. Blanks and these characters read
// alike as numbers (both only around a number), so what is computed does not change.
void ShowPastedBreaksAsBlanks(QLineEdit& edit);

}  // namespace tesmiran

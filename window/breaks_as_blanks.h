#pragma once

class QLineEdit;

namespace tesmiran {

// Makes `edit` show a tab or a line break that is pasted or typed into it as a blank
// (ReplaceBreaksWithBlanks). A line field would otherwise draw a tab as a wide jump that hides the text
// after it.
void ShowPastedBreaksAsBlanks(QLineEdit& edit);

}  // namespace tesmiran

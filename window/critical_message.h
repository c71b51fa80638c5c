#pragma once

class QString;
class QWidget;

namespace tesmiran {

// Shows `text` in a modal message box over `parent`, as the program shows every error: the critical icon,
// the title "Tesmiran", the text as plain text (what the user typed is shown, never read as markup) and
// the button "Tamam".
void ShowCriticalMessage(QWidget& parent, const QString& text);

// The same with the information icon, for a notice that is no error (what to do first).
void ShowInformationMessage(QWidget& parent, const QString& text);

}  // namespace tesmiran

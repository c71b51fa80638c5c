#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tesmiran {

// A message as it is put before the user: the whole plain text and, for an error, the number it ends with.
struct ShownError {
    int Number = 0;  // the error number the text names ("Hata numarası: 3"); 0 for a message with none
    QString Text;
    // A notice of what to do first ("Hesapla'ya basın"), not an error: shown with the information icon.
    bool Notice = false;
};

// Where the window and its dialogs show their messages; by default ShowInMessageBox. Tests put a recorder
// here, so that nothing modal blocks them.
using MessagePresenter = std::function<void(QWidget& parent, const ShownError& message)>;

// Shows `message` in a modal message box over `parent`, as the program shows every message: the critical
// icon for an error, the information icon for a notice, the title "Tesmiran", the text as plain text (what
// the user typed is shown, never read as markup) and the button "Tamam".
void ShowInMessageBox(QWidget& parent, const ShownError& message);

}  // namespace tesmiran

#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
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

// A question in a modal message box over `parent` (none: on its own), as plain text under `title`, with
// `detail` under it where given, and buttons of its own, with their access keys: the first is the default
// (Return), the last the answer of Escape or of closing the box. Returns the index of the button chosen.
//   AskInMessageBox(&window, "Tesmiran", "Değişiklikler kaydedilsin mi?", …, {"&Kaydet", "Kaydet&me", "&Vazgeç"})
std::size_t AskInMessageBox(QWidget* parent, const QString& title, const QString& question, const QString& detail,
                            const QStringList& buttons);

}  // namespace tesmiran

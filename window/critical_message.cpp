/*
 * Shows modal messages with one button; both public functions share ShowMessage and differ only in
 * the icon.
 */
#include "window/critical_message.h"

#include <QMessageBox>
#include <QPushButton>

namespace tesmiran {
namespace {

void ShowMessage(QWidget& parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, QStringLiteral("Tesmiran"), text, QMessageBox::Ok, &parent);
    box.setTextFormat(Qt::PlainText);  // what the user typed is shown, never read as markup
    // The button exists because the constructor was asked for Ok; with another set of buttons this
    // pointer would be null.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    // Returns only once the user has closed the box.
    box.exec();
}

}  // namespace

void ShowCriticalMessage(QWidget& parent, const QString& text) { ShowMessage(parent, text, QMessageBox::Critical); }

void ShowInformationMessage(QWidget& parent, const QString& text) {
    ShowMessage(parent, text, QMessageBox::Information);
}

}  // namespace tesmiran

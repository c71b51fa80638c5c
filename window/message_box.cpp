#include "window/message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace tesmiran {

void ShowInMessageBox(QWidget& parent, const ShownError& message) {
    QMessageBox box(message.Notice ? QMessageBox::Information : QMessageBox::Critical, QStringLiteral("Tesmiran"),
                    message.Text, QMessageBox::Ok, &parent);
    box.setTextFormat(Qt::PlainText);  // what the user typed is shown, never read as markup
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

}  // namespace tesmiran

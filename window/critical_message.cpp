#include "window/critical_message.h"

#include <QMessageBox>
#include <QPushButton>

namespace tesmiran {

void ShowCriticalMessage(QWidget& parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tesmiran"), text, QMessageBox::Ok, &parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

}  // namespace tesmiran

/*
 * Both functions build a QMessageBox on the stack and block in exec() until it closes; the first
 * only informs, the second turns the clicked button into its position in the caller's list.
 */
#include "window/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace tesmiran {

void ShowInMessageBox(QWidget& parent, const ShownError& message) {
    QMessageBox box(message.Notice ? QMessageBox::Information : QMessageBox::Critical, QStringLiteral("Tesmiran"),
                    message.Text, QMessageBox::Ok, &parent);
    box.setTextFormat(Qt::PlainText);  // what the user typed is shown, never read as markup
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

std::size_t AskInMessageBox(QWidget* parent, const QString& title, const QString& question, const QString& detail,
                            const QStringList& buttons) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);  // a file's name is shown, never read as markup
    if (!detail.isEmpty()) box.setInformativeText(detail);
    std::vector<QPushButton*> added;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        // The place in the list decides the role and the first test wins, so a single button is
        // the accepting, default and escape answer at once. `buttons` needs at least one entry,
        // because front() and back() below read it.
        const QMessageBox::ButtonRole role = i == 0                  ? QMessageBox::AcceptRole
                                             : i + 1 == buttons.size() ? QMessageBox::RejectRole
                                                                       : QMessageBox::DestructiveRole;
        added.push_back(box.addButton(buttons[i], role));
    }
    box.setDefaultButton(added.front());
    box.setEscapeButton(added.back());
    box.exec();
    // The platform may lay the buttons out by role, so the index comes from the order of adding.
    // If no listed button was clicked, the last index is returned, 2 of three.
    const auto chosen = std::find(added.begin(), added.end(), box.clickedButton());
    return chosen != added.end() ? static_cast<std::size_t>(chosen - added.begin()) : added.size() - 1;
}

}  // namespace tesmiran

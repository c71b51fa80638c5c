#include "window/recovery_offer.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "report/report_contents.h"
#include "texts/project_window_texts.h"
#include "window/project_window.h"

namespace tesmiran {

RecoveryAnswer AskAboutRecoveredProject(QWidget* parent, const LeftRecoveryCopy& copy) {
    const QString name = copy.FilePath.isEmpty() ? UntitledName() : QFileInfo(copy.FilePath).fileName();
    QMessageBox box(QMessageBox::Question, RecoveredProjectTitle(),
                    RecoveredProjectQuestion(name, ReportMadeAt(copy.WrittenAt)), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* open = box.addButton(QStringLiteral("&Aç"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Sil"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(QStringLiteral("S&onra"), QMessageBox::RejectRole);
    box.setDefaultButton(open);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == open) return RecoveryAnswer::Open;
    if (box.clickedButton() == discard) return RecoveryAnswer::Discard;
    return RecoveryAnswer::Later;
}

std::vector<ProjectWindow*> OfferRecoveredProjects(QWidget* parent, const RecoveryAsker& ask, const QString& folder) {
    std::vector<ProjectWindow*> opened;
    for (LeftRecoveryCopy& copy : ClaimLeftRecoveryCopies(folder)) {
        switch (ask(parent, copy)) {
            case RecoveryAnswer::Open: {
                auto* window = new ProjectWindow(nullptr, folder);
                window->setAttribute(Qt::WA_DeleteOnClose);
                if (window->OpenRecovered(copy)) {
                    window->show();
                    opened.push_back(window);
                } else {
                    delete window;
                }
                break;
            }
            case RecoveryAnswer::Discard: RemoveLeftRecoveryCopy(copy); break;
            case RecoveryAnswer::Later: break;  // its lock goes with it: the copy stays for a later start
        }
    }
    return opened;
}

}  // namespace tesmiran

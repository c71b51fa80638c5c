#include "window/recovery_offer.h"

#include <QFileInfo>
#include <array>

#include "report/report_contents.h"
#include "texts/project_window_texts.h"
#include "window/message_box.h"
#include "window/project_window.h"

namespace tesmiran {

RecoveryAnswer AskAboutRecoveredProject(QWidget* parent, const LeftRecoveryCopy& copy) {
    // Same order as the buttons below, since the index of the button picks the answer: index 1,
    // "Sil", gives Discard. Change both together.
    constexpr std::array answers{RecoveryAnswer::Open, RecoveryAnswer::Discard, RecoveryAnswer::Later};
    const QString name = copy.FilePath.isEmpty() ? UntitledName() : QFileInfo(copy.FilePath).fileName();
    return answers[AskInMessageBox(parent, RecoveredProjectTitle(),
                                   RecoveredProjectQuestion(name, ReportMadeAt(copy.WrittenAt)), {},
                                   {QStringLiteral("&Aç"), QStringLiteral("&Sil"), QStringLiteral("S&onra")})];
}

std::vector<ProjectWindow*> OfferRecoveredProjects(QWidget* parent, const RecoveryAsker& ask, const QString& folder,
                                                   const std::function<void(ProjectWindow&)>& setUp) {
    std::vector<ProjectWindow*> opened;
    for (LeftRecoveryCopy& copy : ClaimLeftRecoveryCopies(folder)) {
        switch (ask(parent, copy)) {
            case RecoveryAnswer::Open: {
                auto* window = new ProjectWindow(nullptr, folder);
                window->setAttribute(Qt::WA_DeleteOnClose);
                if (setUp) setUp(*window);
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

#pragma once

// What a start does with the recovery copies that a project window left when its program ended without
// saving (project/recovery_copy.h): it offers each, "Kurtarılan proje", and opens those the user takes in a
// project window of their own, modified until saved.

#include <functional>
#include <vector>

#include "project/recovery_copy.h"

class QWidget;

namespace tesmiran {

class ProjectWindow;

enum class RecoveryAnswer {
    Open,     // "Aç": in a project window
    Discard,  // "Sil": the copy goes
    Later,    // "Sonra": the copy stays for a later start
};
using RecoveryAsker = std::function<RecoveryAnswer(QWidget* parent, const LeftRecoveryCopy& copy)>;

// The message box "Kurtarılan proje": the project's file (or "Adsız") and when the copy was written.
RecoveryAnswer AskAboutRecoveredProject(QWidget* parent, const LeftRecoveryCopy& copy);

// Offers every copy in `folder` whose owner no longer runs, the oldest first, over `parent` (none: on its
// own); opens each the user takes in a new project window, shown, which goes when it is closed, given
// `setUp` first where there is one (tests: the stand-ins of its dialogs). Returns those windows.
std::vector<ProjectWindow*> OfferRecoveredProjects(QWidget* parent, const RecoveryAsker& ask = AskAboutRecoveredProject,
                                                   const QString& folder = RecoveryFolder(),
                                                   const std::function<void(ProjectWindow&)>& setUp = {});

}  // namespace tesmiran

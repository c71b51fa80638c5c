#pragma once

// The project's report made off the window's thread (report/project_report_job.h) under a progress
// dialog with "Vazgeç": window-modal, so that the window cannot start another while one runs, but shown
// with show(), never a modal loop of its own, and only once the report takes longer than a moment. The
// window's thread keeps handling its events, and a test drives the dialog as a user would.

#include <QString>
#include <functional>
#include <memory>

#include "texts/output_outcome.h"

class QProgressDialog;
class QWidget;

namespace tesmiran {

class ProjectReportJob;

// Starts `job` under a progress dialog over `window` that says `note`. The dialog owns the job; pressing
// "Vazgeç" cancels it. Once it has finished, `finished` is told how, and the dialog and the job go. The
// dialog is a child of `window`: closing the window cancels the job and waits for its worker.
// Whether a report runs over `window`: until its dialog shows, the window would take another.
bool ReportRunsOver(const QWidget& window);

QProgressDialog* RunWithProgress(QWidget& window, std::unique_ptr<ProjectReportJob> job, const QString& note,
                                 std::function<void(const OutputOutcome&)> finished);

}  // namespace tesmiran

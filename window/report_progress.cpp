#include "window/report_progress.h"

#include <QProgressDialog>

#include "report/project_report_job.h"
#include "texts/report_progress_texts.h"

namespace tesmiran {
namespace {

// A report that is done within this shows no dialog at all.
constexpr int kShownAfterMilliseconds = 500;

const QString kDialogName = QStringLiteral("ReportProgress");

}  // namespace

bool ReportRunsOver(const QWidget& window) {
    return window.findChild<QProgressDialog*>(kDialogName, Qt::FindDirectChildrenOnly) != nullptr;
}

QProgressDialog* RunWithProgress(QWidget& window, std::unique_ptr<ProjectReportJob> job, const QString& note,
                                 std::function<void(const OutputOutcome&)> finished) {
    auto* dialog = new QProgressDialog(note, CancelReportButton(), 0, 0, &window);
    dialog->setObjectName(kDialogName);
    dialog->setWindowTitle(window.windowTitle());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(kShownAfterMilliseconds);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    ProjectReportJob* running = job.release();
    running->setParent(dialog);
    QObject::connect(dialog, &QProgressDialog::canceled, running, &ProjectReportJob::Cancel);
    QObject::connect(running, &ProjectReportJob::Progressed, dialog, [dialog](int done, int steps) {
        if (dialog->maximum() != steps) dialog->setMaximum(steps);
        dialog->setValue(done);
    });
    QObject::connect(running, &ProjectReportJob::Finished, dialog,
                     [dialog, finished = std::move(finished)](const OutputOutcome& outcome) {
                         dialog->hide();
                         // Gone at once from ReportRunsOver, deleted once back in the event loop.
                         dialog->setObjectName(QString());
                         dialog->deleteLater();
                         finished(outcome);
                     });
    running->Start();
    return dialog;
}

}  // namespace tesmiran

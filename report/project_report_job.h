#pragma once

// The project's report (report/project_report.h) made off the window's thread, so that the window stays
// responsive over a report of hundreds of pages and can cancel it. The worker (a QThread: the report
// needs nothing of Qt Concurrent) has a copy of the project and its sizing, never a widget: for a PDF it
// paints the report into memory, and the window's thread writes the file wholly once it is made; for a
// printer it records each page as a QPicture, and the window's thread plays them onto the printer one page
// at a time, going back to its events between pages. Cancelled, it leaves no file behind, nor an old one
// changed, and a print begun is aborted.
//
//   auto job = ProjectReportJob::SavingPdf(project, sizings, QDateTime::currentDateTime(), path);
//   connect(job.get(), &ProjectReportJob::Finished, window, [](const OutputOutcome& outcome) { ... });
//   job->Start();

#include <QDateTime>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "report/report_pages.h"
#include "report/report_printing.h"
#include "sizing/network.h"
#include "sizing/network_sizing.h"
#include "texts/output_outcome.h"

class QPrinter;
class QThread;
class QWidget;

namespace tesmiran {

class ProjectReportJob : public QObject {
    Q_OBJECT

public:
    // The report of `project` sized as `sizings`, dated `madeAt`, to be saved as a PDF at `path` (as
    // WriteProjectReportPdf writes it).
    static std::unique_ptr<ProjectReportJob> SavingPdf(Project project, std::vector<NetworkSizing> sizings,
                                                       QDateTime madeAt, QString path);
    // The same report to be printed: `runDialog` lets the user choose the printer now, on the window's thread,
    // with a print to a file offered as `suggestedName` (PrintReportAsked). The outcome instead of a job when
    // the user cancels the dialog (Cancelled) or there is no printer to print on (Failed).
    static std::variant<std::unique_ptr<ProjectReportJob>, OutputOutcome> Printing(
        Project project, std::vector<NetworkSizing> sizings, QDateTime madeAt, QWidget& parent,
        const PrintDialogRunner& runDialog, const QString& suggestedName);

    // Cancels the job, and waits for its worker to see it.
    ~ProjectReportJob() override;

    // Starts the worker; Finished follows, on the thread the job was made on.
    void Start();
    // Asks the job to stop; Finished then says Cancelled, whatever the worker had done.
    void Cancel();

signals:
    // How far the job has got: `done` of `steps` (the pages made, then, for a printer, the pages printed);
    // 0 of 0 while the report is laid out.
    void Progressed(int done, int steps);
    // Done once the file is written or the pages printed, Cancelled, or Failed with what to show.
    void Finished(const tesmiran::OutputOutcome& outcome);

private:
    ProjectReportJob(Project project, std::vector<NetworkSizing> sizings, QDateTime madeAt);

    bool GoOn(int done, int pages);
    void Make();      // on the worker's thread
    void Made();      // back on the job's thread
    void PrintNextPage();
    void Finish(const OutputOutcome& outcome);

    Project project_;
    std::vector<NetworkSizing> sizings_;
    QDateTime madeAt_;
    QString path_;                      // the PDF to write, saved or printed to a file
    QString failure_;                   // the first line of a failure to write it
    std::unique_ptr<QPrinter> printer_;  // a printer that is not a file
    QPageLayout layout_;
    int resolution_ = 0;
    std::atomic<bool> cancelled_{false};
    std::unique_ptr<QThread> worker_;
    std::optional<QByteArray> pdf_;
    std::optional<std::vector<ReportPagePicture>> pages_;
    struct PagesOnPrinter;
    std::unique_ptr<PagesOnPrinter> printing_;
    bool finished_ = false;
};

}  // namespace tesmiran

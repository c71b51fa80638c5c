#include "report/project_report_job.h"

#include <QPainter>
#include <QPrinter>
#include <QThread>
#include <QTimer>
#include <functional>

#include "report/project_report.h"
#include "report/report_document.h"
#include "report/report_pdf.h"
#include "texts/program_version.h"

namespace tesmiran {

namespace {

// A thread that does one piece of work: the report's. Not QThread::create, which Qt has only where it was
// built with the compiler's std::future, and the Windows build need not be.
class Worker : public QThread {
public:
    explicit Worker(std::function<void()> work) : work_(std::move(work)) {}

protected:
    void run() override { work_(); }

private:
    std::function<void()> work_;
};

}  // namespace

struct ProjectReportJob::PagesOnPrinter {
    QPainter Painter;
    std::size_t Next = 0;
};

ProjectReportJob::ProjectReportJob(Project project, std::vector<NetworkSizing> sizings, QDateTime madeAt)
    : project_(std::move(project)), sizings_(std::move(sizings)), madeAt_(std::move(madeAt)), layout_(ReportPageLayout()) {}

std::unique_ptr<ProjectReportJob> ProjectReportJob::SavingPdf(Project project, std::vector<NetworkSizing> sizings,
                                                              QDateTime madeAt, QString path) {
    std::unique_ptr<ProjectReportJob> job(new ProjectReportJob(std::move(project), std::move(sizings), std::move(madeAt)));
    job->path_ = std::move(path);
    job->failure_ = QStringLiteral("Rapor kaydedilemedi:");
    return job;
}

std::variant<std::unique_ptr<ProjectReportJob>, OutputOutcome> ProjectReportJob::Printing(
    Project project, std::vector<NetworkSizing> sizings, QDateTime madeAt, QWidget& parent,
    const PrintDialogRunner& runDialog, const QString& suggestedName) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(ReportPageLayout());
    // The print dialog names a print to a file after the document: the name a save suggests.
    printer->setDocName(suggestedName.isEmpty() ? ProjectReportTitle() : suggestedName);
    if (!runDialog(parent, *printer)) return OutputOutcome::Cancelled();
    if (const std::optional<QString> why = WhyNotPrinting(*printer)) return OutputOutcome::Failed(*why);
    std::unique_ptr<ProjectReportJob> job(new ProjectReportJob(std::move(project), std::move(sizings), std::move(madeAt)));
    job->layout_ = printer->pageLayout();
    if (PrintsToAFile(*printer)) {
        // Written wholly or not at all, as a saved report is: QPrinter would cut an old file to nothing at
        // once and leave it broken where the write fails.
        job->path_ = printer->outputFileName();
        job->failure_ = PrintFailure();
        return job;
    }
    job->resolution_ = printer->resolution();
    printer->setDocName(ProjectReportTitle());
    printer->setCreator(QLatin1String(kProgramNameAndVersion));
    job->printer_ = std::move(printer);
    return job;
}

ProjectReportJob::~ProjectReportJob() {
    cancelled_ = true;
    if (worker_) worker_->wait();
    if (printing_ && printing_->Painter.isActive()) {
        printer_->abort();
        printing_->Painter.end();
    }
}

void ProjectReportJob::Start() {
    worker_ = std::make_unique<Worker>([this] { Make(); });
    connect(worker_.get(), &QThread::finished, this, &ProjectReportJob::Made);
    worker_->start();
}

void ProjectReportJob::Cancel() { cancelled_ = true; }

bool ProjectReportJob::GoOn(int done, int pages) {
    if (cancelled_) return false;
    emit Progressed(done, printer_ ? 2 * pages : pages);
    return true;
}

void ProjectReportJob::Make() {
    const ReportProgress progress = [this](int done, int pages) { return GoOn(done, pages); };
    const std::vector<ReportPart> parts = ProjectReportParts(project_, sizings_, madeAt_);
    if (printer_) {
        pages_ = ReportPagePictures(parts, layout_, resolution_, progress);
        return;
    }
    pdf_ = ReportPdf([&parts, &progress](QPagedPaintDevice& device) { return PaintReportPages(parts, device, progress); },
                     ProjectReportTitle(), QLatin1String(kProgramNameAndVersion), layout_);
}

void ProjectReportJob::Made() {
    if (cancelled_) return Finish(OutputOutcome::Cancelled());
    if (!printer_) return Finish(WriteReportPdfBytes(pdf_, path_, failure_));
    const OutputOutcome failed = OutputOutcome::Failed(QStringLiteral("%1\n%2").arg(PrintFailure(), printer_->printerName()));
    if (!pages_ || pages_->empty()) return Finish(failed);
    printer_->setPageLayout(pages_->front().Layout);
    printing_ = std::make_unique<PagesOnPrinter>();
    if (!printing_->Painter.begin(printer_.get())) return Finish(failed);
    QTimer::singleShot(0, this, &ProjectReportJob::PrintNextPage);
}

void ProjectReportJob::PrintNextPage() {
    QPainter& painter = printing_->Painter;
    if (cancelled_) {
        printer_->abort();
        painter.end();
        return Finish(OutputOutcome::Cancelled());
    }
    const std::vector<ReportPagePicture>& pages = *pages_;
    const std::size_t page = printing_->Next++;
    if (page > 0) {
        // A new layout takes effect on the next page.
        printer_->setPageLayout(pages[page].Layout);
        printer_->newPage();
    }
    PlayReportPage(pages[page], painter);
    const int count = static_cast<int>(pages.size());
    emit Progressed(count + static_cast<int>(page) + 1, 2 * count);
    if (printing_->Next < pages.size()) {
        QTimer::singleShot(0, this, &ProjectReportJob::PrintNextPage);
        return;
    }
    if (!painter.end() || printer_->printerState() == QPrinter::Error) {
        return Finish(OutputOutcome::Failed(QStringLiteral("%1\n%2").arg(PrintFailure(), printer_->printerName())));
    }
    Finish(OutputOutcome::Done());
}

void ProjectReportJob::Finish(const OutputOutcome& outcome) {
    if (finished_) return;
    finished_ = true;
    emit Finished(outcome);
}

}  // namespace tesmiran

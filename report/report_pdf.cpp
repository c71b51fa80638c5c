#include "report/report_pdf.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

#include "report/report_contents.h"
#include "report/report_page.h"

namespace tesmiran {
namespace {

OutputOutcome NotWritten(const QString& failure, const QString& path, const QString& why) {
    return OutputOutcome::Failed(QStringLiteral("%1\n%2\n\n%3").arg(failure, QDir::toNativeSeparators(path), why));
}

}  // namespace

OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path) {
    return WriteReportPdf(contents, path, ReportPageLayout(), QStringLiteral("Rapor kaydedilemedi:"));
}

OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path, const QPageLayout& layout,
                             const QString& failure) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return NotWritten(failure, path, file.errorString());
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(ReportTitle());
        writer.setCreator(contents.Program);
        writer.setPageLayout(layout);
        painted = PaintReport(contents, writer);
    }
    if (!painted) {
        file.cancelWriting();
        return NotWritten(failure, path, QStringLiteral("PDF belgesi oluşturulamadı."));
    }
    // A write that failed part way (a full disk) is remembered by the file: commit then keeps the old one.
    if (!file.commit()) return NotWritten(failure, path, file.errorString());
    return OutputOutcome::Done();
}

}  // namespace tesmiran

#include "report/report_pdf.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

#include "report/report_contents.h"
#include "report/report_page.h"

namespace tesmiran {
namespace {

OutputOutcome NotWritten(const QString& path, const QString& why) {
    return OutputOutcome::Failed(QStringLiteral("Rapor kaydedilemedi:\n%1\n\n%2").arg(QDir::toNativeSeparators(path), why));
}

}  // namespace

OutputOutcome WriteReportPdf(const ReportPainter& paint, const QString& title, const QString& creator,
                             const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return NotWritten(path, file.errorString());
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(title);
        writer.setCreator(creator);
        writer.setPageLayout(ReportPageLayout());
        painted = paint(writer);
    }
    if (!painted) {
        file.cancelWriting();
        return NotWritten(path, QStringLiteral("PDF belgesi oluşturulamadı."));
    }
    // A write that failed part way (a full disk) is remembered by the file: commit then keeps the old one.
    if (!file.commit()) return NotWritten(path, file.errorString());
    return OutputOutcome::Done();
}

OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path) {
    return WriteReportPdf([&contents](QPagedPaintDevice& device) { return PaintReport(contents, device); },
                          ReportTitle(), contents.Program, path);
}

}  // namespace tesmiran

#include "report/report_pdf.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>

#include "project/whole_file.h"
#include "report/report_contents.h"
#include "report/report_page.h"

namespace tesmiran {
namespace {

OutputOutcome NotWritten(const QString& failure, const QString& path, const QString& why) {
    return OutputOutcome::Failed(QStringLiteral("%1\n%2\n\n%3").arg(failure, QDir::toNativeSeparators(path), why));
}

}  // namespace

std::optional<QByteArray> ReportPdf(const ReportPainter& paint, const QString& title, const QString& creator,
                                    const QPageLayout& layout) {
    // Made in memory, then written wholly: QSaveFile written as the PDF writer writes would commit the part
    // of the file written where the disk fills in the last of its writes (WriteWholeFile says why).
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(title);
        writer.setCreator(creator);
        writer.setPageLayout(layout);
        painted = paint(writer);
    }
    if (!painted) return std::nullopt;
    return document;
}

OutputOutcome WriteReportPdfBytes(const std::optional<QByteArray>& document, const QString& path, const QString& failure) {
    if (!document) return NotWritten(failure, path, QStringLiteral("PDF belgesi oluşturulamadı."));
    if (const std::optional<QString> why = WriteWholeFile(path, *document)) return NotWritten(failure, path, *why);
    return OutputOutcome::Done();
}

OutputOutcome WriteReportPdf(const ReportPainter& paint, const QString& title, const QString& creator,
                             const QString& path, const QPageLayout& layout, const QString& failure) {
    return WriteReportPdfBytes(ReportPdf(paint, title, creator, layout), path, failure);
}

OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path) {
    return WriteReportPdf(contents, path, ReportPageLayout(), QStringLiteral("Rapor kaydedilemedi:"));
}

OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path, const QPageLayout& layout,
                             const QString& failure) {
    return WriteReportPdf([&contents](QPagedPaintDevice& device) { return PaintReport(contents, device); },
                          ReportTitle(), contents.Program, path, layout, failure);
}

}  // namespace tesmiran

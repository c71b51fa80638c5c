#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "report/report_document.h"
#include "texts/output_outcome.h"

namespace tesmiran {

struct ReportContents;

// Writes what `paint` paints, on pages of `layout` unless it sets others, to `path` as a PDF/A-1b (fonts
// embedded, `title` and `creator` in its metadata), wholly or not at all: it goes to a temporary file
// beside `path`, which takes the name only once it is complete, so that a failure (no such folder, no
// right to write, a full disk) leaves a file already there as it was. Done when the file is written; else
// Failed with the message to show, which names the path and why after `failure` as its first line:
//   "Rapor kaydedilemedi:\n/home/ayse/rapor.pdf\n\nPermission denied"
// `layout` is A4 portrait (ReportPageLayout) for a saved report, the paper a print dialog set up for a
// print to a file, whose failure is "Rapor yazdırılamadı:".
OutputOutcome WriteReportPdf(const ReportPainter& paint, const QString& title, const QString& creator,
                             const QString& path, const QPageLayout& layout = ReportPageLayout(),
                             const QString& failure = QStringLiteral("Rapor kaydedilemedi:"));

// The two halves of WriteReportPdf, for a PDF made on one thread and written on another: what `paint`
// paints as the bytes of a PDF/A-1b, nothing when painting could not begin; and those bytes written to
// `path` wholly or not at all, Failed as above (nothing: "PDF belgesi oluşturulamadı.").
std::optional<QByteArray> ReportPdf(const ReportPainter& paint, const QString& title, const QString& creator,
                                    const QPageLayout& layout = ReportPageLayout());
OutputOutcome WriteReportPdfBytes(const std::optional<QByteArray>& document, const QString& path,
                                  const QString& failure = QStringLiteral("Rapor kaydedilemedi:"));

// The calculation report (report/report_page.h) as a one-page PDF, as above.
OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path);
OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path, const QPageLayout& layout,
                             const QString& failure);

}  // namespace tesmiran

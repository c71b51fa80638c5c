#pragma once

#include <QPageLayout>
#include <QString>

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

// The calculation report (report/report_page.h) as a one-page PDF, as above.
OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path);
OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path, const QPageLayout& layout,
                             const QString& failure);

}  // namespace tesmiran

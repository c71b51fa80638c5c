#pragma once

#include <QString>

#include "report/report_document.h"
#include "texts/output_outcome.h"

namespace tesmiran {

struct ReportContents;

// Writes what `paint` paints, on A4 portrait pages (ReportPageLayout) unless it sets others, to `path` as a
// PDF/A-1b (fonts embedded, `title` and `creator` in its metadata), wholly or not at all: it goes to a
// temporary file beside `path`, which takes the name only once it is complete, so that a failure (no such
// folder, no right to write, a full disk) leaves a file already there as it was. Done when the file is
// written; else Failed with the message to show, which names the path and why:
//   "Rapor kaydedilemedi:\n/home/ayse/rapor.pdf\n\nPermission denied"
OutputOutcome WriteReportPdf(const ReportPainter& paint, const QString& title, const QString& creator,
                             const QString& path);

// The calculation report (report/report_page.h) as a one-page PDF, as above.
OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path);

}  // namespace tesmiran

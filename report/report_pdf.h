#pragma once

#include <QPageLayout>
#include <QString>

#include "texts/output_outcome.h"

namespace tesmiran {

struct ReportContents;

// Writes the report to `path` as a one-page PDF/A-1b (fonts embedded, the document's title and creator
// in its metadata), wholly or not at all: it goes to a temporary file beside `path`, which takes the name
// only once it is complete, so that a failure (no such folder, no right to write, a full disk) leaves a
// file already there as it was. Done when the file is written; else Failed with the message to show,
// which names the path and why:
//   "Rapor kaydedilemedi:\n/home/ayse/rapor.pdf\n\nPermission denied"
OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path);

// The same on the paper of `layout` (as a print dialog set it up for a print to a file), with `failure` as
// the message's first line: "Rapor yazdırılamadı:".
OutputOutcome WriteReportPdf(const ReportContents& contents, const QString& path, const QPageLayout& layout,
                             const QString& failure);

}  // namespace tesmiran

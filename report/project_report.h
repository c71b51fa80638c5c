#pragma once

// The report of a project, on A4 pages in Turkish: the title "Basınçlı Hava Tesisatı Boru Çapı Hesabı", the
// project's texts, the date and the program, the settings it is sized with; for each network, on landscape
// pages for the width of its columns, the table of its segments with their figures, their fittings, the
// pressures at its machines, every warning in words and its lowest pressure against the permitted loss; and
// the method: the share of the permitted loss, the ring rule, the relation, the pipe table and the source of
// the fittings' equivalent lengths. Every figure as the project window and the results table show it
// (texts/network_figures.h); every text the user typed on one line of plain text (the notes a paragraph for
// each of their lines). Page numbers "Sayfa 1 / 3" at the foot of each page; a table that runs over a page
// has its header row again on the next. Made at any size in time linear in its segments; off the window's
// thread with report/project_report_job.h.

#include <QString>
#include <vector>

#include "report/report_pages.h"
#include "sizing/network.h"
#include "sizing/network_sizing.h"
#include "texts/output_outcome.h"

class QDateTime;

namespace tesmiran {

// "Basınçlı Hava Tesisatı Boru Çapı Hesabı", the first page's heading and the document's title.
QString ProjectReportTitle();

// The parts of the report of `project` sized as `sizings` (SizeNetworks), made at `madeAt`: the head and
// the settings (portrait), each network (landscape), the method (portrait).
std::vector<ReportPart> ProjectReportParts(const Project& project, const std::vector<NetworkSizing>& sizings,
                                           const QDateTime& madeAt);

// The report of `project` sized now and dated now, as a PDF/A-1b at `path`, wholly or not at all
// (WriteReportPdf); Failed with where and why. What the command line writes, on the thread it runs on.
OutputOutcome WriteProjectReportPdf(const Project& project, const QString& path);

}  // namespace tesmiran

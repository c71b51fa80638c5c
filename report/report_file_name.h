#pragma once

#include <QString>

class QDate;

namespace tesmiran {

// The name the save dialog suggests for a report: "Tesmiran raporu <project> <date>.pdf", the date as
// 2026-12-18 (it sorts, and it holds no character a file name cannot):
//   "Kompresör Odası", 18 Dec 2026 -> "Tesmiran raporu Kompresör Odası 2026-12-18.pdf"
//   "", 18 Dec 2026                 -> "Tesmiran raporu 2026-12-18.pdf"
// The project text may hold anything: a character that a file name cannot hold on Windows or Linux (a
// path separator, < > : " | ? *, a control character) becomes a blank, runs of blanks become one, dots and
// blanks at its end go (Windows drops them), and at most 60 characters of it are kept. So the name never
// leads out of the folder it is suggested in.
QString SuggestedReportFileName(const QString& project, const QDate& date);

// The name the save dialog suggests for a project's own file or its results table: the project's name made
// safe as above, then `suffix`; "Adsız" (untitled) for a project without a name.
//   "Kompresör Odası", "tesmiran" -> "Kompresör Odası.tesmiran"    "", "csv" -> "Adsız.csv"
QString SuggestedProjectFileName(const QString& project, const QString& suffix);

}  // namespace tesmiran

#pragma once

#include <QString>
#include <QStringList>

namespace tesmiran {

// What the command line asks the program to do. The program takes the two conventional options, a project
// file to open, and the writing of a project's results table or report without a window; Qt's own options
// (-platform NAME, -style NAME, -reverse…) are left to Qt. Anything else is refused, so that a mistyped option
// is never silently ignored.
enum class CommandLineRequest {
    OpenWindow,   // no arguments of its own: the calculation window
    ShowHelp,     // -h, --help, -?: answered whatever else is given, unless something is refused
    ShowVersion,  // -v, --version: the same, after help
    OpenProject,  // tesmiran FILE: the project in the project window
    ExportPdf,    // tesmiran --pdf FILE OUT: the project's report as a PDF
    ExportCsv,    // tesmiran --csv FILE [OUT]: the project's results table as CSV, to OUT or the standard output
    Refuse,
};

struct CommandLine {
    CommandLineRequest Request = CommandLineRequest::OpenWindow;
    // For Refuse: the one line for the error output, naming the argument and pointing to --help.
    QString Refusal;
    // For OpenProject, ExportPdf and ExportCsv: the project file, as given.
    QString ProjectPath;
    // For ExportPdf, the PDF to write; for ExportCsv, the CSV to write, empty for the standard output.
    QString OutputPath;
};

//   {"tesmiran"} -> OpenWindow     {"tesmiran", "--version"} -> ShowVersion
//   {"tesmiran", "-h"} -> ShowHelp  {"tesmiran", "-platform", "offscreen"} -> OpenWindow
//   {"tesmiran", "Fabrika.tesmiran"} -> OpenProject "Fabrika.tesmiran"
//   {"tesmiran", "--csv", "Fabrika.tesmiran"} -> ExportCsv "Fabrika.tesmiran", to the standard output (so with "-")
//   {"tesmiran", "--pdf", "Fabrika.tesmiran", "rapor.pdf"} -> ExportPdf "Fabrika.tesmiran" to "rapor.pdf"
//   {"tesmiran", "--bogus"} -> Refuse: "tesmiran: bilinmeyen seçenek “--bogus”; kullanım için: tesmiran --help"
// Options and files may come in any order; after "--" every argument is a file, "-" (standard output) as the
// table's too. Refused: an option not known, a Qt option without its value, --csv and --pdf together or
// twice, a file more than the request takes (or any without --csv or --pdf but one), --csv without a
// project, --pdf without both files, an empty argument, "-" for a project or a PDF, and a table or a report
// to be written over a project file (OUT ending in .tesmiran), which would lose it.
// The first argument is the program. Needs no application object and no display, so that it can be answered
// before either exists.
CommandLine ReadCommandLine(const QStringList& arguments);

// `text` as it can stand in one line of the error output: a control character (a line break inside a
// quoted argument or a file's name) would break the line or hide what follows it.
//   "a\nb" -> "a\uFFFDb"
QString OnOneLine(QString text);

// The exit status of a refused command line (the GNU convention for a usage error).
constexpr int kUsageErrorStatus = 2;

// The short Turkish usage text that --help prints.
QString UsageText();

}  // namespace tesmiran

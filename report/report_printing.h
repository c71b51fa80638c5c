#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "report/report_document.h"
#include "texts/output_outcome.h"

class QPrinter;
class QWidget;

namespace tesmiran {

struct ReportContents;

// Lets the user choose and set up the printer for a report; false when the user cancels. Print Support
// stays inside the report's code: whoever asks for a print hands a runner of this kind on, or takes
// RunPrintDialog.
using PrintDialogRunner = std::function<bool(QWidget& parent, QPrinter& printer)>;

// Qt's print dialog over `parent`, for the whole report (no range, selection or current page).
bool RunPrintDialog(QWidget& parent, QPrinter& printer);

// Prints what `paint` paints on `printer` as the print dialog left it set up, on the paper chosen there,
// as the document `title` by `creator`; a print to a file is written wholly or not at all, as
// WriteReportPdf writes. Done when the pages went to the printer or the file; else Failed with the message
// to show: no printer to print on, or one that failed, or where and why a file was not written.
OutputOutcome PrintReport(const ReportPainter& paint, const QString& title, const QString& creator,
                          QPrinter& printer);

// What PrintReport says before it prints anything: why `printer` cannot print ("Yazıcı bulunamadı: …"),
// nothing when it can. And whether it prints to a file, which is written as a PDF wholly or not at all,
// failing with PrintFailure() as its first line ("Rapor yazdırılamadı:").
std::optional<QString> WhyNotPrinting(const QPrinter& printer);
bool PrintsToAFile(const QPrinter& printer);
QString PrintFailure();

// The calculation report (report/report_page.h) on `printer`, as above: the same page as the PDF.
OutputOutcome PrintReport(const ReportContents& contents, QPrinter& printer);

// Sets a printer up for a report's pages (made only when asked for: setting up a printer loads the
// platform's print support) on A4 (ReportPageLayout), lets the user choose with `runDialog`, then prints as
// PrintReport does; Cancelled when the user cancels the dialog. A print to a file is offered under
// `suggestedName`, the name a save of the report suggests.
OutputOutcome PrintReportAsked(const ReportPainter& paint, const QString& title, const QString& creator,
                               QWidget& parent, const PrintDialogRunner& runDialog, const QString& suggestedName);
OutputOutcome PrintReportAsked(const ReportContents& contents, QWidget& parent, const PrintDialogRunner& runDialog,
                               const QString& suggestedName = {});

}  // namespace tesmiran

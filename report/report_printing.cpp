#include "report/report_printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "report/report_contents.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "texts/printing_texts.h"

namespace tesmiran {
namespace {

ReportPainter PainterOf(const ReportContents& contents) {
    return [&contents](QPagedPaintDevice& device) { return PaintReport(contents, device); };
}

}  // namespace

bool RunPrintDialog(QWidget& parent, QPrinter& printer) {
#ifdef Q_OS_WIN
    // Windows' print dialog is the system's, and it needs a printer: where there is none it prints nothing
    // (not even to a file), and Qt takes its closing for a cancel, of which nothing is said. Without
    // opening it, the printer is left as Qt leaves one where there is none (PDF output, no file), which
    // PrintReport says is no printer. (Qt's own dialog elsewhere prints to a PDF file without a printer.)
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        return true;
    }
#endif
    QPrintDialog dialog(&printer, &parent);
    // The whole report: there is no range, selection or current page to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> WhyNotPrinting(const QPrinter& printer) {
    // Where the system has no printer, Qt sets the printer up to write a PDF, and without a file to write
    // to it cannot begin: that is no printer too.
    const bool toPdfWithoutFile =
        printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    if (printer.isValid() && !toPdfWithoutFile) return std::nullopt;
    return NoPrinterMessage();
}

bool PrintsToAFile(const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat; }

QString PrintFailure() { return QStringLiteral("Rapor yazdırılamadı:"); }

OutputOutcome PrintReport(const ReportPainter& paint, const QString& title, const QString& creator,
                          QPrinter& printer) {
    if (const std::optional<QString> why = WhyNotPrinting(printer)) return OutputOutcome::Failed(*why);
    // A print to a file goes through the same all-or-nothing write as a saved report: QPrinter would cut an
    // old file to nothing at once and leave it broken where the write fails.
    if (PrintsToAFile(printer)) {
        return WriteReportPdf(paint, title, creator, printer.outputFileName(), printer.pageLayout(), PrintFailure());
    }
    printer.setDocName(title);
    printer.setCreator(creator);
    if (!paint(printer) || printer.printerState() == QPrinter::Error) {
        return OutputOutcome::Failed(QStringLiteral("%1\n%2").arg(PrintFailure(), printer.printerName()));
    }
    return OutputOutcome::Done();
}

OutputOutcome PrintReport(const ReportContents& contents, QPrinter& printer) {
    return PrintReport(PainterOf(contents), ReportTitle(), contents.Program, printer);
}

OutputOutcome PrintReportAsked(const ReportPainter& paint, const QString& title, const QString& creator,
                               QWidget& parent, const PrintDialogRunner& runDialog, const QString& suggestedName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ReportPageLayout());
    // The print dialog names a print to a file after the document: the name a save suggests.
    printer.setDocName(suggestedName.isEmpty() ? title : suggestedName);
    if (!runDialog(parent, printer)) return OutputOutcome::Cancelled();
    return PrintReport(paint, title, creator, printer);
}

OutputOutcome PrintReportAsked(const ReportContents& contents, QWidget& parent, const PrintDialogRunner& runDialog,
                               const QString& suggestedName) {
    return PrintReportAsked(PainterOf(contents), ReportTitle(), contents.Program, parent, runDialog, suggestedName);
}

}  // namespace tesmiran

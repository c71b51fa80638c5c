#include "window/report_printing.h"

#include <QPrinter>

#include "window/report_contents.h"
#include "window/report_page.h"

namespace tesmiran {

QString PrintReport(const ReportContents& contents, QPrinter& printer) {
    // Where the system has no printer, Qt sets the printer up to write a PDF, and without a file to write
    // to it cannot begin: that is no printer too.
    const bool toPdfWithoutFile =
        printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    if (!printer.isValid() || toPdfWithoutFile) {
        return QStringLiteral(
            "Yazıcı bulunamadı: rapor yazdırılmadı. Bir yazıcı kurun ya da raporu PDF olarak "
            "kaydedin.");
    }
    printer.setDocName(ReportTitle());
    printer.setCreator(contents.Program);
    if (!PaintReport(contents, printer) || printer.printerState() == QPrinter::Error) {
        const QString name =
            printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
        return QStringLiteral("Rapor yazdırılamadı:\n%1").arg(name);
    }
    return {};
}

}  // namespace tesmiran

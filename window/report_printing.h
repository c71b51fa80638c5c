#pragma once

#include <QString>

class QPrinter;

namespace tesmiran {

struct ReportContents;

// Prints the report on `printer` as the print dialog left it set up: the same page as the PDF, on the
// paper chosen there. Returns the empty text when the page went to the printer; else the message to
// show: no printer to print on, or one that failed.
QString PrintReport(const ReportContents& contents, QPrinter& printer);

}  // namespace tesmiran

#pragma once

// The calculation report as one typeset A4 page in Turkish: the title, the three texts of the dialog, the
// date, the inputs, the results, the check of the pipe and the method with its assumptions. Real text in a
// QTextDocument, so that a PDF of it can be searched and its text copied.

#include <QString>
#include <memory>

#include "report/report_document.h"

class QPagedPaintDevice;
class QPaintDevice;
class QSizeF;
class QTextDocument;

namespace tesmiran {

struct ReportContents;

// "Basınçlı Hava Hattı Boru Çapı Hesabı", the page's heading and the document's title.
QString ReportTitle();

// The page as rich text. Every text of `contents` is escaped: what the user typed is shown, never read as
// markup. The fittings part and the L/D source appear only when the contents have fittings.
QString ReportHtml(const ReportContents& contents);

// The page laid out for `body` (the printable area, in the pixels of `device`), and the factor it is drawn
// at. The text is 10 pt whatever the desktop's font size; should it still not fit (texts of the greatest
// length the dialog takes, a font that runs wide), it is drawn smaller, never cut off and never spilling
// onto a second page. Long words break anywhere rather than widen the page.
struct ReportLayout {
    std::unique_ptr<QTextDocument> Document;
    double Scale = 1.0;  // Document's size times Scale fits within body
};
ReportLayout LayOutReport(const ReportContents& contents, QPaintDevice& device, const QSizeF& body);

// Paints the report on the one page of `device` (a PDF writer or a printer whose page layout is set),
// black on white whatever the desktop's colours. False when painting on the device could not begin.
bool PaintReport(const ReportContents& contents, QPagedPaintDevice& device);

}  // namespace tesmiran

#pragma once

// What every report's pages are made of: the A4 page, the rich text typeset for the device it is drawn
// on, and the drawing of it in black on white.

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QRectF;
class QTextDocument;

namespace tesmiran {

// Paints a report on the pages of `device` (a PDF writer or a printer, its page layout set); false when
// painting on it could not begin. What the PDF writer and the printing take.
using ReportPainter = std::function<bool(QPagedPaintDevice& device)>;

// A4; 25 mm on the binder's side (the left) for its holes, 20 mm on the other, 15 mm at the top and the
// bottom, in either orientation.
QPageLayout ReportPageLayout(QPageLayout::Orientation orientation = QPageLayout::Portrait);

// `html` typeset for `device` (its sizes taken on the device itself, so that what is measured is what is
// drawn): the platform's font at 10 pt whatever the desktop's font size, the reports' style sheet
// (report/report_html.h), long words broken anywhere rather than widening the page, and no margin of its
// own (the page layout holds the margins). Its width is left to the caller.
std::unique_ptr<QTextDocument> TypesetReport(const QString& html, QPaintDevice& device);

// Draws `document` with `painter` within `clip` (in the document's coordinates), black on white whatever
// the desktop's colours: paper is white, and the text takes no colour from a dark palette.
void DrawOnPaper(const QTextDocument& document, QPainter& painter, const QRectF& clip);

}  // namespace tesmiran

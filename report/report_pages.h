#pragma once

// A report of several pages: parts one after the other, each starting on a page of its own in the
// orientation it needs (a wide table on landscape pages), a table that runs over a page with its header
// row again at the top of the next, and the page number at the foot of every page.

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace tesmiran {

// A part's pages painted by the part itself instead of typeset from Html: how many pages it takes on a
// body of `body` (the device's pixels, above the foot), and the painting of its page `page` (from 0) there.
struct DrawnPages {
    std::function<int(QPaintDevice& device, const QSizeF& body)> Count;
    std::function<void(QPainter& painter, const QSizeF& body, int page)> Paint;
};

struct ReportPart {
    QString Html;  // rich text as report/report_html.h makes it
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    std::optional<DrawnPages> Drawn = std::nullopt;  // in place of Html
};

// The foot of a page: "Sayfa 2 / 5".
QString PageNumberText(int page, int pages);

// Paints `parts` on the pages of `device`, typeset as TypesetReport does, on the device's page size and
// margins in each part's orientation, black on white. The header rows of a table (<thead>, which Qt
// reads as the table's header row count, QTextTableFormat::headerRowCount) stand again at the top of each
// page the table runs onto; "Sayfa i / n" stands at the foot of every page. The
// device's page layout is left in the last part's orientation. False when painting could not begin.
bool PaintReportPages(const std::vector<ReportPart>& parts, QPagedPaintDevice& device);

// How many pages PaintReportPages makes of `parts` on `device`.
int CountReportPages(const std::vector<ReportPart>& parts, QPagedPaintDevice& device);

}  // namespace tesmiran

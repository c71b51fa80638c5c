#pragma once

// A report of several pages: parts one after the other, each starting on a page of its own in the
// orientation it needs (a wide table on landscape pages), each made of blocks set one under the other:
// rich text, and tables laid out row by row, every row measured once, with the header row drawn again at
// the top of each page a table runs onto; "Sayfa i / n" at the foot of every page. The report is laid out
// once, in time linear in its rows, and then drawn a page at a time on any device: a PDF writer, a
// printer, or a QPicture for each page (which a worker thread can make, and the window's thread paint).

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPicture;

namespace tesmiran {

// A column of a table drawn by the report itself: its caption in the header row (in bold), and how its
// cells stand.
struct ReportColumn {
    QString Head;
    bool Figure = false;  // right-aligned, as numbers are
    bool Bold = false;    // the cells in bold (the pipe chosen)
};

// A table across the page's width, framed, in `PointSize`; its columns share the width as a rich-text
// table's do: each at least its widest word, and what is left given out by the width of its longest cell.
// A cell too wide for its column is broken between words, or anywhere in a word longer than the column.
struct ReportTable {
    std::vector<ReportColumn> Columns;
    std::vector<QStringList> Rows;  // each with a cell for each column
    double PointSize = 10.0;
};

// Rich text as report/report_html.h makes it, or a table. `KeepWithNext` keeps a heading on the page of
// the table under it.
struct ReportBlock {
    QString Html;
    std::optional<ReportTable> Table;
    bool KeepWithNext = false;
};

// A part's pages painted by the part itself instead of set from blocks: how many pages it takes on a body of
// `body` (the device's pixels, above the foot) of `device`, and the painting of its page `page` (from 0)
// there. `device` is the one measured on, which need not be the painter's (a QPicture recorded for a printer).
struct DrawnPages {
    std::function<int(QPaintDevice& device, const QSizeF& body)> Count;
    std::function<void(QPainter& painter, QPaintDevice& device, const QSizeF& body, int page)> Paint;
};

struct ReportPart {
    std::vector<ReportBlock> Blocks;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    std::optional<DrawnPages> Drawn = std::nullopt;  // in place of the blocks
};

// The foot of a page: "Sayfa 2 / 5".
QString PageNumberText(int page, int pages);

// Asked between the steps of a long report, with how many of its pages are drawn of how many (0 of 0 while
// it is being laid out); it answers whether to go on. Without one, the report goes on to the end.
using ReportProgress = std::function<bool(int drawn, int pages)>;

// A report laid out for a device: its pages, each with its layout, to be drawn one by one.
class LaidOutReport {
public:
    // `parts` typeset for `device` (rich text as TypesetReport does, the tables in the same font), on its
    // page size and margins in each part's orientation. The device is measured on again while the pages are
    // drawn: it must outlive the report. Nothing when `progress` says to stop.
    static std::optional<LaidOutReport> LayOut(const std::vector<ReportPart>& parts, QPagedPaintDevice& device,
                                               const ReportProgress& progress = {});

    LaidOutReport(LaidOutReport&&) noexcept;
    LaidOutReport& operator=(LaidOutReport&&) noexcept;
    ~LaidOutReport();

    int Pages() const;
    // The paper, orientation and margins of page `index` (from 0).
    const QPageLayout& PageLayout(int index) const;
    // Draws page `index` with `painter`, black on white, in the coordinates of the page's printable area in
    // the device's pixels: what a painter begun on the device has on each page.
    void DrawPage(int index, QPainter& painter) const;

private:
    struct Laid;
    explicit LaidOutReport(std::unique_ptr<Laid> laid);
    std::unique_ptr<Laid> laid_;
};

// Paints `parts` on the pages of `device` (LayOut, then DrawPage for each page after the device has taken
// its layout), telling `progress` after each page. False when painting could not begin or `progress` said
// to stop. The device's page layout is left in the last page's orientation.
bool PaintReportPages(const std::vector<ReportPart>& parts, QPagedPaintDevice& device, const ReportProgress& progress = {});

// How many pages PaintReportPages makes of `parts` on `device`.
int CountReportPages(const std::vector<ReportPart>& parts, QPagedPaintDevice& device);

// One page of a report recorded, for a device of the resolution it was laid out for.
struct ReportPagePicture {
    QPageLayout Layout;
    std::shared_ptr<QPicture> Picture;
};

// The pages of `parts` laid out for a device of `resolution` (dots per inch) on paper of `layout`, each
// recorded as a QPicture; needs no device of the window's thread, so a worker can make them. Nothing when
// `progress` says to stop.
std::optional<std::vector<ReportPagePicture>> ReportPagePictures(const std::vector<ReportPart>& parts,
                                                                 const QPageLayout& layout, int resolution,
                                                                 const ReportProgress& progress = {});

// Plays `page` on a painter begun on a device of the resolution the pictures were made for.
void PlayReportPage(const ReportPagePicture& page, QPainter& painter);

}  // namespace tesmiran

#include "report/report_pages.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QRectF>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <numeric>
#include <variant>

#include "report/report_document.h"

namespace tesmiran {
namespace {

constexpr double kFootPointSize = 8.0;
// The tables' cells as the rich text's are (report/report_html.cpp): 2 px of padding above and below, 4 px
// at the sides, a rule of 1 px between them; in CSS pixels, 1/96 inch, as QTextDocument scales them.
constexpr double kCssPixelsPerInch = 96.0;
constexpr double kCellPaddingY = 2.0;
constexpr double kCellPaddingX = 4.0;
constexpr double kRuleWidth = 1.0;
// How many rows are measured between two questions whether to go on.
constexpr std::size_t kRowsPerStep = 64;

QFont FontFor(QPaintDevice& device, double pointSize, bool bold = false) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Resolved for the device measured on, so that drawing it on a QPicture keeps its size on the page.
    return QFont(font, &device);
}

QTextOption CellOption(Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// `text` in lines no wider than `width`; its height.
double LayOutLines(QTextLayout& layout, double width) {
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// Draws `text` within `width` from `topLeft` with its own font: the painter's font would be taken for the
// painter's device, which for a QPicture is not the one measured on.
void DrawText(QPainter& painter, const QString& text, const QFont& font, QPaintDevice& device, const QPointF& topLeft,
              double width, Qt::Alignment alignment) {
    QTextLayout layout(text, font, &device);
    layout.setTextOption(CellOption(alignment));
    LayOutLines(layout, width);
    layout.draw(&painter, topLeft);
}

// A table's columns and rows measured for the page's width.
struct MeasuredTable {
    const ReportTable* Table = nullptr;
    QFont Font;
    QFont Bold;
    std::vector<double> Edges;  // the left edge of each column, and the table's right edge
    double PaddingX = 0.0;
    double PaddingY = 0.0;
    double Rule = 0.0;
    double HeadHeight = 0.0;
    std::vector<double> RowHeights;

    double CellWidth(std::size_t column) const { return Edges[column + 1] - Edges[column] - 2 * PaddingX - Rule; }
    double Lead() const { return HeadHeight + (RowHeights.empty() ? 0.0 : RowHeights.front()); }
};

// The widest word of `text` (where it may break without breaking a word).
double WidestWord(const QString& text, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const QStringView word : QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word.toString()));
    }
    return widest;
}

// The columns' widths across the whole width: each its widest word at least; the rest of the width given
// out by the mean width of each column's cells (so that one long name does not take the width of the
// figures), none beyond its longest cell, and what is left after that shared equally. Where the widest
// words alone are too wide, each column is cut down by the same share.
std::vector<double> ColumnWidths(const ReportTable& table, const QFontMetricsF& metrics, const QFontMetricsF& bold,
                                 double available, double cellExtra, const ReportProgress& progress, bool& stopped) {
    const std::size_t columns = table.Columns.size();
    std::vector<double> longest(columns), widestWord(columns), total(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        longest[c] = bold.horizontalAdvance(table.Columns[c].Head);
        widestWord[c] = WidestWord(table.Columns[c].Head, bold);
    }
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        if (r % kRowsPerStep == 0 && progress && !progress(0, 0)) {
            stopped = true;
            return {};
        }
        const QStringList& row = table.Rows[r];
        for (std::size_t c = 0; c < columns; ++c) {
            const QString& cell = row[static_cast<qsizetype>(c)];
            const QFontMetricsF& font = table.Columns[c].Bold ? bold : metrics;
            const double width = font.horizontalAdvance(cell);
            longest[c] = std::max(longest[c], width);
            total[c] += width;
            // A cell of one word is as wide as its word.
            widestWord[c] = std::max(widestWord[c], cell.contains(QLatin1Char(' ')) ? WidestWord(cell, font) : width);
        }
    }
    std::vector<double> widths(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        longest[c] += cellExtra;
        widths[c] = widestWord[c] + cellExtra;
    }
    const double least = std::accumulate(widths.begin(), widths.end(), 0.0);
    if (least >= available) {
        for (double& width : widths) width *= available / least;
        return widths;
    }
    std::vector<double> mean(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        mean[c] = (total[c] + bold.horizontalAdvance(table.Columns[c].Head)) / static_cast<double>(table.Rows.size() + 1) +
                  cellExtra;
    }
    const double totalMean = std::accumulate(mean.begin(), mean.end(), 0.0);
    double left = available - least;
    for (double lastLeft = -1; left > 1e-6 && left != lastLeft;) {
        lastLeft = left;
        for (std::size_t c = 0; c < columns; ++c) {
            const double more = std::min(lastLeft * mean[c] / totalMean, longest[c] - widths[c]);
            widths[c] += more;
            left -= more;
        }
    }
    for (double& width : widths) width += left / static_cast<double>(columns);
    return widths;
}

// The height of a cell's text in a column `width` wide: one line where it fits.
double CellTextHeight(const QString& text, const QFont& font, const QFontMetricsF& metrics, QPaintDevice& device,
                      double width) {
    if (metrics.horizontalAdvance(text) <= width) return metrics.height();
    QTextLayout layout(text, font, &device);
    layout.setTextOption(CellOption(Qt::AlignLeft));
    return LayOutLines(layout, width);
}

std::optional<MeasuredTable> Measure(const ReportTable& table, QPaintDevice& device, double available,
                                     const ReportProgress& progress) {
    MeasuredTable measured;
    measured.Table = &table;
    measured.Font = FontFor(device, table.PointSize);
    measured.Bold = FontFor(device, table.PointSize, true);
    const double pixel = device.logicalDpiX() / kCssPixelsPerInch;
    measured.PaddingX = kCellPaddingX * pixel;
    measured.PaddingY = kCellPaddingY * pixel;
    measured.Rule = kRuleWidth * pixel;
    const QFontMetricsF metrics(measured.Font, &device);
    const QFontMetricsF bold(measured.Bold, &device);
    bool stopped = false;
    const std::vector<double> widths = ColumnWidths(table, metrics, bold, available, 2 * measured.PaddingX + measured.Rule,
                                                    progress, stopped);
    if (stopped) return std::nullopt;
    measured.Edges.push_back(0);
    for (const double width : widths) measured.Edges.push_back(measured.Edges.back() + width);

    const double extra = 2 * measured.PaddingY + measured.Rule;
    double head = 0;
    for (std::size_t c = 0; c < table.Columns.size(); ++c) {
        head = std::max(head, CellTextHeight(table.Columns[c].Head, measured.Bold, bold, device, measured.CellWidth(c)));
    }
    measured.HeadHeight = head + extra;
    measured.RowHeights.reserve(table.Rows.size());
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        if (r % kRowsPerStep == 0 && progress && !progress(0, 0)) return std::nullopt;
        double height = 0;
        for (std::size_t c = 0; c < table.Columns.size(); ++c) {
            const bool isBold = table.Columns[c].Bold;
            height = std::max(height, CellTextHeight(table.Rows[r][static_cast<qsizetype>(c)], isBold ? measured.Bold : measured.Font,
                                                     isBold ? bold : metrics, device, measured.CellWidth(c)));
        }
        measured.RowHeights.push_back(height + extra);
    }
    return measured;
}

// Rich text on a page: the part of `Document` from `Top`, `Height` high, drawn at `Y`.
struct TextPiece {
    const QTextDocument* Document = nullptr;
    double Top = 0.0;
    double Height = 0.0;
    double Y = 0.0;
    bool Whole = true;
};

// The header row and rows `First` to before `End` of a table, drawn from `Y`.
struct RowsPiece {
    const MeasuredTable* Table = nullptr;
    std::size_t First = 0;
    std::size_t End = 0;
    double Y = 0.0;
};

// Page `Page` of a part that paints its own pages, from `Y` (the top).
struct DrawnPiece {
    const DrawnPages* Drawn = nullptr;
    int Page = 0;
    double Y = 0.0;
};

struct Page {
    QPageLayout Layout;
    QSizeF Body;  // the printable area, in the device's pixels
    std::vector<std::variant<TextPiece, RowsPiece, DrawnPiece>> Pieces;
};

void DrawRows(const RowsPiece& piece, QPainter& painter, QPaintDevice& device) {
    const MeasuredTable& table = *piece.Table;
    const ReportTable& contents = *table.Table;
    const std::size_t columns = contents.Columns.size();
    const double half = table.Rule / 2;
    const double right = table.Edges.back();
    painter.save();
    QPen rule(Qt::darkGray);
    rule.setWidthF(table.Rule);
    double y = piece.Y;
    painter.setPen(rule);
    painter.drawLine(QPointF(half, y + half), QPointF(right - half, y + half));
    // Text in black, rules in grey: the pen changes once a row.
    const auto row = [&](const auto& cellAt, double height, bool head) {
        painter.setPen(Qt::black);
        for (std::size_t c = 0; c < columns; ++c) {
            const ReportColumn& column = contents.Columns[c];
            const Qt::Alignment alignment = !head && column.Figure ? Qt::AlignRight : Qt::AlignLeft;
            DrawText(painter, cellAt(c), head || column.Bold ? table.Bold : table.Font, device,
                     QPointF(table.Edges[c] + half + table.PaddingX, y + half + table.PaddingY), table.CellWidth(c),
                     alignment);
        }
        y += height;
        painter.setPen(rule);
        painter.drawLine(QPointF(half, y - half), QPointF(right - half, y - half));
    };
    row([&contents](std::size_t c) { return contents.Columns[c].Head; }, table.HeadHeight, true);
    for (std::size_t r = piece.First; r < piece.End; ++r) {
        const QStringList& cells = contents.Rows[r];
        row([&cells](std::size_t c) { return cells[static_cast<qsizetype>(c)]; }, table.RowHeights[r], false);
    }
    for (const double edge : table.Edges) {
        const double x = std::clamp(edge, half, right - half);
        painter.drawLine(QPointF(x, piece.Y), QPointF(x, y));
    }
    painter.restore();
}

// Sets the blocks of one part on pages of its orientation, one under the other.
class PartFlow {
public:
    PartFlow(std::vector<Page>& pages, const QPageLayout& layout, QSizeF body, double foot)
        : pages_(pages), layout_(layout), body_(body), height_(body.height() - foot) {}

    double Width() const { return body_.width(); }
    double Height() const { return height_; }
    bool AtTop() const { return !open_ || y_ == 0; }
    double Room() const { return open_ ? height_ - y_ : height_; }
    void NewPage() { open_ = false; }

    // Puts `piece`, `height` high, where the page has got to.
    template <typename Piece>
    void Put(Piece piece, double height) {
        if (!open_) {
            pages_.push_back({layout_, body_, {}});
            open_ = true;
            y_ = 0;
        }
        piece.Y = y_;
        pages_.back().Pieces.emplace_back(piece);
        y_ += height;
    }

private:
    std::vector<Page>& pages_;
    QPageLayout layout_;
    QSizeF body_;
    double height_;
    bool open_ = false;
    double y_ = 0;
};

void PutText(PartFlow& flow, QTextDocument& document, double keptWith) {
    const double height = document.size().height();
    if (height + keptWith > flow.Room() && !flow.AtTop()) flow.NewPage();
    if (height <= flow.Room()) {
        flow.Put(TextPiece{&document, 0, height, 0, true}, height);
        return;
    }
    // Taller than a page: its own pages, as the rich text breaks itself into pages (a table's header row
    // again at the top of each); what follows starts on a page of its own.
    document.setPageSize(QSizeF(flow.Width(), flow.Height()));
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0) flow.NewPage();
        flow.Put(TextPiece{&document, page * flow.Height(), flow.Height(), 0, false}, flow.Height());
    }
    flow.NewPage();
}

void PutRows(PartFlow& flow, const MeasuredTable& table) {
    if (table.Lead() > flow.Room() && !flow.AtTop()) flow.NewPage();
    const std::size_t rows = table.RowHeights.size();
    std::size_t row = 0;
    do {
        const double room = flow.Room();
        const std::size_t first = row;
        double height = table.HeadHeight;
        // At least one row on a page, however tall.
        while (row < rows && (row == first || height + table.RowHeights[row] <= room)) height += table.RowHeights[row++];
        flow.Put(RowsPiece{&table, first, row, 0}, height);
        if (row < rows) flow.NewPage();
    } while (row < rows);
}

QFont FootFont(QPaintDevice& device) { return FontFor(device, kFootPointSize); }

}  // namespace

struct LaidOutReport::Laid {
    QPagedPaintDevice* Device = nullptr;
    std::vector<ReportPart> Parts;
    std::vector<std::unique_ptr<QTextDocument>> Documents;
    std::vector<std::unique_ptr<MeasuredTable>> Tables;
    std::vector<Page> Pages;
    double FootHeight = 0.0;
};

QString PageNumberText(int page, int pages) { return QStringLiteral("Sayfa %1 / %2").arg(page).arg(pages); }

LaidOutReport::LaidOutReport(std::unique_ptr<Laid> laid) : laid_(std::move(laid)) {}
LaidOutReport::LaidOutReport(LaidOutReport&&) noexcept = default;
LaidOutReport& LaidOutReport::operator=(LaidOutReport&&) noexcept = default;
LaidOutReport::~LaidOutReport() = default;

std::optional<LaidOutReport> LaidOutReport::LayOut(const std::vector<ReportPart>& parts, QPagedPaintDevice& device,
                                                   const ReportProgress& progress) {
    auto laid = std::make_unique<Laid>();
    laid->Device = &device;
    laid->Parts = parts;
    laid->FootHeight = 2 * QFontMetricsF(FootFont(device), &device).height();
    const QPageLayout base = device.pageLayout();
    for (const ReportPart& part : laid->Parts) {
        QPageLayout layout = base;
        layout.setOrientation(part.Orientation);
        PartFlow flow(laid->Pages, layout, layout.paintRectPixels(device.logicalDpiX()).size(), laid->FootHeight);
        if (part.Drawn) {
            if (progress && !progress(0, 0)) return std::nullopt;
            const int count = part.Drawn->Count(device, QSizeF(flow.Width(), flow.Height()));
            for (int page = 0; page < count; ++page) {
                flow.NewPage();
                flow.Put(DrawnPiece{&*part.Drawn, page}, flow.Height());
            }
            continue;
        }
        for (std::size_t b = 0; b < part.Blocks.size(); ++b) {
            if (progress && !progress(0, 0)) return std::nullopt;
            const ReportBlock& block = part.Blocks[b];
            if (block.Table) {
                std::optional<MeasuredTable> table = Measure(*block.Table, device, flow.Width(), progress);
                if (!table) return std::nullopt;
                laid->Tables.push_back(std::make_unique<MeasuredTable>(std::move(*table)));
                PutRows(flow, *laid->Tables.back());
                continue;
            }
            laid->Documents.push_back(TypesetReport(block.Html, device));
            QTextDocument& document = *laid->Documents.back();
            document.setTextWidth(flow.Width());
            // A heading with the header row and first row of the table under it.
            double keptWith = 0;
            if (block.KeepWithNext && b + 1 < part.Blocks.size() && part.Blocks[b + 1].Table) {
                std::optional<MeasuredTable> next = Measure(*part.Blocks[b + 1].Table, device, flow.Width(), progress);
                if (!next) return std::nullopt;
                laid->Tables.push_back(std::make_unique<MeasuredTable>(std::move(*next)));
                keptWith = laid->Tables.back()->Lead();
                PutText(flow, document, keptWith);
                PutRows(flow, *laid->Tables.back());
                ++b;
                continue;
            }
            PutText(flow, document, keptWith);
        }
    }
    return LaidOutReport(std::move(laid));
}

int LaidOutReport::Pages() const { return static_cast<int>(laid_->Pages.size()); }

const QPageLayout& LaidOutReport::PageLayout(int index) const { return laid_->Pages[static_cast<std::size_t>(index)].Layout; }

void LaidOutReport::DrawPage(int index, QPainter& painter) const {
    const Page& page = laid_->Pages[static_cast<std::size_t>(index)];
    QPaintDevice& device = *laid_->Device;
    for (const auto& piece : page.Pieces) {
        if (const auto* text = std::get_if<TextPiece>(&piece)) {
            painter.save();
            painter.translate(0, text->Y - text->Top);
            const QRectF part(0, text->Top, page.Body.width(), text->Height);
            if (!text->Whole) painter.setClipRect(part);
            DrawOnPaper(*text->Document, painter, part);
            painter.restore();
        } else if (const auto* drawn = std::get_if<DrawnPiece>(&piece)) {
            const QSizeF body(page.Body.width(), page.Body.height() - laid_->FootHeight);
            painter.save();
            painter.setClipRect(QRectF(QPointF(0, 0), body));
            drawn->Drawn->Paint(painter, device, body, drawn->Page);
            painter.restore();
        } else {
            DrawRows(std::get<RowsPiece>(piece), painter, device);
        }
    }
    painter.save();
    painter.setPen(Qt::black);
    const QFont foot = FootFont(device);
    const double lineHeight = QFontMetricsF(foot, &device).height();
    DrawText(painter, PageNumberText(index + 1, Pages()), foot, device, QPointF(0, page.Body.height() - lineHeight),
             page.Body.width(), Qt::AlignHCenter);
    painter.restore();
}

bool PaintReportPages(const std::vector<ReportPart>& parts, QPagedPaintDevice& device, const ReportProgress& progress) {
    const std::optional<LaidOutReport> report = LaidOutReport::LayOut(parts, device, progress);
    if (!report || report->Pages() == 0) return false;
    device.setPageLayout(report->PageLayout(0));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int page = 0; page < report->Pages(); ++page) {
        if (page > 0) {
            // A new layout takes effect on the next page.
            device.setPageLayout(report->PageLayout(page));
            device.newPage();
        }
        report->DrawPage(page, painter);
        if (progress && !progress(page + 1, report->Pages())) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

int CountReportPages(const std::vector<ReportPart>& parts, QPagedPaintDevice& device) {
    const std::optional<LaidOutReport> report = LaidOutReport::LayOut(parts, device);
    return report ? report->Pages() : 0;
}

std::optional<std::vector<ReportPagePicture>> ReportPagePictures(const std::vector<ReportPart>& parts,
                                                                 const QPageLayout& layout, int resolution,
                                                                 const ReportProgress& progress) {
    // Measured on a PDF writer of the printer's resolution and paper, which writes nothing: it needs no
    // device of the window's thread.
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter measure(&nowhere);
    measure.setResolution(resolution);
    measure.setPageLayout(layout);
    const std::optional<LaidOutReport> report = LaidOutReport::LayOut(parts, measure, progress);
    if (!report) return std::nullopt;
    std::vector<ReportPagePicture> pages;
    for (int page = 0; page < report->Pages(); ++page) {
        auto picture = std::make_shared<QPicture>();
        QPainter painter(picture.get());
        report->DrawPage(page, painter);
        painter.end();
        pages.push_back({report->PageLayout(page), std::move(picture)});
        if (progress && !progress(page + 1, report->Pages())) return std::nullopt;
    }
    return pages;
}

void PlayReportPage(const ReportPagePicture& page, QPainter& painter) {
    // A picture played on a device scales itself from its own resolution (that of the screen, whatever it
    // was recorded in) to the device's: undone, since it was recorded in the device's pixels already.
    const QPicture& picture = *page.Picture;
    painter.save();
    if (const QPaintDevice* device = painter.device()) {
        painter.scale(static_cast<double>(picture.logicalDpiX()) / device->logicalDpiX(),
                      static_cast<double>(picture.logicalDpiY()) / device->logicalDpiY());
    }
    painter.drawPicture(QPointF(0, 0), picture);
    painter.restore();
}

}  // namespace tesmiran

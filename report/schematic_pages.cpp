#include "report/schematic_pages.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

#include "report/pressure_profile.h"
#include "report/schematic_painting.h"
#include "texts/one_line_text.h"

namespace tesmiran {
namespace {

constexpr double kPointSize = 8.0;
constexpr double kTitlePointSize = 13.0;
// The profile takes this part of a page's height at least.
constexpr double kProfileShare = 0.36;
// How large the drawing is against the page's font: at most half as large again, and not below three
// quarters (6 points) to stay readable, below which it goes on over more pages.
constexpr double kMostScale = 1.5;
constexpr double kLeastScale = 0.75;

// In the pixels of the device measured on, not in points: the painter may be a QPicture's, whose own
// resolution (the screen's) would size a font in points otherwise than the printer the picture is for.
QFont PageFont(const QPaintDevice& device, double points, bool bold = false) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * device.logicalDpiY() / 72.0))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferNoShaping);  // no ligatures: "Profili" found as it is written
    return font;
}

// The drawing laid out on the device, and which rows stand on which page.
struct Pages {
    Network Plan;
    NetworkSizing Sizing;
    Settings Rules;
    std::vector<PipeSeries> Series;  // those it was sized with
    SchematicLayout Layout;
    std::vector<std::optional<double>> Shares;
    double Scale = 1.0;
    double Line = 0.0;   // the line height of the page's font
    double Title = 0.0;  // the title's height with the legend under it
    std::vector<std::pair<int, int>> Rows;  // each page's first row and the row after its last
    bool ProfileOnItsOwnPage = false;
};

double RowsHeight(const Pages& pages, int first, int end) {
    return (pages.Layout.RowTops[static_cast<std::size_t>(end)] - pages.Layout.RowTops[static_cast<std::size_t>(first)]) *
           pages.Scale;
}

int Count(Pages& pages, QPaintDevice& device, const QSizeF& body) {
    const QFont font = PageFont(device, kPointSize);
    pages.Layout = LayOutSchematic(pages.Plan, pages.Sizing, pages.Rules, pages.Series, MeasureOf(font, &device), QLocale());
    pages.Shares = SharesOf(pages.Plan, pages.Sizing, pages.Rules, SchematicColouring::OutletPressure);
    pages.Line = QFontMetricsF(font, &device).height();
    const double legend = PaintLegend(nullptr, {}, body.width(), SchematicColouring::OutletPressure,
                                      LegendTexts(SchematicColouring::OutletPressure, pages.Plan.InletPressure,
                                                  pages.Rules.PermittedLoss, QLocale()),
                                      PaperColours(), font, &device);
    pages.Title = QFontMetricsF(PageFont(device, kTitlePointSize, true), &device).height() * 1.6 + legend + pages.Line;
    // As wide as the page, but its labels at most half as large again as the page's font.
    pages.Scale = std::min(kMostScale, body.width() / std::max(pages.Layout.Bounds.right(), 1.0));
    const int rows = static_cast<int>(pages.Layout.RowTops.size()) - 1;
    const double profile = std::max(body.height() * kProfileShare, pages.Line * 16);
    const double room = body.height() - pages.Title;
    // Where the whole of it and the profile would fit one page only smaller, as large as fits it.
    const double whole = RowsHeight(pages, 0, rows);
    if (whole + profile > room && (room - profile) / whole * pages.Scale >= kLeastScale) {
        pages.Scale *= (room - profile) / whole;
    }
    pages.Rows.clear();
    if (RowsHeight(pages, 0, rows) + profile <= room) {
        pages.Rows.push_back({0, rows});
        pages.ProfileOnItsOwnPage = false;
        return 1;
    }
    // Cut between rows, with room for the marks of the joints above and below.
    const double joined = room - 4 * pages.Line;
    int first = 0;
    while (first < rows) {
        int end = first + 1;
        while (end < rows && RowsHeight(pages, first, end + 1) <= joined) ++end;
        pages.Rows.push_back({first, end});
        first = end;
    }
    const auto [lastFirst, lastEnd] = pages.Rows.back();
    pages.ProfileOnItsOwnPage = RowsHeight(pages, lastFirst, lastEnd) + profile > joined;
    return static_cast<int>(pages.Rows.size()) + (pages.ProfileOnItsOwnPage ? 1 : 0);
}

void Paint(const Pages& pages, QPainter& painter, QPaintDevice& device, const QSizeF& body, int page) {
    const SchematicColours colours = PaperColours();
    const QFont font = PageFont(device, kPointSize);
    const double h = pages.Line;
    painter.setPen(Qt::black);
    const QFont title = PageFont(device, kTitlePointSize, true);
    painter.setFont(title);
    const double titleHeight = QFontMetricsF(title, &device).height();
    painter.drawText(QRectF(0, 0, body.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     SchematicPageTitle(OneLineOfPlainText(QString::fromStdString(pages.Plan.Name), kMostReportTextLength)));
    PaintLegend(&painter, QPointF(0, titleHeight * 1.6), body.width(), SchematicColouring::OutletPressure,
                LegendTexts(SchematicColouring::OutletPressure, pages.Plan.InletPressure, pages.Rules.PermittedLoss, QLocale()),
                colours, font);
    double y = pages.Title;
    painter.setFont(font);
    const auto joint = [&](double at, const QString& text, Qt::Alignment side) {
        painter.setPen(QPen(Qt::black, std::max(1.0, h / 12), Qt::DashLine));
        painter.drawLine(QPointF(0, at), QPointF(body.width(), at));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, side & Qt::AlignTop ? at + h * 0.2 : at - h * 1.2, body.width(), h), side | Qt::AlignRight, text);
    };
    if (page < static_cast<int>(pages.Rows.size())) {
        const auto [first, end] = pages.Rows[static_cast<std::size_t>(page)];
        if (page > 0) {
            joint(y + h, ContinuedFromPreviousPage(), Qt::AlignTop);
            y += 2 * h;
        }
        const double top = pages.Layout.RowTops[static_cast<std::size_t>(first)];
        const double bottom = pages.Layout.RowTops[static_cast<std::size_t>(end)];
        const QRectF shown(pages.Layout.Bounds.left() - h, top, pages.Layout.Bounds.width() + 2 * h, bottom - top);
        painter.save();
        painter.translate(0, y);
        painter.scale(pages.Scale, pages.Scale);
        painter.translate(0, -top);
        painter.setClipRect(shown);
        PaintSchematic(painter, pages.Layout, pages.Shares, colours, font, -1, PaintWarningTriangle, shown);
        painter.restore();
        y += (bottom - top) * pages.Scale;
        if (page + 1 < static_cast<int>(pages.Rows.size())) {
            joint(y + h, ContinuedOnNextPage(), Qt::AlignBottom);
            return;
        }
        if (pages.ProfileOnItsOwnPage) return;
        y += h;
    }
    PressureProfile profile;
    if (const std::optional<std::size_t> machine = CriticalMachine(pages.Sizing)) {
        profile = ProfileTo(pages.Plan, pages.Sizing, pages.Rules, *machine);
    }
    PaintProfile(painter, QRectF(0, y, body.width(), body.height() - y), profile, colours, font, QLocale());
}

}  // namespace

ReportPart SchematicPart(const Network& network, const NetworkSizing& sizing, const Settings& settings,
                         std::vector<PipeSeries> series) {
    auto pages = std::make_shared<Pages>();
    pages->Plan = network;
    pages->Sizing = sizing;
    pages->Rules = settings;
    pages->Series = std::move(series);
    // Its shape alone decides the orientation, so the labels are measured roughly here, as a character half
    // as wide as a line is high: no screen is asked (the report may be made away from the window's thread).
    const LabelMeasure rough{[](const QString& text) { return 0.55 * static_cast<double>(text.size()); }, 1.0};
    const SchematicLayout shape = LayOutSchematic(network, sizing, settings, pages->Series, rough, QLocale());
    const bool wide = shape.Bounds.width() > shape.Bounds.height();
    ReportPart part;
    part.Orientation = wide ? QPageLayout::Landscape : QPageLayout::Portrait;
    part.Drawn = DrawnPages{[pages](QPaintDevice& device, const QSizeF& body) { return Count(*pages, device, body); },
                            [pages](QPainter& painter, QPaintDevice& device, const QSizeF& body, int page) {
                                Paint(*pages, painter, device, body, page);
                            }};
    return part;
}

}  // namespace tesmiran

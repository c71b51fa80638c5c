#include "report/report_pages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QTextDocument>
#include <memory>

#include "report/report_document.h"

namespace tesmiran {
namespace {

constexpr double kFootPointSize = 8.0;

QFont FootFont() {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(kFootPointSize);
    return font;
}

// One part laid out in pages of its orientation.
struct LaidOutPart {
    QPageLayout Layout;
    QSizeF Body;  // the printable area of its pages, in the device's pixels
    double FootHeight = 0.0;
    std::unique_ptr<QTextDocument> Document;
    const ReportPart* Part = nullptr;
    int DrawnPageCount = 0;  // for a part that paints its own pages

    int PageCount() const { return Part->Drawn ? DrawnPageCount : Document->pageCount(); }
};

std::vector<LaidOutPart> LayOut(const std::vector<ReportPart>& parts, QPagedPaintDevice& device) {
    std::vector<LaidOutPart> laidOut;
    const QPageLayout base = device.pageLayout();
    const double foot = 2 * QFontMetricsF(FootFont(), &device).height();
    for (const ReportPart& part : parts) {
        LaidOutPart page{base, {}, foot, TypesetReport(part.Drawn ? QString() : part.Html, device), &part};
        page.Layout.setOrientation(part.Orientation);
        page.Body = page.Layout.paintRectPixels(device.logicalDpiX()).size();
        page.Document->setPageSize(QSizeF(page.Body.width(), page.Body.height() - foot));
        if (part.Drawn) page.DrawnPageCount = part.Drawn->Count(device, page.Document->pageSize());
        laidOut.push_back(std::move(page));
    }
    return laidOut;
}

int PagesOf(const std::vector<LaidOutPart>& parts) {
    int pages = 0;
    for (const LaidOutPart& part : parts) pages += part.PageCount();
    return pages;
}

}  // namespace

QString PageNumberText(int page, int pages) { return QStringLiteral("Sayfa %1 / %2").arg(page).arg(pages); }

int CountReportPages(const std::vector<ReportPart>& parts, QPagedPaintDevice& device) {
    return PagesOf(LayOut(parts, device));
}

bool PaintReportPages(const std::vector<ReportPart>& parts, QPagedPaintDevice& device) {
    const std::vector<LaidOutPart> laidOut = LayOut(parts, device);
    const int pages = PagesOf(laidOut);
    if (!laidOut.empty()) device.setPageLayout(laidOut.front().Layout);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    int page = 0;
    for (const LaidOutPart& part : laidOut) {
        const double pageHeight = part.Document->pageSize().height();
        for (int i = 0; i < part.PageCount(); ++i) {
            if (page > 0) {
                // A new layout takes effect on the next page.
                device.setPageLayout(part.Layout);
                device.newPage();
            }
            ++page;
            painter.save();
            painter.translate(0, -i * pageHeight);
            const QRectF thisPage(0, i * pageHeight, part.Body.width(), pageHeight);
            painter.setClipRect(thisPage);
            if (part.Part->Drawn) {
                painter.translate(0, i * pageHeight);
                part.Part->Drawn->Paint(painter, part.Document->pageSize(), i);
            } else {
                DrawOnPaper(*part.Document, painter, thisPage);
            }
            painter.restore();
            painter.setPen(Qt::black);
            painter.setFont(FootFont());
            painter.drawText(QRectF(0, part.Body.height() - part.FootHeight, part.Body.width(), part.FootHeight),
                             Qt::AlignHCenter | Qt::AlignBottom, PageNumberText(page, pages));
        }
    }
    return painter.end();
}

}  // namespace tesmiran

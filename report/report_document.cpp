/*
 * Typesets a report's markup into a QTextDocument measured on the target device, and draws it with
 * a text colour set apart from the application's palette.
 */
#include "report/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

#include "report/report_html.h"

namespace tesmiran {
namespace {

constexpr double kBodyPointSize = 10.0;

}  // namespace

QPageLayout ReportPageLayout(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(25, 15, 20, 15), QPageLayout::Millimeter);
}

std::unique_ptr<QTextDocument> TypesetReport(const QString& html, QPaintDevice& device) {
    auto document = std::make_unique<QTextDocument>();
    // Set before the font and the markup, so that point sizes become lengths at this device's
    // resolution and not at the screen's.
    document->documentLayout()->setPaintDevice(&device);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(kBodyPointSize);
    document->setDefaultFont(font);
    QTextOption wrapping = document->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(wrapping);
    document->setDocumentMargin(0);
    // Must come before setHtml: QTextDocument applies its default style sheet only to markup set
    // afterwards.
    document->setDefaultStyleSheet(ReportStyleSheet());
    document->setHtml(html);
    return document;
}

void DrawOnPaper(const QTextDocument& document, QPainter& painter, const QRectF& clip) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = clip;
    document.documentLayout()->draw(&painter, context);
}

}  // namespace tesmiran

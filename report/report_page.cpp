/*
 * Composes the calculation report as one HTML text and paints it on a single page, shrunk when it
 * is too long. ReportHtml joins the parts in reading order: head, inputs, fittings if there are
 * some, results, the checked pipe and the method. PaintReport opens the painter and takes the
 * body's size from the device; LayOutReport then typesets the HTML for that device and searches
 * for a scale at which it fits. The document's text width and the scale belong together, so the
 * painter must use the very scale the layout was left at.
 */
#include "report/report_page.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QTextDocument>
#include <algorithm>

#include "sizing/chosen_pipe_check.h"
#include "sizing/loss_relation.h"
#include "sizing/pipe_sizing.h"
#include "report/report_contents.h"
#include "report/report_document.h"
#include "report/report_html.h"

namespace tesmiran {
namespace {

constexpr int kMostFittingSteps = 20;  // each step shrinks by at least the overflow, so a few are enough
constexpr int kNarrowingSteps = 8;     // to within 1/256 of the largest scale that fits
// How much larger, in per cent, the diameter for 7 bar gauge is than for 8 bar absolute: (8 / 7)^0.2 − 1,
// the example the page gives of the safe side.
constexpr double kGaugeAgainstAbsoluteShare = 2.7;

QString HeaderPart(const ReportContents& report) {
    return ReportHeaderHtml(ReportTitle(), {{QStringLiteral("Proje :"), report.Project},
                                            {QStringLiteral("Hat / Bölüm :"), report.LineSection},
                                            {QStringLiteral("Hazırlayan :"), report.PreparedBy},
                                            {QStringLiteral("Tarih :"), report.MadeAt},
                                            {QStringLiteral("Program :"), report.Program}});
}

QString FittingsPart(const ReportFittings& fittings) {
    const auto row = [](const QString& name, const QString& count, const QString& perDiameter,
                        const QString& length, bool bold) {
        // Only the markup differs between bold and plain; both keep a single %1, so the same arg
        // calls below serve either.
        const QString cell = bold ? QStringLiteral("<td align=\"right\"><b>%1</b></td>")
                                  : QStringLiteral("<td align=\"right\">%1</td>");
        const QString first = bold ? QStringLiteral("<td><b>%1</b></td>") : QStringLiteral("<td>%1</td>");
        return QStringLiteral("<tr>") + first.arg(EscapedHtml(name)) + cell.arg(EscapedHtml(count)) +
               cell.arg(EscapedHtml(perDiameter)) + cell.arg(EscapedHtml(length)) + QStringLiteral("</tr>");
    };
    QString rows = QStringLiteral(
        "<tr><td><i>Düz boru ve bağlantı parçaları</i></td><td align=\"right\"><i>Adet</i></td>"
        "<td align=\"right\"><i>L/D</i></td>"
        "<td align=\"right\"><i>Eşdeğer uzunluk</i></td></tr>");
    // The empty count and L/D still produce their cells, which keeps this row and the totals
    // aligned with the four columns of the header.
    rows += row(QStringLiteral("Düz boru"), {}, {}, fittings.StraightLength, false);
    for (const ReportFitting& fitting : fittings.Fittings) {
        rows += row(fitting.Name, fitting.Count, fitting.LengthPerDiameter, fitting.AddedLength, false);
    }
    rows += row(QStringLiteral("Bağlantı parçaları toplam"), {}, {}, fittings.AddedLength, false);
    rows += row(QStringLiteral("Efektif boru uzunluğu"), {}, {}, fittings.EffectiveLength, true);
    QString html = HtmlTable(rows) + HtmlParagraph(QStringLiteral("L/D değerleri %1 borunun iç çapıyla (%2) uzunluğa çevrildi.")
                                               .arg(EscapedHtml(fittings.Pipe), EscapedHtml(fittings.PipeInnerDiameter)));
    if (!fittings.Note.isEmpty()) html += HtmlWarning(fittings.Note);
    return html;
}

QString KindOfPipe(CheckedPipeKind kind) {
    // Without a default label a compiler can warn when a new kind is not handled here. The empty
    // text after the switch serves a value outside the enumeration.
    switch (kind) {
        case CheckedPipeKind::ChosenSize:
            return QStringLiteral("basınç kaybına göre seçilen ölçü");
        case CheckedPipeKind::OtherSize:
            return QStringLiteral("kullanıcının seçtiği ölçü");
        case CheckedPipeKind::OwnDiameter:
            return QStringLiteral("kullanıcının verdiği iç çap");
    }
    return {};
}

QString CheckedPipePart(const ReportCheckedPipe& pipe) {
    QString html = HtmlHeading(QStringLiteral("Seçilen Boruda"));
    // An empty name means there is no pipe to check: the table of figures is left out, while the
    // heading, the warnings and the note with the reason still appear.
    if (!pipe.Name.isEmpty()) {
        html += HtmlTable(QStringLiteral("<tr><td width=\"40%\">Boru</td><td><b>%1</b>, %2</td></tr>")
                          .arg(EscapedHtml(pipe.Name), EscapedHtml(KindOfPipe(pipe.Kind))) +
                      HtmlFigureRow(QStringLiteral("İç çap"), pipe.InnerDiameter) +
                      HtmlFigureRow(QStringLiteral("Basınç kaybı"), pipe.PressureLoss) +
                      HtmlFigureRow(QStringLiteral("Çıkış basıncı (efektif)"), pipe.OutletPressure) +
                      HtmlFigureRow(QStringLiteral("Hava hızı (hat basıncında)"), pipe.AirVelocity));
    }
    for (const QString& warning : pipe.Warnings) {
        html += HtmlWarning(warning);
    }
    // Escaped here because HtmlParagraph takes markup; the warnings above are escaped by
    // HtmlWarning itself.
    if (!pipe.Note.isEmpty()) html += HtmlParagraph(EscapedHtml(pipe.Note));
    return html;
}

// The method in the README's words: the relation with its symbols, and every assumption behind a figure.
QString MethodPart(bool withFittings) {
    QString html = HtmlHeading(QStringLiteral("Yöntem"));
    html += SizingRelationHtml();
    html += HtmlParagraph(
        QStringLiteral("Q: serbest hava debisi, m³/dk (Q / 60: m³/s); L: efektif boru uzunluğu, m; "
                       "p: giriş basıncı, efektif, girildiği gibi, bar; Δp: izin verilen basınç kaybı, "
                       "%1 bar; d: en küçük iç çap, mm.")
            .arg(MethodDecimal(kPermittedPressureLoss)));
    // Turkish puts the per cent sign first, so "%%1" becomes "%2,7" with a decimal comma. Both
    // values must go in with one arg call: in a chain, the second call would take the "%2" of that
    // result for its own place marker and spoil the figure.
    html += HtmlParagraph(
        QStringLiteral("Basınç, girilen ya da seçilen efektif (gösterge) basınçtır; atmosfer basıncı "
                       "eklenmez. Bağıntının ders kitabındaki biçimi yaklaşık bir bar daha büyük olan mutlak "
                       "basıncı kullanır; basınç büyüdükçe çap küçülür. Efektif basınçla sonuç güvenli "
                       "taraftadır (7 bar efektif için 8 bar mutlağa göre yaklaşık %%1 daha büyük). İzin "
                       "verilen basınç kaybı %2 bar'dır.")
            .arg(MethodDecimal(kGaugeAgainstAbsoluteShare), MethodDecimal(kPermittedPressureLoss)));
    html += PipeTableSourceHtml();
    html += BoreRelationsHtml();
    // The marker %1 stands twice in the text, and arg fills both places with the same velocity.
    html += HtmlParagraph(
        QStringLiteral("Basınçlı hava hatları için yaygın öneri en çok yaklaşık %1 m/s'dir (gürültü, aşınma, "
                       "taşınan su). Hız bunun üzerindeyse, havanın %1 m/s ya da daha yavaş aktığı en küçük "
                       "standart ölçü önerilir.")
            .arg(MethodDecimal(kRecommendedAirVelocity)));
    // The source of the L/D values is printed only when the page also has the fittings table that
    // uses them.
    if (withFittings) html += LengthPerDiameterSourceHtml();
    return html;
}

}  // namespace

QString ReportTitle() { return QStringLiteral("Basınçlı Hava Hattı Boru Çapı Hesabı"); }

QString ReportHtml(const ReportContents& report) {
    QString html = HeaderPart(report);
    html += HtmlHeading(QStringLiteral("Girdiler"));
    html += HtmlTable(HtmlFigureRow(QStringLiteral("Serbest Hava Debisi"), report.FreeAirFlow) +
                  HtmlFigureRow(QStringLiteral("Efektif Boru Uzunluğu"), report.PipeLength) +
                  HtmlFigureRow(QStringLiteral("Giriş Basıncı"), report.InletPressure));
    if (report.Fittings) html += FittingsPart(*report.Fittings);
    html += HtmlHeading(QStringLiteral("Sonuçlar"));
    // An empty size means that no standard size is large enough; the dash keeps the cell from
    // looking forgotten.
    const QString size = report.StandardSize.isEmpty() ? QStringLiteral("—") : report.StandardSize;
    html += HtmlTable(HtmlFigureRow(QStringLiteral("Boru iç çapı (en az, basınç kaybı ≤ %1 bar)")
                                        .arg(MethodDecimal(kPermittedPressureLoss)),
                                    report.InnerDiameter) +
                      HtmlFigureRow(QStringLiteral("Seçilecek standart boru ölçüsü"), size));
    html += CheckedPipePart(report.CheckedPipe);
    html += MethodPart(report.Fittings.has_value());
    return html;
}

ReportLayout LayOutReport(const ReportContents& contents, QPaintDevice& device, const QSizeF& body) {
    ReportLayout layout;
    layout.Document = TypesetReport(ReportHtml(contents), device);
    QTextDocument& document = *layout.Document;
    // How far the page drawn at `scale` runs over the body: at most 1 when it fits.
    const auto overflow = [&document, &body](double scale) {
        // Measuring changes the document: it stays laid out at the last scale tried. At scale 0.8
        // a body 1000 wide gives a text width of 1250, which the painter shrinks back to 1000. The
        // body's sides and the scale are divisors, so none may be zero.
        document.setTextWidth(body.width() / scale);
        const QSizeF size = document.size() * scale;
        // The document is exactly as wide as the text width: allow for rounding.
        return std::max(size.width() / body.width() - 1e-9, size.height() / body.height());
    };
    // A page that fits at full size is returned at once, already laid out at the right width; the
    // report is never enlarged.
    if (overflow(1.0) <= 1.0) return layout;
    // Shrinking by the overflow makes it fit (the lines grow longer, so fewer), but leaves room: halve the
    // gap between a scale that fits and one that does not a few times, and take the one that fits.
    double fits = 1.0;
    // Each round divides by how far the page runs over: 1.25 times the height takes the scale from
    // 1 to 0.8, which is then measured again.
    for (int step = 0; step < kMostFittingSteps; ++step) {
        const double over = overflow(fits);
        if (over <= 1.0) break;
        fits /= over;
    }
    // Full size is known to run over from the check above, so the wanted scale lies between the
    // two bounds. From 0.8 and 1 the first middle is 0.9: if it fits, it becomes the lower bound
    // and 0.95 is next; if not, it becomes the upper bound and 0.85 is next. Eight halvings bring
    // the gap of 0.2 below 0.001.
    double runsOver = 1.0;
    for (int step = 0; step < kNarrowingSteps; ++step) {
        const double middle = (fits + runsOver) / 2;
        (overflow(middle) <= 1.0 ? fits : runsOver) = middle;
    }
    // The last middle measured may have been one that ran over, and the document would still have
    // that text width; hence the extra measuring below, whose result is not needed.
    layout.Scale = fits;
    overflow(fits);  // lays the document out again at the scale taken
    return layout;
}

bool PaintReport(const ReportContents& contents, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // In the device's own pixels, the unit in which the document is typeset and measured.
    const QSizeF body(device.width(), device.height());
    const ReportLayout layout = LayOutReport(contents, device, body);
    painter.scale(layout.Scale, layout.Scale);
    // The painter is already scaled, so the clip is given in document coordinates: at scale 0.8 a
    // body 1000 wide becomes a clip 1250 wide.
    DrawOnPaper(*layout.Document, painter, QRectF(QPointF(0, 0), body / layout.Scale));
    // The result of end() is passed on, so false can also come from closing the painter and not
    // only from a failed begin.
    return painter.end();
}

}  // namespace tesmiran

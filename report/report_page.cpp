#include "report/report_page.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "runtime/number_writing.h"
#include "sizing/chosen_pipe_check.h"
#include "sizing/loss_relation.h"
#include "sizing/pipe_sizing.h"
#include "texts/number_texts.h"
#include "texts/one_line_text.h"
#include "report/report_contents.h"

namespace tesmiran {
namespace {

constexpr double kBodyPointSize = 10.0;
constexpr int kMostFittingSteps = 20;  // each step shrinks by at least the overflow, so a few are enough
constexpr int kNarrowingSteps = 8;     // to within 1/256 of the largest scale that fits
// How much larger, in per cent, the diameter for 7 bar gauge is than for 8 bar absolute: (8 / 7)^0.2 − 1,
// the example the page gives of the safe side.
constexpr double kGaugeAgainstAbsoluteShare = 2.7;

const QString kStyleSheet = QStringLiteral(
    "h1 { font-size: 14pt; margin-bottom: 4px; }"
    "h2 { font-size: 11pt; margin-top: 9px; margin-bottom: 3px; }"
    "p { margin-top: 3px; margin-bottom: 3px; }"
    "td { padding-left: 4px; padding-right: 4px; }"
    "td.figure { font-weight: bold; }"
    "p.formula { margin-left: 16px; margin-top: 5px; margin-bottom: 5px; font-size: 11pt; }");

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// A constant of the method as its shortest decimal, with the separator the figures of the page have:
// 1.85 -> "1,85" in Turkish. The page shows the values the core computes with, never figures of its own.
QString Decimal(double constant) {
    QString text = QString::number(constant, 'g', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLatin1Char(DisplayDecimalSeparator(QLocale())));
    return text;
}

// The single the sizing holds for the permitted loss, as the decimal it was written as (0.1, not
// 0.100000001).
QString Decimal(float constant) {
    return QString::fromStdString(WriteSingle(constant, DisplayDecimalSeparator(QLocale())));
}

QString Row(const QString& caption, const QString& value) {
    return QStringLiteral("<tr><td width=\"40%\">%1</td><td class=\"figure\">%2</td></tr>")
        .arg(Escaped(caption), Escaped(value));
}

QString Table(const QString& rows) {
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                          "style=\"border-collapse: collapse;\">%1</table>")
        .arg(rows);
}

// A warning set apart from the running text: in a framed box, tinted, under the word "Uyarı", so that it
// stands out on a printed page in colour and in grey alike.
QString Warning(const QString& text) {
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                          "style=\"border-collapse: collapse; margin-top: 4px; margin-bottom: 4px;\">"
                          "<tr><td bgcolor=\"#fde7c8\"><b>Uyarı:</b> %1</td></tr></table>")
        .arg(Escaped(text));
}

QString Heading(const QString& text) { return QStringLiteral("<h2>%1</h2>").arg(Escaped(text)); }

QString Paragraph(const QString& html) { return QStringLiteral("<p>%1</p>").arg(html); }

QString HeaderPart(const ReportContents& report) {
    QString rows;
    const auto add = [&rows](const QString& caption, const QString& typed) {
        // Whoever filled them in, the head's texts are one line of plain text each on the page.
        const QString value = OneLineOfPlainText(typed, kMostReportTextLength);
        if (!value.isEmpty()) {
            rows += QStringLiteral("<tr><td width=\"25%\">%1</td><td>%2</td></tr>")
                        .arg(Escaped(caption), Escaped(value));
        }
    };
    add(QStringLiteral("Proje :"), report.Project);
    add(QStringLiteral("Hat / Bölüm :"), report.LineSection);
    add(QStringLiteral("Hazırlayan :"), report.PreparedBy);
    add(QStringLiteral("Tarih :"), report.MadeAt);
    add(QStringLiteral("Program :"), report.Program);
    return QStringLiteral("<h1>%1</h1><table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">%2</table>")
        .arg(Escaped(ReportTitle()), rows);
}

QString FittingsPart(const ReportFittings& fittings) {
    const auto row = [](const QString& name, const QString& count, const QString& perDiameter,
                        const QString& length, bool bold) {
        const QString cell = bold ? QStringLiteral("<td align=\"right\"><b>%1</b></td>")
                                  : QStringLiteral("<td align=\"right\">%1</td>");
        const QString first = bold ? QStringLiteral("<td><b>%1</b></td>") : QStringLiteral("<td>%1</td>");
        return QStringLiteral("<tr>") + first.arg(Escaped(name)) + cell.arg(Escaped(count)) +
               cell.arg(Escaped(perDiameter)) + cell.arg(Escaped(length)) + QStringLiteral("</tr>");
    };
    QString rows = QStringLiteral(
        "<tr><td><i>Düz boru ve bağlantı parçaları</i></td><td align=\"right\"><i>Adet</i></td>"
        "<td align=\"right\"><i>L/D</i></td>"
        "<td align=\"right\"><i>Eşdeğer uzunluk</i></td></tr>");
    rows += row(QStringLiteral("Düz boru"), {}, {}, fittings.StraightLength, false);
    for (const ReportFitting& fitting : fittings.Fittings) {
        rows += row(fitting.Name, fitting.Count, fitting.LengthPerDiameter, fitting.AddedLength, false);
    }
    rows += row(QStringLiteral("Bağlantı parçaları toplam"), {}, {}, fittings.AddedLength, false);
    rows += row(QStringLiteral("Efektif boru uzunluğu"), {}, {}, fittings.EffectiveLength, true);
    QString html = Table(rows) + Paragraph(QStringLiteral("L/D değerleri %1 borunun iç çapıyla (%2) uzunluğa çevrildi.")
                                               .arg(Escaped(fittings.Pipe), Escaped(fittings.PipeInnerDiameter)));
    if (!fittings.Note.isEmpty()) html += Warning(fittings.Note);
    return html;
}

QString KindOfPipe(CheckedPipeKind kind) {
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
    QString html = Heading(QStringLiteral("Seçilen Boruda"));
    if (!pipe.Name.isEmpty()) {
        html += Table(QStringLiteral("<tr><td width=\"40%\">Boru</td><td><b>%1</b>, %2</td></tr>")
                          .arg(Escaped(pipe.Name), Escaped(KindOfPipe(pipe.Kind))) +
                      Row(QStringLiteral("İç çap"), pipe.InnerDiameter) +
                      Row(QStringLiteral("Basınç kaybı"), pipe.PressureLoss) +
                      Row(QStringLiteral("Çıkış basıncı (efektif)"), pipe.OutletPressure) +
                      Row(QStringLiteral("Hava hızı (hat basıncında)"), pipe.AirVelocity));
    }
    for (const QString& warning : pipe.Warnings) {
        html += Warning(warning);
    }
    if (!pipe.Note.isEmpty()) html += Paragraph(Escaped(pipe.Note));
    return html;
}

// The method in the README's words: the relation with its symbols, and every assumption behind a figure.
QString MethodPart(bool withFittings) {
    QString html = Heading(QStringLiteral("Yöntem"));
    html += QStringLiteral(
                "<p class=\"formula\">"
                "d = ( %1 × 10<sup>%2</sup> × (Q / %3)<sup>%4</sup> × L / (p × Δp) )<sup>%5</sup></p>")
                .arg(Decimal(kLossFactorMantissa), Decimal(kLossFactorPowerOfTen),
                     Decimal(static_cast<double>(kSecondsPerMinute)), Decimal(kFlowExponent), Decimal(kFifthRoot));
    html += Paragraph(
        QStringLiteral("Q: serbest hava debisi, m³/dk (Q / 60: m³/s); L: efektif boru uzunluğu, m; "
                       "p: giriş basıncı, efektif, girildiği gibi, bar; Δp: izin verilen basınç kaybı, "
                       "%1 bar; d: en küçük iç çap, mm.")
            .arg(Decimal(kPermittedPressureLoss)));
    html += Paragraph(
        QStringLiteral("Basınç, girilen ya da seçilen efektif (gösterge) basınçtır; atmosfer basıncı "
                       "eklenmez. Bağıntının ders kitabındaki biçimi yaklaşık bir bar daha büyük olan mutlak "
                       "basıncı kullanır; basınç büyüdükçe çap küçülür. Efektif basınçla sonuç güvenli "
                       "taraftadır (7 bar efektif için 8 bar mutlağa göre yaklaşık %%1 daha büyük). İzin "
                       "verilen basınç kaybı %2 bar'dır.")
            .arg(Decimal(kGaugeAgainstAbsoluteShare), Decimal(kPermittedPressureLoss)));
    html += Paragraph(
        QStringLiteral("Standart ölçüler ve iç çapları (dış çap eksi iki et kalınlığı): DIN 2440, orta ağır "
                       "dişli çelik borular. İç çapı hesaplanan çaptan küçük olmayan ilk ölçü seçilir."));
    html += Paragraph(
        QStringLiteral("Seçilen boruda, iç çapı d<sub>i</sub> (mm) ile: basınç kaybı Δp<sub>i</sub> = "
                       "%1 × 10<sup>%4</sup> × (Q / 60)<sup>%2</sup> × L / (d<sub>i</sub><sup>%5</sup> × p), "
                       "çıkış basıncı p − Δp<sub>i</sub> (efektif); hat basıncında hava hızı v = (Q / 60) × "
                       "p<sub>0</sub> / (p + p<sub>0</sub>) / (π d<sub>i</sub><sup>2</sup> / 4), "
                       "d<sub>i</sub> metre olarak, p<sub>0</sub> = %3 bar: serbest hava, p + p<sub>0</sub> "
                       "mutlak hat basıncına sıkışınca serbest hacminin p<sub>0</sub> / (p + p<sub>0</sub>) "
                       "kadarını kaplar.")
            .arg(Decimal(kLossFactorMantissa), Decimal(kFlowExponent), Decimal(kAtmosphericPressure),
                 Decimal(kLossFactorPowerOfTen), Decimal(kDiameterExponent)));
    html += Paragraph(
        QStringLiteral("Basınçlı hava hatları için yaygın öneri en çok yaklaşık %1 m/s'dir (gürültü, aşınma, "
                       "taşınan su). Hız bunun üzerindeyse, havanın %1 m/s ya da daha yavaş aktığı en küçük "
                       "standart ölçü önerilir.")
            .arg(Decimal(kRecommendedAirVelocity)));
    if (withFittings) {
        html += Paragraph(
            QStringLiteral("Bağlantı parçalarının eşdeğer uzunluğu, boru çapı cinsinden L/D değerleriyle "
                           "bulunur (Crane, Flow of Fluids, Technical Paper 410): L<sub>e</sub> = L + "
                           "Σ n<sub>i</sub> × (L/D)<sub>i</sub> × d<sub>i</sub> / 1000, d<sub>i</sub> "
                           "ölçünün iç çapı (mm). Ölçü değişmeyene dek yeniden hesaplanır; L<sub>e</sub> "
                           "bir ondalığa yukarı yuvarlanır, böylece yuvarlama boruyu hiç küçültmez."));
    }
    return html;
}

}  // namespace

QString ReportTitle() { return QStringLiteral("Basınçlı Hava Hattı Boru Çapı Hesabı"); }

QPageLayout ReportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 15, 20, 15),
                       QPageLayout::Millimeter);
}

QString ReportHtml(const ReportContents& report) {
    QString html = HeaderPart(report);
    html += Heading(QStringLiteral("Girdiler"));
    html += Table(Row(QStringLiteral("Serbest Hava Debisi"), report.FreeAirFlow) +
                  Row(QStringLiteral("Efektif Boru Uzunluğu"), report.PipeLength) +
                  Row(QStringLiteral("Giriş Basıncı"), report.InletPressure));
    if (report.Fittings) html += FittingsPart(*report.Fittings);
    html += Heading(QStringLiteral("Sonuçlar"));
    const QString size = report.StandardSize.isEmpty() ? QStringLiteral("—") : report.StandardSize;
    html += Table(Row(QStringLiteral("Boru iç çapı (en az, basınç kaybı ≤ %1 bar)").arg(Decimal(kPermittedPressureLoss)),
                      report.InnerDiameter) +
                  Row(QStringLiteral("Seçilecek standart boru ölçüsü"), size));
    html += CheckedPipePart(report.CheckedPipe);
    html += MethodPart(report.Fittings.has_value());
    return html;
}

ReportLayout LayOutReport(const ReportContents& contents, QPaintDevice& device, const QSizeF& body) {
    ReportLayout layout;
    layout.Document = std::make_unique<QTextDocument>();
    QTextDocument& document = *layout.Document;
    // Sizes are taken on the device itself, so that what is measured is what is drawn.
    document.documentLayout()->setPaintDevice(&device);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(kBodyPointSize);
    document.setDefaultFont(font);
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrapping);
    document.setDocumentMargin(0);  // the page layout holds the margins
    document.setDefaultStyleSheet(kStyleSheet);
    document.setHtml(ReportHtml(contents));
    // How far the page drawn at `scale` runs over the body: at most 1 when it fits.
    const auto overflow = [&document, &body](double scale) {
        document.setTextWidth(body.width() / scale);
        const QSizeF size = document.size() * scale;
        // The document is exactly as wide as the text width: allow for rounding.
        return std::max(size.width() / body.width() - 1e-9, size.height() / body.height());
    };
    if (overflow(1.0) <= 1.0) return layout;
    // Shrinking by the overflow makes it fit (the lines grow longer, so fewer), but leaves room: halve the
    // gap between a scale that fits and one that does not a few times, and take the one that fits.
    double fits = 1.0;
    for (int step = 0; step < kMostFittingSteps; ++step) {
        const double over = overflow(fits);
        if (over <= 1.0) break;
        fits /= over;
    }
    double runsOver = 1.0;
    for (int step = 0; step < kNarrowingSteps; ++step) {
        const double middle = (fits + runsOver) / 2;
        (overflow(middle) <= 1.0 ? fits : runsOver) = middle;
    }
    layout.Scale = fits;
    overflow(fits);  // lays the document out again at the scale taken
    return layout;
}

bool PaintReport(const ReportContents& contents, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QSizeF body(device.width(), device.height());
    const ReportLayout layout = LayOutReport(contents, device, body);
    painter.scale(layout.Scale, layout.Scale);
    QAbstractTextDocumentLayout::PaintContext context;
    // Paper is white whatever the desktop's colours: the text takes no colour from a dark palette.
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = QRectF(QPointF(0, 0), body / layout.Scale);
    layout.Document->documentLayout()->draw(&painter, context);
    return painter.end();
}

}  // namespace tesmiran

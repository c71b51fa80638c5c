/*
 * Writes the markup fragments that a report page is joined from, and the Turkish text that
 * explains the method. The small builders wrap their arguments in tags and escape those that are
 * plain text; the method's texts and tables are built on them. Figures in the formulas come from
 * the sizing constants through MethodDecimal, so a changed constant changes the page, while the
 * wording around it is fixed here. Nothing is kept between calls, but the decimal separator
 * follows the default locale at the time of the call.
 */
#include "report/report_html.h"

#include <QLocale>

#include "runtime/number_writing.h"
#include "sizing/chosen_pipe_check.h"
#include "sizing/fittings.h"
#include "sizing/loss_relation.h"
#include "sizing/pipe_sizing.h"
#include "texts/fitting_names.h"
#include "texts/number_texts.h"
#include "texts/one_line_text.h"

namespace tesmiran {
namespace {

// A table of names and their figures under a header row (which repeats on every page it runs onto).
QString NameAndFigureTable(const QString& name, const QString& figure,
                           const std::vector<std::pair<QString, QString>>& rows) {
    QString html = QStringLiteral("<thead><tr><td><i>%1</i></td><td align=\"right\"><i>%2</i></td></tr></thead>")
                       .arg(EscapedHtml(name), EscapedHtml(figure));
    for (const auto& [rowName, rowFigure] : rows) {
        // The name is escaped but the figure goes in as it is: both tables below pass number
        // texts, which hold no markup.
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>").arg(EscapedHtml(rowName), rowFigure);
    }
    return HtmlTable(html);
}

}  // namespace

QString ReportStyleSheet() {
    // The class names are shared with the markup below: HtmlFigureRow writes td.figure and
    // SizingRelationHtml writes p.formula. Renaming one side alone drops the style without any
    // error.
    return QStringLiteral(
        "h1 { font-size: 14pt; margin-bottom: 4px; }"
        "h2 { font-size: 11pt; margin-top: 9px; margin-bottom: 3px; }"
        "p { margin-top: 3px; margin-bottom: 3px; }"
        "td { padding-left: 4px; padding-right: 4px; }"
        "td.figure { font-weight: bold; }"
        "p.formula { margin-left: 16px; margin-top: 5px; margin-bottom: 5px; font-size: 11pt; }");
}

// Escape a text once only: a second pass turns "&amp;" into "&amp;amp;" and the page shows the
// entity.
QString EscapedHtml(const QString& text) { return text.toHtmlEscaped(); }

QString ReportHeaderHtml(const QString& title, const std::vector<std::pair<QString, QString>>& captionsAndValues) {
    QString rows;
    for (const auto& [caption, typed] : captionsAndValues) {
        // Whoever filled them in, the head's texts are one line of plain text each on the page.
        const QString value = OneLineOfPlainText(typed, kMostReportTextLength);
        if (value.isEmpty()) continue;
        rows += QStringLiteral("<tr><td width=\"25%\">%1</td><td>%2</td></tr>").arg(EscapedHtml(caption), EscapedHtml(value));
    }
    return QStringLiteral("<h1>%1</h1><table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">%2</table>")
        .arg(EscapedHtml(title), rows);
}

QString HtmlHeading(const QString& text) { return QStringLiteral("<h2>%1</h2>").arg(EscapedHtml(text)); }

// Unlike HtmlHeading and HtmlWarning this does not escape, so a caller with plain text has to pass
// it through EscapedHtml first.
QString HtmlParagraph(const QString& html) { return QStringLiteral("<p>%1</p>").arg(html); }

QString HtmlTable(const QString& rowsHtml) {
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                          "style=\"border-collapse: collapse;\">%1</table>")
        .arg(rowsHtml);
}

QString HtmlFigureRow(const QString& caption, const QString& value) {
    return QStringLiteral("<tr><td width=\"40%\">%1</td><td class=\"figure\">%2</td></tr>")
        .arg(EscapedHtml(caption), EscapedHtml(value));
}

QString HtmlWarning(const QString& text) {
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                          "style=\"border-collapse: collapse; margin-top: 4px; margin-bottom: 4px;\">"
                          "<tr><td bgcolor=\"#fde7c8\"><b>Uyarı:</b> %1</td></tr></table>")
        .arg(EscapedHtml(text));
}

// QString::number writes a point in every locale, and the shortest form that reads back as the
// same double; only then is the point exchanged for the page's separator.
QString MethodDecimal(double constant) {
    QString text = QString::number(constant, 'g', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLatin1Char(DisplayDecimalSeparator(QLocale())));
    return text;
}

QString MethodDecimal(float constant) {
    return QString::fromStdString(WriteSingle(constant, DisplayDecimalSeparator(QLocale())));
}

QString SizingRelationHtml() {
    // The cast selects the double overload of MethodDecimal; an integer would be ambiguous between
    // double and float. Worked through for Q = 10, L = 100, p = 7 and Δp = 0.1: (10 / 60)^1.85 is
    // about 0.0363, the bracket about 8.31 × 10⁸, and its fifth root 60.8 mm.
    return QStringLiteral(
               "<p class=\"formula\">"
               "d = ( %1 × 10<sup>%2</sup> × (Q / %3)<sup>%4</sup> × L / (p × Δp) )<sup>%5</sup></p>")
        .arg(MethodDecimal(kLossFactorMantissa), MethodDecimal(kLossFactorPowerOfTen),
             MethodDecimal(static_cast<double>(kSecondsPerMinute)), MethodDecimal(kFlowExponent),
             MethodDecimal(kFifthRoot));
}

// The place markers are numbered by the order of the arguments, not of reading: %4, the power of
// ten, stands before %2, the flow exponent. For Q = 10, L = 100, p = 7 and a bore of 68.8 mm the
// loss is about 0.054 bar, which leaves 6.95 bar at the outlet.
QString BoreRelationsHtml() {
    return HtmlParagraph(
        QStringLiteral("Seçilen boruda, iç çapı d<sub>i</sub> (mm) ile: basınç kaybı Δp<sub>i</sub> = "
                       "%1 × 10<sup>%4</sup> × (Q / 60)<sup>%2</sup> × L / (d<sub>i</sub><sup>%5</sup> × p), "
                       "çıkış basıncı p − Δp<sub>i</sub> (efektif); hat basıncında hava hızı v = (Q / 60) × "
                       "p<sub>0</sub> / (p + p<sub>0</sub>) / (π d<sub>i</sub><sup>2</sup> / 4), "
                       "d<sub>i</sub> metre olarak, p<sub>0</sub> = %3 bar: serbest hava, p + p<sub>0</sub> "
                       "mutlak hat basıncına sıkışınca serbest hacminin p<sub>0</sub> / (p + p<sub>0</sub>) "
                       "kadarını kaplar.")
            .arg(MethodDecimal(kLossFactorMantissa), MethodDecimal(kFlowExponent), MethodDecimal(kAtmosphericPressure),
                 MethodDecimal(kLossFactorPowerOfTen), MethodDecimal(kDiameterExponent)));
}

QString PipeTableSourceHtml() {
    return HtmlParagraph(
        QStringLiteral("Standart ölçüler ve iç çapları (dış çap eksi iki et kalınlığı): DIN 2440, orta ağır "
                       "dişli çelik borular. İç çapı hesaplanan çaptan küçük olmayan ilk ölçü seçilir."));
}

QString PipeTableHtml() {
    std::vector<std::pair<QString, QString>> rows;
    for (const StandardPipeSize& size : StandardPipeSizes) {
        rows.emplace_back(QString::fromStdString(PipeSizeText(size)), MethodDecimal(size.UpperBound));
    }
    return NameAndFigureTable(QStringLiteral("Ölçü"), QStringLiteral("İç çap (mm)"), rows);
}

// The division by 1000 turns the bore from mm into m. For 50 m with eight elbows (30), two tee
// branches (60) and two ball valves (3) the sum is 366 diameters; at 68.8 mm that adds 25.18 m,
// and 75.18 m is rounded up to 75.2 m.
QString LengthPerDiameterSourceHtml() {
    return HtmlParagraph(
        QStringLiteral("Bağlantı parçalarının eşdeğer uzunluğu, boru çapı cinsinden L/D değerleriyle "
                       "bulunur (Crane, Flow of Fluids, Technical Paper 410): L<sub>e</sub> = L + "
                       "Σ n<sub>i</sub> × (L/D)<sub>i</sub> × d<sub>i</sub> / 1000, d<sub>i</sub> "
                       "ölçünün iç çapı (mm). Ölçü değişmeyene dek yeniden hesaplanır; L<sub>e</sub> "
                       "bir ondalığa yukarı yuvarlanır, böylece yuvarlama boruyu hiç küçültmez."));
}

QString FittingsTableHtml() {
    std::vector<std::pair<QString, QString>> rows;
    for (const Fitting& fitting : kFittings) {
        rows.emplace_back(FittingName(fitting.Kind), QString::number(fitting.LengthInDiameters));
    }
    return NameAndFigureTable(QStringLiteral("Bağlantı parçası"), QStringLiteral("L/D"), rows);
}

}  // namespace tesmiran

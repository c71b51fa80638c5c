#pragma once

// The pieces the reports' pages are written of, in the rich text QTextDocument takes: the style sheet,
// headings, paragraphs, tables and warnings, and the method's relation with the core's constants. Every
// text handed in as a text is escaped, so that what the user typed is shown and never read as markup; a
// parameter named `html` is markup already.

#include <QString>
#include <utility>
#include <vector>

namespace tesmiran {

// The styles of every report page: headings, paragraphs, table cells, the figures in bold, the formula.
QString ReportStyleSheet();

// `text` as rich text that shows it as it is: "<Fabrika> & Ilıca" -> "&lt;Fabrika&gt; &amp; Ilıca".
QString EscapedHtml(const QString& text);

// The head of a report: the title, then a row for each caption whose value, as one line of plain text
// (OneLineOfPlainText), is not empty.
//   "Proje :" "Kompresör Odası", "Tarih :" "18.12.2026 22:19"
QString ReportHeaderHtml(const QString& title, const std::vector<std::pair<QString, QString>>& captionsAndValues);
// <h2>: a part of the page.
QString HtmlHeading(const QString& text);
// <p>, around markup.
QString HtmlParagraph(const QString& html);
// A framed table across the page around rows of markup.
QString HtmlTable(const QString& rowsHtml);
// A row of two cells: the caption, and the value in bold.
QString HtmlFigureRow(const QString& caption, const QString& value);
// A warning set apart from the running text: in a framed box, tinted, under the word "Uyarı", so that it
// stands out on a printed page in colour and in grey alike.
QString HtmlWarning(const QString& text);

// A constant of the method as its shortest decimal, with the separator the figures of the page have:
// 1.85 -> "1,85" in Turkish. The page shows the values the core computes with, never figures of its own.
QString MethodDecimal(double constant);
// The single the sizing holds (the permitted loss), as the decimal it was written as (0.1, not
// 0.100000001).
QString MethodDecimal(float constant);

// The sizing relation as a displayed formula, with the core's constants:
//   d = ( 1,6 × 10⁸ × (Q / 60)^1,85 × L / (p × Δp) )^0,2
QString SizingRelationHtml();

// The loss, the outlet pressure and the velocity in a pipe of a given bore, with the core's constants:
// "Seçilen boruda, iç çapı dᵢ (mm) ile: basınç kaybı Δpᵢ = 1,6 × 10⁸ × (Q / 60)^1,85 × L / (dᵢ⁵ × p), …".
QString BoreRelationsHtml();

// Where the standard sizes and their inner diameters come from, and which is chosen for a diameter.
QString PipeTableSourceHtml();
// The table of the standard sizes, each with the inner diameter it serves up to (mm), from the core's
// table: "1/8\" (DN 6)" 6,2 … "6\" (DN 150)" 155,4.
QString PipeTableHtml();

// How the fittings make the effective length, and the source of their equivalent lengths.
QString LengthPerDiameterSourceHtml();
// The table of the fittings with the L/D of each, from the core's table: "90° Dirsek" 30 …
QString FittingsTableHtml();

}  // namespace tesmiran

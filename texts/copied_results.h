#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tesmiran {

// A line of what "Tümünü Kopyala" copies: an input or a result by its caption, its value and its unit, as
// the window shows them. A figure without a value goes without its unit.
struct CopiedFigure {
    QString Caption;
    QString Value;
    QString Unit;
};

// A caption as a name: without its access key's '&' and the colon or the sign that leads to the field or
// the result beside it.
//   "&Serbest Hava Debisi :" -> "Serbest Hava Debisi"    "İç Çap :" -> "İç Çap"
//   "Seçilecek Standard Boru Ölçüsü >=" -> "Seçilecek Standard Boru Ölçüsü"
QString CaptionName(QString caption);

// The figures, one line each with caption, value and unit separated by tabs, so that a spreadsheet takes
// them as three columns and an e-mail shows readable lines; then each note on a line of its own. A tab or
// line break within a text is copied as a blank, so that a line stays one line of three columns.
//   {{"Serbest Hava Debisi", "10", "m3/dk"}}, {"Girdiler değişti: …"}
//     -> "Serbest Hava Debisi\t10\tm3/dk\nGirdiler değişti: …\n"
QString CopiedText(const QList<CopiedFigure>& figures, const QStringList& notes);

}  // namespace tesmiran

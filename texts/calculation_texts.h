#pragma once

// The texts the window puts before the user about a calculation as a whole: that its results are out of
// date, that a report needs a press first, the results as a screen reader says them, and the window's
// credit line.

#include <QString>

namespace tesmiran {

// "Girdiler değişti: sonuçları güncellemek için Hesapla'ya basın."
QString InputsChangedNote();

// "Girdiler değişti: raporu hazırlamak için önce Hesapla'ya basın."
QString PressBeforeReportNote();

// A length the fittings dialog worked out for one size, beside a press that chose another, on two lines:
//   "Efektif uzunluk 2 1/2\" (DN 65) için hesaplandı;\n3\" (DN 80) için Bağlantı Parçaları… ile yeniden
//   hesaplayın."
QString FittingsForAnotherSizeNote(const QString& workedOutFor, const QString& chosen);

// The results of a press as a screen reader says them, with what "Seçilen Boruda" says of its pipe
// (`spokenPipe`, may be empty):
//   "Sonuç: d = 60,8 mm, standart boru ölçüsü 2 1/2\" (DN 65). Seçilen boru …"
// An empty size (none large enough) is said as "tablodaki en büyük boru yetmez".
QString SpokenResults(const QString& diameter, const QString& size, const QString& spokenPipe);

// What the program computes, in one line: the credit line's tooltip.
QString ProgramPurpose();

}  // namespace tesmiran

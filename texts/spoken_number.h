#pragma once

#include <QString>

namespace tesmiran {

// A number as it is said in Turkish, from its plain decimal text (digits, at most one point, a leading
// minus), the decimal separator said as the user sees it written: "virgül" for a comma, "nokta" for a
// point. Whole numbers up to the milliards are said in words, longer ones digit by digit.
//   SpokenInTurkish("1000", ',') -> "bin"       SpokenInTurkish("-12.5", ',') -> "eksi on iki virgül beş"
//   SpokenInTurkish("2500", ',') -> "iki bin beş yüz"
//   SpokenInTurkish("1.05", '.') -> "bir nokta sıfır beş"
QString SpokenInTurkish(const QString& plainNumber, QChar decimalSeparator);

// The question particle that follows `words`, by the vowel harmony of their last vowel:
//   "bin" -> "mi"    "kırk" -> "mı"    "dokuz" -> "mu"    "yüz" -> "mü"
QString QuestionParticle(const QString& words);

}  // namespace tesmiran

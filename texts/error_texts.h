#pragma once

// The words of every error the core raises, in one place: plain Turkish that says what is wrong and what
// to type instead. The core's errors carry their kind, the input they are about and, for a number typed,
// why it is none; the words are made here from those.

#include <QChar>
#include <QString>

#include "sizing/input_error.h"

namespace tesmiran {

// The description of an error, as plain text; a number in it is written with `decimalSeparator`. An error
// about an input is worded for that input where the run time's own words would not tell the user what to
// change: a negative base is a negative flow or a negative length.
//   NegativeBase                         -> "Negatif bir sayının kesirli kuvveti alınamaz: 0 ya da daha büyük bir sayı yazın."
//   NegativeBase about Input::FreeAirFlow -> "Debi negatif olamaz: pozitif bir sayı yazın."
//   OutOfRange                           -> "Hesaplama sayı aralığının dışına çıktı: daha küçük değerler yazın."
//   TypedNumber (TooLarge), ','          -> "Bu sayı çok büyük: mutlak değeri yaklaşık 3,4 × 10³⁸'den küçük bir sayı yazın."
//   TypedNumber (TwoReadings "2.500"), ',' -> "Bu sayı iki türlü okunabilir (2500 ya da 2,5): binlik ayırıcı kullanmadan yazın."
//   OutsideRange (a typed inner diameter), ',' -> "İç çap 1 mm ile 10000 mm arasında olmalı: milimetre olarak
//     yazın, örneğin 62,5."
//   NotAboveZero (an inlet pressure, a limit), ',' -> "Bu değer 0'dan büyük olmalı: pozitif bir sayı yazın, örneğin 7,5."
QString ErrorDescription(const RuntimeError& error, QChar decimalSeparator);

// That a value named `valueName` cannot be negative, and what to type instead:
//   "Tüketim" -> "Tüketim negatif olamaz: pozitif bir sayı yazın."
QString NegativeValueDescription(const QString& valueName);

// What is wrong with a number typed, where that is what the error is: the error itself, or the number
// an error about an input passes on. nullptr for any other error.
const TypedNumberError* TypedNumberOf(const RuntimeError& error);

// The input an error is about, where it names one.
std::optional<Input> SubjectOf(const RuntimeError& error);

// An input by the caption of its field, without the access key and the colon: "Serbest Hava Debisi",
// "Efektif Boru Uzunluğu", "Giriş Basıncı", "İç Çap".
QString InputName(Input input);

// What the user reads when a fault of the program, not of the input, ends what was asked for; the
// calculation, the report and the effective length each say what did not happen.
QString UnexpectedCalculationError();  // "Beklenmeyen bir hata oluştu; hesaplama yapılamadı. …"
QString UnexpectedReportError();       // "Beklenmeyen bir hata oluştu; rapor yazılamadı. …"
QString UnexpectedLengthError();       // "Beklenmeyen bir hata oluştu; uzunluk hesaplanamadı."

}  // namespace tesmiran

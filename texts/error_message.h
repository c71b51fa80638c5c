#pragma once

#include <QString>

namespace tesmiran {

class RuntimeError;

// The Turkish text of the message for an error that ended a handler, in three paragraphs, the same for
// every error: the input and what was typed (when the error is about an input: `inputName` names it,
// "Serbest Hava Debisi", and `typed` is what it held; both empty otherwise), what is wrong and what to type
// instead (ErrorDescription), and the error number. Numbers in the description are written with the
// default locale's decimal separator.
//   Serbest Hava Debisi: “12abc”
//
//   Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5.
//
//   Hata numarası: 3
// A number that reads two ways is asked about with both readings in words:
//   Efektif Boru Uzunluğu: “1.000”
//
//   Bin mi, bir mi? Binlik ayırıcı kullanmadan yazın: 1000 ya da 1.
//
//   Hata numarası: 3
QString ComposeErrorMessage(const RuntimeError& error, const QString& inputName, const QString& typed);

// The same message from its parts, for a refusal that is no error of the core (a value a project cannot
// hold): the field and what was typed, `description`, the number.
//   "Tüketim", "-1", NegativeValueDescription("Tüketim"), 1
//     -> "Tüketim: “-1”\n\nTüketim negatif olamaz: pozitif bir sayı yazın.\n\nHata numarası: 1"
QString ComposeFieldMessage(const QString& inputName, const QString& typed, const QString& description, int number);

// The first part of such a message: the input and what was typed, shown as typed, never interpreted,
// shortened when long (at a whole character), a tab or line break in it as a blank and other characters
// that cannot be shown replaced. Just the input's name when nothing was typed.
//   "İç Çap: “abc”"    "Giriş Basıncı"
QString FieldAndTyped(const QString& inputName, const QString& typed);

}  // namespace tesmiran

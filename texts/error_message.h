#pragma once

#include <QString>

namespace tesmiran {

class RuntimeError;

// The Turkish text of the message for an error that ended a handler. When the error is about an input,
// `inputName` names it ("Serbest Hava Debisi") and `typed` is what the input held; both are empty
// otherwise. The typed text is shown, never interpreted, shortened when long (at a whole character), a
// tab or line break in it as a blank and other characters that cannot be shown replaced. Numbers in the
// description are written with the default locale's decimal separator.
//   Serbest Hava Debisi: “12abc”
//
//   Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5.
//
//   Hata numarası: 3
// A number that reads two ways is asked about in one sentence, with both readings:
//   Efektif Boru Uzunluğu: “1.000” bin mi, bir mi? Binlik ayırıcı kullanmadan yazın: 1000 ya da 1.
//
//   Hata numarası: 3
QString ComposeErrorMessage(const RuntimeError& error, const QString& inputName, const QString& typed);

}  // namespace tesmiran

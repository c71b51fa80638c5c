#include "window/typed_text.h"

#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace tesmiran {
namespace {

class BreaksAsBlanks : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        ReplaceBreaksWithBlanks(input);
        return Acceptable;  // nothing is refused: what is typed is read only when "Hesapla" is pressed
    }
};

}  // namespace

void ReplaceBreaksWithBlanks(QString& text) {
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f') c = u' ';
    }
}

void ShowPastedBreaksAsBlanks(QLineEdit& edit) { edit.setValidator(new BreaksAsBlanks(&edit)); }

}  // namespace tesmiran

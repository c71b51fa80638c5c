#include "window/breaks_as_blanks.h"

#include <QLineEdit>
#include <QString>
#include <QValidator>

#include "texts/typed_text.h"

namespace tesmiran {
namespace {

class BreaksAsBlanks : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        ReplaceBreaksWithBlanks(input);
        return Acceptable;  // nothing is refused: what is typed is read only when it is used
    }
};

}  // namespace

void ShowPastedBreaksAsBlanks(QLineEdit& edit) { edit.setValidator(new BreaksAsBlanks(&edit)); }

}  // namespace tesmiran

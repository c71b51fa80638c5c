/*
 * Attaches a validator that rewrites the text in place and then accepts it, instead of turning
 * input down; the field is its parent and deletes it.
 */
#include "window/one_line_field.h"

#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <algorithm>

#include "texts/one_line_text.h"

namespace tesmiran {
namespace {

class OneLine : public QValidator {
public:
    OneLine(qsizetype most, QObject* parent) : QValidator(parent), most_(most) {}

    State validate(QString& input, int& position) const override {
        const QString line = TypedLineOfPlainText(input, most_);
        // A shortened text can leave the cursor past its end: at 12 in a text cut to 10, it moves
        // to 10.
        if (line != input) {
            input = line;
            position = std::min(position, static_cast<int>(input.size()));
        }
        return Acceptable;
    }

private:
    qsizetype most_;
};

}  // namespace

void TakeAsOneLine(QLineEdit& edit, qsizetype most) { edit.setValidator(new OneLine(most, &edit)); }

}  // namespace tesmiran

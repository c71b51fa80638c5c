#include "texts/error_message.h"

#include <QLocale>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "runtime/runtime_error.h"
#include "texts/error_texts.h"
#include "texts/number_texts.h"
#include "texts/typed_text.h"

namespace tesmiran {
namespace {

// Enough to recognise what was typed; a pasted page of text is not repeated in a message box.
constexpr qsizetype kTypedShownAtMost = 40;

QString ShowableTyped(const QString& typed) {
    QString shown = typed.trimmed();
    if (shown.size() > kTypedShownAtMost) {
        // Cut where a character ends, never inside one: not between the two halves of an emoji, nor between
        // a letter and its accent.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, shown);
        characters.setPosition(kTypedShownAtMost);
        if (!characters.isAtBoundary()) characters.toPreviousBoundary();
        shown = shown.left(std::max<qsizetype>(0, characters.position())) + QStringLiteral("…");
    }
    // A pasted tab or line break shows as the blank it stands for; other control and format characters
    // would break, hide or turn round the line they stand in, and a lone half of a pair shows nothing.
    ReplaceBreaksWithBlanks(shown);
    QString showable;
    showable.reserve(shown.size());
    for (const uint c : shown.toUcs4()) {
        const bool printable = QChar::isPrint(c) && !QChar::isSurrogate(c);
        showable += QChar::fromUcs4(printable ? c : char32_t{QChar::ReplacementCharacter});
    }
    return showable;
}

}  // namespace

QString FieldAndTyped(const QString& inputName, const QString& typed) {
    const QString shown = ShowableTyped(typed);
    return shown.isEmpty() ? inputName : QStringLiteral("%1: “%2”").arg(inputName, shown);
}

QString ComposeErrorMessage(const RuntimeError& error, const QString& inputName, const QString& typed) {
    const char separator = DisplayDecimalSeparator(QLocale());
    return ComposeFieldMessage(inputName, typed, ErrorDescription(error, QLatin1Char(separator)),
                               static_cast<int>(error.Number()));
}

QString ComposeFieldMessage(const QString& inputName, const QString& typed, const QString& description, int number) {
    // Every message has the same parts in the same order: the field and what was typed, what is wrong and
    // what to type instead, and the number.
    QStringList paragraphs;
    if (!inputName.isEmpty()) paragraphs << FieldAndTyped(inputName, typed);
    paragraphs << description;
    paragraphs << QStringLiteral("Hata numarası: %1").arg(number);
    return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace tesmiran

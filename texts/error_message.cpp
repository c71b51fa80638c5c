#include "texts/error_message.h"

#include <QLocale>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"
#include "texts/error_texts.h"
#include "texts/number_texts.h"
#include "texts/spoken_number.h"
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

// "“1.000” bin mi, bir mi? Binlik ayırıcı kullanmadan yazın: 1000 ya da 1."
QString TwoReadingsQuestion(const QString& shownTyped, const TwoReadings& readings, QChar separator) {
    const QString grouped = QString::fromStdString(readings.AsGrouped);
    const QString decimal = QString::fromStdString(readings.AsDecimal).replace(u'.', separator);
    const QString spokenGrouped = SpokenInTurkish(grouped, separator);
    const QString spokenDecimal = SpokenInTurkish(QString::fromStdString(readings.AsDecimal), separator);
    return QStringLiteral("“%1” %2 %3, %4 %5? Binlik ayırıcı kullanmadan yazın: %6 ya da %7.")
        .arg(shownTyped, spokenGrouped, QuestionParticle(spokenGrouped), spokenDecimal,
             QuestionParticle(spokenDecimal), grouped, decimal);
}

}  // namespace

QString ComposeErrorMessage(const RuntimeError& error, const QString& inputName, const QString& typed) {
    const char separator = DisplayDecimalSeparator(QLocale());
    const TypedNumberError* typedNumber = TypedNumberOf(error);
    const QString shown = ShowableTyped(typed);
    QStringList paragraphs;
    if (typedNumber != nullptr && typedNumber->Problem() == NumberProblem::TwoReadings) {
        // The question names the field, shows what was typed and both readings in one sentence.
        const QString question =
            TwoReadingsQuestion(shown, typedNumber->Readings(), QLatin1Char(separator));
        paragraphs << (inputName.isEmpty() ? question : QStringLiteral("%1: %2").arg(inputName, question));
    } else {
        if (!inputName.isEmpty()) {
            paragraphs << (shown.isEmpty() ? inputName : QStringLiteral("%1: “%2”").arg(inputName, shown));
        }
        paragraphs << ErrorDescription(error, QLatin1Char(separator));
    }
    paragraphs << QStringLiteral("Hata numarası: %1").arg(static_cast<int>(error.Number()));
    return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace tesmiran

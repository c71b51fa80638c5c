#include "window/error_message.h"

#include <QStringList>

#include "runtime/runtime_error.h"
#include "window/typed_text.h"

namespace tesmiran {
namespace {

// Enough to recognise what was typed; a pasted page of text is not repeated in a message box.
constexpr qsizetype kTypedShownAtMost = 40;

QString ShowableTyped(const QString& typed) {
    QString shown = typed.trimmed();
    if (shown.size() > kTypedShownAtMost) {
        shown = shown.left(kTypedShownAtMost) + QStringLiteral("…");
    }
    // A pasted tab or line break shows as the blank it stands for; other control characters would break
    // or hide the line they stand in.
    ReplaceBreaksWithBlanks(shown);
    for (QChar& c : shown) {
        if (!c.isPrint() && !c.isSurrogate()) c = QChar::ReplacementCharacter;
    }
    return shown;
}

}  // namespace

QString ComposeErrorMessage(const RuntimeError& error, const QString& inputName, const QString& typed) {
    QStringList paragraphs;
    if (!inputName.isEmpty()) {
        const QString shown = ShowableTyped(typed);
        paragraphs << (shown.isEmpty() ? inputName
                                       : QStringLiteral("%1: “%2”").arg(inputName, shown));
    }
    paragraphs << QString::fromUtf8(error.what());
    paragraphs << QStringLiteral("Hata numarası: %1").arg(static_cast<int>(error.Number()));
    return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace tesmiran

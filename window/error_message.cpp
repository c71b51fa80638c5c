#include "window/error_message.h"

#include <QStringList>

#include "runtime/runtime_error.h"

namespace tesmiran {
namespace {

// Enough to recognise what was typed; a pasted page of text is not repeated in a message box.
constexpr qsizetype kTypedShownAtMost = 40;

QString ShowableTyped(const QString& typed) {
    QString shown = typed.trimmed();
    if (shown.size() > kTypedShownAtMost) {
        shown = shown.left(kTypedShownAtMost) + QStringLiteral("…");
    }
    for (QChar& c : shown) {
        // Control characters (line breaks among them) would break or hide the line they stand in.
        if (!c.isPrint() && !c.isSurrogate()) c = QChar::ReplacementCharacter;
    }
    return shown;
}

}  // namespace

QString ComposeErrorMessage(const RuntimeError& error, const QString& inputCaption, const QString& typed) {
    QStringList paragraphs;
    if (!inputCaption.isEmpty()) {
        const QString shown = ShowableTyped(typed);
        paragraphs << (shown.isEmpty() ? inputCaption
                                       : QStringLiteral("%1: “%2”").arg(inputCaption, shown));
    }
    paragraphs << QString::fromStdString(error.description());
    paragraphs << QStringLiteral("Hata numarası: %1").arg(static_cast<int>(error.number()));
    return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace tesmiran

#include "texts/copied_results.h"

#include "texts/typed_text.h"

namespace tesmiran {
namespace {

QString OnOneLine(QString text) {
    ReplaceBreaksWithBlanks(text);
    return text;
}

}  // namespace

QString CaptionName(QString caption) {
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    // What leads to the field or the result beside the caption: a colon, or a sign that compares.
    for (const QLatin1StringView lead : {QLatin1StringView(":"), QLatin1StringView(">="), QLatin1StringView("<=")}) {
        if (caption.endsWith(lead)) caption.chop(lead.size());
    }
    return caption.trimmed();
}

QString CopiedText(const QList<CopiedFigure>& figures, const QStringList& notes) {
    QString text;
    for (const CopiedFigure& figure : figures) {
        const QString unit = figure.Value.isEmpty() ? QString() : figure.Unit;
        text += OnOneLine(figure.Caption) + QLatin1Char('\t') + OnOneLine(figure.Value) + QLatin1Char('\t') +
                OnOneLine(unit) + QLatin1Char('\n');
    }
    for (const QString& note : notes) text += OnOneLine(note) + QLatin1Char('\n');
    return text;
}

}  // namespace tesmiran

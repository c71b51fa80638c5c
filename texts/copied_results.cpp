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
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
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

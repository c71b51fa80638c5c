#pragma once

#include <QLabel>
#include <QString>

namespace tesmiran {

// A caption of a dialog, as plain text: "<=" or "&lt;" typed into a name is never read as markup.
inline QLabel* PlainCaption(const QString& text, QWidget& parent) {
    auto* label = new QLabel(text, &parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace tesmiran

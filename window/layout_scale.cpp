#include "window/layout_scale.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tesmiran {
namespace {

// The controls of the form: its own children and those of its group boxes, not the inner widgets that a
// combo box or a group box makes for itself.
QList<QWidget*> Controls(const QWidget& form) {
    QList<QWidget*> controls;
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls << child;
        if (qobject_cast<QGroupBox*>(child) != nullptr) {
            controls << child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        }
    }
    return controls;
}

// The size a control needs to show its caption whole (an invalid dimension where it needs nothing).
QSize NeededSize(const QWidget& control, const QStringList& textsToFit) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        QSize needed = label->text().isEmpty() ? QSize(0, label->fontMetrics().height()) : label->sizeHint();
        const int frame = 2 * label->frameWidth();
        for (const QString& text : textsToFit) {
            const QSize lines = label->fontMetrics().size(0, text);  // each line of a text of several
            needed = needed.expandedTo(QSize(lines.width() + frame + 2, lines.height() + frame));
        }
        return needed;
    }
    if (qobject_cast<const QGroupBox*>(&control) != nullptr || qobject_cast<const QAbstractButton*>(&control)) {
        return control.minimumSizeHint();
    }
    if (qobject_cast<const QLineEdit*>(&control) != nullptr || qobject_cast<const QComboBox*>(&control)) {
        return QSize(-1, control.minimumSizeHint().height());
    }
    return QSize(-1, -1);
}

int Scaled(int pixels, double factor) { return static_cast<int>(std::lround(pixels * factor)); }

}  // namespace

double RequiredLayoutScale(const QWidget& form, const QHash<const QWidget*, QStringList>& textsToFit) {
    double factor = 1.0;
    for (const QWidget* control : Controls(form)) {
        const QSize needed = NeededSize(*control, textsToFit.value(control));
        const QSize has = control->size();
        // One pixel more than the ratio, since scaled edges are rounded to whole pixels.
        if (needed.width() > 0 && has.width() > 0) {
            factor = std::max(factor, (needed.width() + 1.0) / has.width());
        }
        if (needed.height() > 0 && has.height() > 0) {
            factor = std::max(factor, (needed.height() + 1.0) / has.height());
        }
    }
    return factor;
}

void ScaleLayout(QWidget& form, double factor) {
    for (QWidget* control : Controls(form)) {
        const QRect r = control->geometry();
        const int left = Scaled(r.left(), factor);
        const int top = Scaled(r.top(), factor);
        control->setGeometry(left, top, Scaled(r.left() + r.width(), factor) - left,
                             Scaled(r.top() + r.height(), factor) - top);
    }
    form.setFixedSize(Scaled(form.width(), factor), Scaled(form.height(), factor));
}

}  // namespace tesmiran

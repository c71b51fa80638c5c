#include "window/one_baseline.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>

namespace tesmiran {
namespace {

// From the top of the label to the baseline of its text when it is aligned to the top, without a margin
// of AlignOnOneBaseline's.
int DepthOfBaseline(const QLabel& label) {
    return label.frameWidth() + label.margin() + TextIndent(label) + label.fontMetrics().ascent();
}

// Shows the text of `label` at its top, its baseline `depth` pixels below the label's top.
void LowerTextTo(QLabel& label, int depth) {
    label.setAlignment((label.alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
    // A frame is part of the contents margins; the margin above it lowers it with the text.
    const int frame = label.frameWidth();
    label.setContentsMargins(frame, frame + depth - DepthOfBaseline(label), frame, frame);
}

// Where the text field of `input` stands in it: the input itself, or the edit field of a combo box, which
// the combo box places there only once it is shown.
QRect FieldArea(const QWidget& input, const QLineEdit& field) {
    if (const auto* combo = qobject_cast<const QComboBox*>(&input)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = QRect(QPoint(0, 0), combo->size());
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    }
    return QRect(field.mapTo(&input, QPoint(0, 0)), field.size());
}

// From the top of `area`, where `field` stands, to the baseline of the text it shows: QLineEdit centres
// a line of its font in what its frame and text margins leave, an odd pixel going above the line.
int DepthOfBaseline(const QLineEdit& field, const QRect& area) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = QRect(QPoint(0, 0), area.size());
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = field.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                               .marginsRemoved(field.textMargins());
    const QFontMetrics metrics = field.fontMetrics();
    return area.top() + contents.top() + (contents.height() - metrics.height() + 1) / 2 + metrics.ascent();
}

}  // namespace

int TextIndent(const QLabel& label) {
    if (label.indent() < 0 && label.frameWidth() > 0) {
        return label.fontMetrics().horizontalAdvance(u'x') / 2 - label.margin();
    }
    return std::max(label.indent(), 0);
}

void AlignOnOneBaseline(const QList<QLabel*>& labels) {
    int deepest = 0;
    for (const QLabel* label : labels) deepest = std::max(deepest, DepthOfBaseline(*label));
    for (QLabel* label : labels) LowerTextTo(*label, deepest);
}

void AlignOnBaselineOfField(const QWidget& input, const QLineEdit& field, const QList<QLabel*>& labels) {
    const int depth = DepthOfBaseline(field, FieldArea(input, field));
    for (QLabel* label : labels) {
        LowerTextTo(*label, depth);
        label->setMinimumHeight(input.height());
    }
}

}  // namespace tesmiran

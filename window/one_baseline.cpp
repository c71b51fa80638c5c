#include "window/one_baseline.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace tesmiran {
namespace {

// From the top of the label to the baseline of its text when it is aligned to the top, without a margin
// of AlignOnOneBaseline's.
int DepthOfBaseline(const QLabel& label) {
    return label.frameWidth() + label.margin() + TextIndent(label) + label.fontMetrics().ascent();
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
    for (QLabel* label : labels) {
        label->setAlignment((label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
        deepest = std::max(deepest, DepthOfBaseline(*label));
    }
    for (QLabel* label : labels) {
        // A frame is part of the contents margins; the margin above it lowers it with the text.
        const int frame = label->frameWidth();
        label->setContentsMargins(frame, frame + deepest - DepthOfBaseline(*label), frame, frame);
    }
}

}  // namespace tesmiran

#pragma once

#include <QList>

class QLabel;
class QLineEdit;
class QWidget;

namespace tesmiran {

// How far QLabel keeps the text of `label` off its frame on the sides the text is aligned to: a framed
// label that sets no indent of its own keeps half an "x" (less its margin), as QLabel lays it out.
int TextIndent(const QLabel& label);

// Lets labels that stand side by side in one row, in different fonts or with and without a frame, read on
// one baseline. Each shows its text at its top, lowered by a top margin as far as its frame, indent and
// ascent fall short of the deepest of them. The row's layout gives them one top.
void AlignOnOneBaseline(const QList<QLabel*>& labels);

// Lets the caption and the unit of an input read on the baseline of what is typed in `field`, the input
// itself or the text field inside it (a combo box's). The labels become as tall as `input`, whose size the
// layout has set, so that the row, which centres them all, gives them its top; each shows its text at its
// top, lowered by a top margin to the field's baseline. Centring the text in the labels instead would leave
// it a pixel above the field's wherever the two heights differ by an odd number: a label keeps the odd
// pixel below its text, QLineEdit keeps it above.
void AlignOnBaselineOfField(const QWidget& input, const QLineEdit& field, const QList<QLabel*>& labels);

}  // namespace tesmiran

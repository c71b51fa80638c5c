#pragma once

#include <QList>

class QLabel;

namespace tesmiran {

// How far QLabel keeps the text of `label` off its frame on the sides the text is aligned to: a framed
// label that sets no indent of its own keeps half an "x" (less its margin), as QLabel lays it out.
int TextIndent(const QLabel& label);

// Lets labels that stand side by side in one row, in different fonts or with and without a frame, read on
// one baseline. Each shows its text at its top, lowered by a top margin as far as its frame, indent and
// ascent fall short of the deepest of them. The row's layout gives them one top.
void AlignOnOneBaseline(const QList<QLabel*>& labels);

}  // namespace tesmiran

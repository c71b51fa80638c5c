#pragma once

#include <QHash>
#include <QStringList>

class QWidget;

namespace tesmiran {

// The window is designed in pixels at 96 DPI for a narrow 8-point font. Where the platform's font is
// wider, the whole layout grows by one factor, as dialog units do, instead of clipping or shrinking text.

// The smallest factor, 1 or more, at which every caption of `form`'s controls (and of the controls in its
// group boxes) fits its rectangle with the widget's own font, every input is tall enough for its text,
// and each text a label has yet to show (the results, given per label in `textsToFit`) fits too.
double RequiredLayoutScale(const QWidget& form, const QHash<const QWidget*, QStringList>& textsToFit = {});

// Scales the geometry of every control and the fixed size of `form` by `factor`. Edges are scaled, not
// sizes, so that controls that do not overlap at 1 do not overlap at any factor.
void ScaleLayout(QWidget& form, double factor);

}  // namespace tesmiran

#pragma once

// The table of a line's fittings, as "Eşdeğer Uzunluk" shows it and the project window edits a segment's:
// a row of headings ("Adet", "L/D"), then one row for each fitting of kFittings, in its order: its name
// with its access key, the spin box of its count and its L/D.

#include <QString>
#include <array>
#include <optional>

#include "sizing/fittings.h"

class QGridLayout;
class QSpinBox;
class QWidget;

namespace tesmiran {

using FittingCountBoxes = std::array<QSpinBox*, kFittings.size()>;

// Adds the table to the columns 0 (names), 1 (counts) and 2 (L/D) of `grid`, from `firstRow` on, its
// controls children of `parent`; the spin boxes are named "FittingCount0" to "FittingCount6" and take up to
// a digit more than a count may be (kMostOfAFitting), so that "1000" stays as typed and is said to be too
// many rather than cut without a word. The access keys of the names: "&90° Dirsek", "&45° Dirsek",
// "90° &Geniş Kavisli Dirsek", "&T Parça, Düz Geçiş", "T Parça, &Branşman", "&Küresel Vana", "&Sürgülü
// Vana": whatever else the dialog holds keeps off 9, 4, G, T, B, K and S.
FittingCountBoxes AddFittingsTable(QGridLayout& grid, int firstRow, QWidget& parent);

FittingCounts CountsOf(const FittingCountBoxes& boxes);
void ShowCounts(const FittingCountBoxes& boxes, const FittingCounts& counts);

// The first fitting counted more often than a line is taken with (kMostOfAFitting); nullopt when none is.
std::optional<FittingKind> CountedTooOften(const FittingCounts& counts);

}  // namespace tesmiran

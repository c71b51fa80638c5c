#pragma once

// The pipe "Seçilen Boruda" checks: the standard size the press chose, any other standard size the user
// picks, or an inner diameter typed for a pipe of another material or series (a line that is already
// there). Always for the record of the last press, whose results are those of its inputs.

#include <QString>
#include <QStringList>

#include "sizing/chosen_pipe_check.h"
#include "sizing/pipe_sizing.h"
#include "texts/chosen_pipe_texts.h"

namespace tesmiran {

// The chooser's items: the fourteen sizes in the table's order, then the typed inner diameter.
//   "1/8\" (DN 6)", …, "6\" (DN 150)", "Başka iç çap (mm)"
QStringList PipeChooserItems();
inline constexpr int kOwnDiameterItem = static_cast<int>(StandardPipeSizes.size());
inline constexpr int kNoItem = -1;

// The item of the size the sizing chose; kNoItem when it chose none ("0", or above the largest).
int ItemOfChosenSize(const PipeSizing& sizing);

// What the chooser shows: which pipe, its texts, and the item "Bu Boruyu Seç" picks.
struct ShownPipe {
    CheckedPipeKind Kind = CheckedPipeKind::ChosenSize;
    QString Name;  // "2\" (DN 50)"; for a typed diameter "62,5 mm"; empty when no pipe is shown
    ChosenPipeTexts Texts;
    int ItemForVelocity = kNoItem;  // the smallest size in which the air is slow enough, when too fast here
};

// The pipe of `item` (kNoItem: none) for `sizing`; for kOwnDiameterItem, of the diameter `typedDiameter`.
// A text that is no diameter gives empty figures and, as a warning, what is wrong with it, as the message
// of the field says it ("İç Çap: “abc”" and the description on a line under it); an empty one gives
// nothing, not having been typed yet.
//   10, 100, 7, item of 2 1/2": ChosenSize, "68,8 mm", "0,054 bar", "6,95 bar", "5,7 m/s"
//   10, 100, 7, item of 2": OtherSize, …, "0,199 bar", the loss warning, the velocity warning, item of 2 1/2"
//   10, 100, 7, typed "62,5": OwnDiameter, "62,5 mm", "0,087 bar", …, "6,9 m/s", item of 2 1/2"
ShownPipe ShowPipe(const PipeSizing& sizing, int item, const QString& typedDiameter);

// The pipe in words, for a screen reader: its figures and warnings, or why there are none; empty when
// nothing is shown.
//   "Seçilen boru 2 1/2\" (DN 65): iç çap 68,8 mm, basınç kaybı 0,054 bar, çıkış basıncı 6,95 bar, hava hızı
//   5,7 m/s."
QString SpokenPipe(const ShownPipe& pipe);

}  // namespace tesmiran

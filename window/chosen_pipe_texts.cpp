/*
 * Turns the check of the chosen pipe into the texts the window shows: figures with their units,
 * and a note when there is no pipe or the air is too fast. The note templates are shared with
 * PossibleChosenPipeNotes, so room made from its list fits what is shown. A new note has to be
 * added in both functions.
 */
#include "window/chosen_pipe_texts.h"

#include <QLocale>
#include <QStringList>

#include "window/number_texts.h"

namespace tesmiran {
namespace {

const QString kNoPipe = QStringLiteral("Çap 0 olduğundan boru seçilmedi.");
const QString kNoneLargeEnough = QStringLiteral("Tablodaki en büyük boru yetmez.");
// Two lines, so that the longest size fits beside the icon.
const QString kTooFastFor = QStringLiteral("Hız önerilen %1 m/s üzerinde:\nhız için %2 seçin.");
const QString kTooFastForAny = QStringLiteral("Hız önerilen %1 m/s üzerinde:\ntablodaki en büyük boru da yetmez.");

QString Recommended() { return QString::number(kRecommendedAirVelocity); }

}  // namespace

ChosenPipeTexts TextsOfChosenPipe(const std::optional<ChosenPipeCheck>& check, const std::string& pipeSizeText) {
    ChosenPipeTexts texts;
    if (!check) {
        // With no check, the stored size tells the two cases apart: empty means above the largest
        // pipe, anything else, such as "0", no pipe. Warning stays false, since the note is only a
        // reason.
        texts.Note = pipeSizeText.empty() ? kNoneLargeEnough : kNoPipe;
        return texts;
    }
    texts.InnerDiameter = DiameterText(check->InnerDiameter) + QStringLiteral(" mm");
    texts.PressureLoss = FixedDecimalsText(check->PressureLoss, 3) + QStringLiteral(" bar");
    texts.OutletPressure = FixedDecimalsText(check->OutletPressure, 2) + QStringLiteral(" bar");
    texts.AirVelocity = FixedDecimalsText(check->AirVelocity, 1) + QStringLiteral(" m/s");
    if (check->VelocityTooHigh) {
        texts.Warning = true;
        // A null size means that no pipe can be named for the velocity, so the note says that even
        // the largest is not enough.
        texts.Note = check->SizeForVelocity != nullptr
                         ? kTooFastFor.arg(Recommended(), QString::fromStdString(PipeSizeText(*check->SizeForVelocity)))
                         : kTooFastForAny.arg(Recommended());
    }
    return texts;
}

QStringList PossibleChosenPipeNotes() {
    QStringList notes{kNoPipe, kNoneLargeEnough, kTooFastForAny.arg(Recommended())};
    // One note for each size, since the length of the text changes with the size named in it.
    for (const StandardPipeSize& size : StandardPipeSizes) {
        notes << kTooFastFor.arg(Recommended(), QString::fromStdString(PipeSizeText(size)));
    }
    return notes;
}

}  // namespace tesmiran

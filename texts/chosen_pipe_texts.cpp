#include "texts/chosen_pipe_texts.h"

#include <QStringList>
#include <string>

#include "runtime/number_writing.h"
#include "texts/number_texts.h"

namespace tesmiran {
namespace {

const QString kNoPipeForPressure = QStringLiteral("Basınç 0 ya da daha az olduğu için boru seçilmedi.");
const QString kNoPipeForFlowOrLength = QStringLiteral("Debi ya da uzunluk 0 olduğu için boru seçilmedi.");
const QString kNoneLargeEnough = QStringLiteral("Çap %1 mm'yi aşıyor: tablodaki en büyük boru yetmez.");
const QString kTooFastFor =
    QStringLiteral("Hava hızı önerilen %1 m/s sınırını aşıyor; hızı düşürmek için %2 seçin.");
const QString kLossTooHigh = QStringLiteral("Basınç kaybı %1 bar sınırını aşıyor: bu boru bu hat için dar.");
const QString kTooFastForAny =
    QStringLiteral("Hava hızı önerilen %1 m/s sınırını aşıyor; tablodaki en büyük boru da yetmez.");

QString Recommended() { return QString::number(kRecommendedAirVelocity); }

// The permitted loss as the user reads it, 0.1 bar: the decimal the single the sizing holds was written as.
double PermittedLoss() { return std::stod(WriteSingle(kPermittedPressureLoss, '.')); }

QString LossTooHigh() { return kLossTooHigh.arg(FixedDecimalsText(kPermittedPressureLoss, 1)); }

// The bore of the largest size, beyond which no size is enough.
QString LargestBore() { return DiameterText(StandardPipeSizes.back().UpperBound); }

}  // namespace

ChosenPipeTexts TextsOfChosenPipe(const std::optional<ChosenPipeCheck>& check, const PipeSizing& sizing) {
    ChosenPipeTexts texts;
    if (!check) {
        // The sizing gives no pipe ("0") for a pressure of 0 or less whatever the rest, and otherwise
        // for a flow or a length of 0; no size at all ("") when the diameter is above the largest.
        if (!sizing.PipeSizeText.empty()) {
            texts.Note = sizing.InletPressure <= 0.0f ? kNoPipeForPressure : kNoPipeForFlowOrLength;
        } else {
            texts.Note = kNoneLargeEnough.arg(LargestBore());
        }
        return texts;
    }
    texts.InnerDiameter = {DiameterText(check->InnerDiameter), QStringLiteral("mm")};
    // The loss and the velocity next to their limits agree with their warnings, to as many decimals as that takes.
    texts.PressureLoss = {FigureAgainstLimit(check->PressureLoss, 3, PermittedLoss(),
                                             check->LossTooHigh ? Verdict::AboveLimit : Verdict::WithinLimit),
                          QStringLiteral("bar")};
    texts.OutletPressure = {FixedDecimalsText(check->OutletPressure, 2), QStringLiteral("bar")};
    texts.AirVelocity = {FigureAgainstLimit(check->AirVelocity, 1, kRecommendedAirVelocity,
                                            check->VelocityTooHigh ? Verdict::AboveLimit : Verdict::WithinLimit),
                         QStringLiteral("m/s")};
    if (check->LossTooHigh) texts.LossWarning = LossTooHigh();
    if (check->VelocityTooHigh) {
        texts.Warning = true;
        texts.Note = check->SizeForVelocity != nullptr
                         ? kTooFastFor.arg(Recommended(), QString::fromStdString(PipeSizeText(*check->SizeForVelocity)))
                         : kTooFastForAny.arg(Recommended());
    }
    return texts;
}

QString ChosenPipeTexts::NoteLines() const {
    if (LossWarning.isEmpty()) return Note;
    return Note.isEmpty() ? LossWarning : LossWarning + QLatin1Char('\n') + Note;
}

QStringList PossibleChosenPipeNotes(const QStringList& sizeTexts) {
    QStringList sizes = sizeTexts;
    if (sizes.isEmpty()) {
        for (const StandardPipeSize& size : StandardPipeSizes) sizes << QString::fromStdString(PipeSizeText(size));
    }
    QStringList tooFast{kTooFastForAny.arg(Recommended())};
    for (const QString& size : sizes) tooFast << kTooFastFor.arg(Recommended(), size);
    // A pipe too narrow for the loss is mostly too narrow for the air as well: both lines, one under the other.
    QStringList notes{kNoPipeForPressure, kNoPipeForFlowOrLength, kNoneLargeEnough.arg(LargestBore()), LossTooHigh()};
    for (const QString& warning : tooFast) notes << warning << LossTooHigh() + QLatin1Char('\n') + warning;
    return notes;
}

}  // namespace tesmiran

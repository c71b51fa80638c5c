#include "texts/calculation.h"

#include "sizing/sizing_from_texts.h"
#include "texts/number_texts.h"

namespace tesmiran {

void Calculation::Press(const InputTexts& texts) {
    SizeFromTexts(record_, texts[0].toStdString(), texts[1].toStdString(), texts[2].toStdString());
    // Every text is made before anything changes, so that a failure leaves all as it was.
    Results results{texts,
                             record_.FreeAirFlow,
                             record_.PipeLength,
                             record_.InletPressure,
                             record_.PressureLoss,
                             tesmiran::DiameterText(record_.InnerDiameter),
                             QString::fromStdString(record_.PipeSizeText)};
    const int item = ItemOfChosenSize(record_);
    ShownPipe pipe = ShowPipe(record_, item, {});
    results_ = std::move(results);
    item_ = item;
    pipe_ = std::move(pipe);
    FollowInputs(texts);
}

QString Calculation::DiameterText() const { return results_ ? results_->Diameter : QString(); }

QString Calculation::SizeText() const { return results_ ? results_->Size : QString(); }

PipeSizing Calculation::SizingOfResults() const {
    PipeSizing sizing = record_;
    if (results_) {
        sizing.FreeAirFlow = results_->FreeAirFlow;
        sizing.PipeLength = results_->PipeLength;
        sizing.InletPressure = results_->InletPressure;
        sizing.PressureLoss = results_->PressureLoss;
    }
    return sizing;
}

bool Calculation::FollowInputs(const InputTexts& texts) {
    const bool outOfDate = results_ && results_->Texts != texts;
    if (outOfDate == outOfDate_) return false;
    outOfDate_ = outOfDate;
    return true;
}

void Calculation::CheckPipe(int item, const QString& typedDiameter) {
    if (typedDiameter != refusedDiameter_) refusedDiameter_.clear();
    if (!results_) return;
    item_ = item;
    pipe_ = ShowPipe(SizingOfResults(), item, typedDiameter);
}

void Calculation::ConfirmTypedDiameter(const QString& typedDiameter) {
    if (!results_ || item_ != kOwnDiameterItem) return;
    if (typedDiameter.trimmed().isEmpty() || typedDiameter == refusedDiameter_) return;
    refusedDiameter_ = typedDiameter;  // kept when the check throws
    ConfirmOwnDiameter(SizingOfResults(), typedDiameter);
    refusedDiameter_.clear();
}

void Calculation::FittingsWritten(const EffectiveLength& outcome, const InputTexts& texts) {
    fittings_ = WrittenFittings{outcome, texts};
}

const EffectiveLength* Calculation::FittingsOfResults() const {
    if (!results_ || !fittings_ || fittings_->Texts != results_->Texts) return nullptr;
    return &fittings_->Outcome;
}

Calculation::ReportState Calculation::Report() const {
    if (!results_) return ReportState::NoResults;
    return outOfDate_ ? ReportState::OutOfDate : ReportState::Ready;
}

}  // namespace tesmiran

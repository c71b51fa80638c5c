#include "texts/calculation.h"

#include <QLocale>
#include <cmath>

#include "runtime/number_reading.h"
#include "runtime/number_writing.h"
#include "runtime/single_precision.h"
#include "sizing/sizing_from_texts.h"
#include "texts/calculation_texts.h"
#include "texts/number_texts.h"

namespace tesmiran {
namespace {

// A typed input as a press stores it; none for a text that is no number (the press would refuse it).
std::optional<float> ValueOf(const QString& text) {
    try {
        return StoreSingle(ReadNumber(text.toStdString()));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// A value as the results name it: the shortest text that reads back as the same single, with the locale's
// separator.
QString Written(float value) { return QString::fromStdString(WriteSingle(value, DisplayDecimalSeparator(QLocale()))); }

}  // namespace

void Calculation::Press(const InputTexts& texts) {
    SizeFromTexts(record_, texts[0].toStdString(), texts[1].toStdString(), texts[2].toStdString());
    // Every text is made before anything changes, so that a failure leaves all as it was.
    Results results{record_.FreeAirFlow,
                    record_.PipeLength,
                    record_.InletPressure,
                    record_.PressureLoss,
                    tesmiran::DiameterText(record_.InnerDiameter),
                    QString::fromStdString(record_.PipeSizeText)};
    results_ = std::move(results);
    if (!userChosePipe_) item_ = ItemOfChosenSize(record_);
    ShowPipe();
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

Calculation::InputTexts Calculation::InputsOfResults() const {
    if (results_) return {Written(results_->FreeAirFlow), Written(results_->PipeLength), Written(results_->InletPressure)};
    InputTexts inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::optional<float> value = ValueOf(typed_[i]);
        inputs[i] = value && std::isfinite(*value) ? Written(*value) : typed_[i];
    }
    return inputs;
}

bool Calculation::FollowInputs(const InputTexts& texts) {
    typed_ = texts;
    bool outOfDate = false;
    if (results_) {
        const std::array<float, 3> pressed{results_->FreeAirFlow, results_->PipeLength, results_->InletPressure};
        for (std::size_t i = 0; i < pressed.size(); ++i) {
            const std::optional<float> value = ValueOf(texts[i]);
            // Compared as the singles a press would store: 0 and -0 are the same input, as is every text of
            // one value; an infinity stored by a press that failed is no value the results came from.
            if (!value || !(*value == pressed[i])) outOfDate = true;
        }
    }
    if (outOfDate == outOfDate_) return false;
    outOfDate_ = outOfDate;
    return true;
}

void Calculation::ChoosePipe(int item) {
    item_ = item;
    userChosePipe_ = results_ && item != ItemOfChosenSize(SizingOfResults());
    ShowPipe();
}

void Calculation::TypeDiameter(const QString& typedDiameter) {
    typedDiameter_ = typedDiameter;
    if (item_ == kOwnDiameterItem) ShowPipe();
}

void Calculation::ShowPipe() {
    if (!results_) return;
    pipe_ = tesmiran::ShowPipe(SizingOfResults(), item_, typedDiameter_);
}

void Calculation::FittingsWritten(const EffectiveLength& outcome) { fittings_ = outcome; }

const EffectiveLength* Calculation::FittingsOfResults() const {
    if (!results_ || !fittings_) return nullptr;
    const std::optional<float> written = ValueOf(QString::fromStdString(fittings_->Length));
    return written && *written == results_->PipeLength ? &*fittings_ : nullptr;
}

QString Calculation::FittingsNote() const {
    const EffectiveLength* fittings = FittingsOfResults();
    if (fittings == nullptr || fittings->Size == nullptr) return {};
    const StandardPipeSize* chosen = ChosenStandardSize(record_.InnerDiameter);
    if (chosen == nullptr || chosen == fittings->Size) return {};
    return FittingsForAnotherSizeNote(QString::fromStdString(PipeSizeText(*fittings->Size)),
                                      QString::fromStdString(PipeSizeText(*chosen)));
}

Calculation::ReportState Calculation::Report() const {
    if (!results_) return ReportState::NoResults;
    return outOfDate_ ? ReportState::OutOfDate : ReportState::Ready;
}

}  // namespace tesmiran

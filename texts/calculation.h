#pragma once

// The rules of one calculation session of the window, apart from its controls: what the last press
// computed and from which inputs, whether the results are still those of the inputs, the pipe "Seçilen
// Boruda" checks, the length the fittings dialog wrote and the size it was worked out for, and whether a
// report may be made. The window tells it what the user did and shows what it says.

#include <QString>
#include <array>
#include <optional>

#include "sizing/effective_length.h"
#include "sizing/pipe_sizing.h"
#include "texts/checked_pipe.h"

namespace tesmiran {

class Calculation {
public:
    // The texts of the three inputs, in the order a press reads them: flow, length, pressure.
    using InputTexts = std::array<QString, 3>;

    // The window's one sizing record, as the last press left it (a press that failed leaves the inputs it
    // read before the failure in it, and the results of the press before).
    const PipeSizing& Record() const noexcept { return record_; }

    // A press of "Hesapla" with the inputs' texts: sizes them on the record, as ComputePipeSize does, and
    // makes every text of the results. Then the results are those of `texts` and current, and "Seçilen
    // Boruda" checks the size chosen, or the pipe the user chose, which stays chosen across presses. Throws
    // the sizing's InputError, everything else left as it was.
    //   Press({"10", "100", "7"}) -> DiameterText() "60,8" (Turkish), SizeText() "2 1/2\" (DN 65)"
    void Press(const InputTexts& texts);

    // Whether a press has given results yet.
    bool HasResults() const noexcept { return results_.has_value(); }
    // The results as shown, with the default locale's separator: "60,8", "2 1/2\" (DN 65)"; empty before
    // the first press.
    QString DiameterText() const;
    QString SizeText() const;
    // The sizing the results shown are of: the record, with the inputs of the press that made them.
    PipeSizing SizingOfResults() const;
    // The inputs the results came from, as values in the default locale's notation ("2,5" for "2.5"
    // typed); before the first press, the inputs as typed now, read the same way where they read.
    InputTexts InputsOfResults() const;

    // The inputs as typed now. The results are out of date while any reads as another value than the one
    // they were computed from (or reads as none): "85" for "85,0" is no change, and typing the old value
    // back makes them current again. Returns whether that changed.
    bool FollowInputs(const InputTexts& texts);
    bool OutOfDate() const noexcept { return outOfDate_; }

    // The user picked `item` in the chooser (kNoItem, a standard size, or kOwnDiameterItem). Another pipe
    // than the size a press chose stays chosen across presses, its figures following the new inputs;
    // picking the chosen size again lets the chooser follow the presses.
    void ChoosePipe(int item);
    // The inner diameter typed for kOwnDiameterItem, as it is typed: its figures follow at once, and so
    // does what is wrong with it, in the warning line.
    void TypeDiameter(const QString& typedDiameter);
    const ShownPipe& Pipe() const noexcept { return pipe_; }
    // The chooser's item, as the last press or the user set it.
    int ChooserItem() const noexcept { return item_; }

    // The fittings dialog wrote the length of `outcome` into the length field.
    void FittingsWritten(const EffectiveLength& outcome);
    // The fittings that made the length of the results shown: while the length the results came from is
    // the one they wrote (as a value). nullptr otherwise.
    const EffectiveLength* FittingsOfResults() const;
    // When a press chose another size than the one the written length was worked out for, what to do
    // (FittingsForAnotherSizeNote); empty otherwise.
    QString FittingsNote() const;

    // Whether a report may be made: only of current results, since one of results beside inputs they no
    // longer match would be wrong without a word.
    enum class ReportState { NoResults, OutOfDate, Ready };
    ReportState Report() const;

private:
    // What a press that did not fail computed, and from what.
    struct Results {
        float FreeAirFlow = 0.0f;  // the record's inputs as the press stored them
        float PipeLength = 0.0f;
        float InletPressure = 0.0f;
        float PressureLoss = 0.0f;
        QString Diameter;
        QString Size;
    };

    void ShowPipe();

    PipeSizing record_;
    std::optional<Results> results_;
    InputTexts typed_;
    bool outOfDate_ = false;
    int item_ = kNoItem;
    bool userChosePipe_ = false;
    QString typedDiameter_;
    ShownPipe pipe_;
    std::optional<EffectiveLength> fittings_;  // the last length the fittings dialog wrote
};

}  // namespace tesmiran

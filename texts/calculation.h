#pragma once

// The rules of one calculation session of the window, apart from its controls: what the last press
// computed and from which texts, whether the results are still those of the inputs, the pipe "Seçilen
// Boruda" checks, the length the fittings dialog wrote and what it was made from, the typed diameter last
// refused, and whether a report may be made. The window tells it what the user did and shows what it says.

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
    // Boruda" checks the size chosen. Throws the sizing's InputError, everything else left as it was.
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

    // The inputs as typed now. The results are out of date while these differ from the texts they were
    // computed from; typing the old texts back makes them current again. Returns whether that changed.
    bool FollowInputs(const InputTexts& texts);
    bool OutOfDate() const noexcept { return outOfDate_; }

    // The pipe "Seçilen Boruda" checks: an item of the chooser (kNoItem, a standard size, or
    // kOwnDiameterItem with `typedDiameter`). Nothing is checked before the first press.
    void CheckPipe(int item, const QString& typedDiameter);
    const ShownPipe& Pipe() const noexcept { return pipe_; }
    // The chooser's item, as the last press or the user set it.
    int ChooserItem() const noexcept { return item_; }

    // The user is done with the typed diameter (Return, or leaving the field). Throws what is wrong with it
    // (ConfirmOwnDiameter) while the chooser is on the typed diameter; a text refused once is not refused
    // again until it changes, and an empty one is nothing to refuse.
    void ConfirmTypedDiameter(const QString& typedDiameter);

    // The fittings dialog wrote the length of `outcome` into the length field; `texts` are the inputs
    // after the write.
    void FittingsWritten(const EffectiveLength& outcome, const InputTexts& texts);
    // The fittings that made the length of the results shown: written for the flow, the length and the
    // pressure those results came from. nullptr otherwise.
    const EffectiveLength* FittingsOfResults() const;

    // Whether a report may be made: only of current results, since one of results beside inputs they no
    // longer match would be wrong without a word.
    enum class ReportState { NoResults, OutOfDate, Ready };
    ReportState Report() const;

private:
    // What a press that did not fail computed, and from what.
    struct Results {
        InputTexts Texts;
        float FreeAirFlow = 0.0f;  // the record's inputs as the press stored them
        float PipeLength = 0.0f;
        float InletPressure = 0.0f;
        float PressureLoss = 0.0f;
        QString Diameter;
        QString Size;
    };
    // The length the fittings dialog wrote, with the inputs it was written beside.
    struct WrittenFittings {
        EffectiveLength Outcome;
        InputTexts Texts;
    };

    PipeSizing record_;
    std::optional<Results> results_;
    bool outOfDate_ = false;
    int item_ = kNoItem;
    ShownPipe pipe_;
    QString refusedDiameter_;
    std::optional<WrittenFittings> fittings_;
};

}  // namespace tesmiran

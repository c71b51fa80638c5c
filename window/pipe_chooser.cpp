/*
 * Turns the item picked in the pipe list into what the window shows and speaks about that pipe.
 * ShowPipe sorts the item into a standard size, a typed diameter or nothing, has CheckPipe work
 * out the figures and passes them through Shown, whose result SpokenPipe can put into sentences.
 * Item numbers double as indices into StandardPipeSizes, so the list and the table must keep one
 * order. Typed diameters take one path for both showing and confirming; only the handling of
 * errors differs.
 */
#include "window/pipe_chooser.h"

#include <cmath>
#include <optional>

#include "runtime/number_reading.h"
#include "runtime/single_precision.h"
#include "sizing/chosen_pipe_check.h"

namespace tesmiran {
namespace {

const QString kOwnDiameter = QStringLiteral("Başka iç çap (mm)");
constexpr const char* kDiameterNotAboveZero =
    "İç çap 0'dan büyük olmalı: milimetre olarak pozitif bir sayı yazın.";

// The index is a pointer difference, so `size` must point into StandardPipeSizes itself, not at a
// copy; null becomes kNoItem.
int ItemOf(const StandardPipeSize* size) {
    return size == nullptr ? kNoItem : static_cast<int>(size - StandardPipeSizes.data());
}

// The diameter as the check takes it: read as the inputs are, stored as a single, above 0.
float ReadOwnDiameter(const QString& typed) {
    // The tests follow the conversion to a single, so a value that overflows to infinity there is
    // reported as too large, and one that ends as 0 is turned down. The negated comparison also
    // catches NaN, which `diameter <= 0.0f` would let through.
    const float diameter = StoreSingle(ReadNumber(typed.toStdString()));
    if (std::isinf(diameter)) throw TypedNumberError(NumberProblem::TooLarge);
    if (!(diameter > 0.0f)) throw RuntimeError(ErrorNumber::InvalidArgument, kDiameterNotAboveZero);
    return diameter;
}

std::optional<ChosenPipeCheck> CheckOwnDiameter(const PipeSizing& sizing, const QString& typed) {
    return CheckPipe(sizing, ReadOwnDiameter(typed));
}

// An empty `check` still gets its texts from TextsOfChosenPipe, but Name and ItemForVelocity keep
// their defaults. A check without a standard pipe is named by its inner diameter.
ShownPipe Shown(const PipeSizing& sizing, CheckedPipeKind kind, const std::optional<ChosenPipeCheck>& check) {
    ShownPipe shown;
    shown.Kind = kind;
    shown.Texts = TextsOfChosenPipe(check, sizing);
    if (check) {
        shown.Name = check->Pipe != nullptr ? QString::fromStdString(PipeSizeText(*check->Pipe))
                                            : shown.Texts.InnerDiameter.Text();
        shown.ItemForVelocity = ItemOf(check->SizeForVelocity);
    }
    return shown;
}

}  // namespace

QStringList PipeChooserItems() {
    QStringList items;
    for (const StandardPipeSize& size : StandardPipeSizes)
        items << QString::fromStdString(PipeSizeText(size));
    return items << kOwnDiameter;
}

int ItemOfChosenSize(const PipeSizing& sizing) { return ItemOf(ChosenStandardSize(sizing.InnerDiameter)); }

ShownPipe ShowPipe(const PipeSizing& sizing, int item, const QString& typedDiameter) {
    if (item == kOwnDiameterItem) {
        try {
            return Shown(sizing, CheckedPipeKind::OwnDiameter, CheckOwnDiameter(sizing, typedDiameter));
        } catch (const RuntimeError&) {
            // Not a diameter yet: nothing to show while it is typed.
            ShownPipe none;
            none.Kind = CheckedPipeKind::OwnDiameter;
            return none;
        }
    }
    // The own-diameter item has been dealt with above, so what remains outside the table, such as
    // no selection, is shown without a check; this also guards the index below.
    if (item < 0 || item >= kOwnDiameterItem) return Shown(sizing, CheckedPipeKind::ChosenSize, std::nullopt);
    const CheckedPipeKind kind =
        item == ItemOfChosenSize(sizing) ? CheckedPipeKind::ChosenSize : CheckedPipeKind::OtherSize;
    return Shown(sizing, kind, CheckPipe(sizing, StandardPipeSizes[static_cast<std::size_t>(item)]));
}

QString SpokenPipe(const ShownPipe& pipe) {
    const ChosenPipeTexts& texts = pipe.Texts;
    QStringList sentences;
    if (!pipe.Name.isEmpty()) {
        // The five values go into one arg() call, which replaces the markers in a single pass, so
        // a "%" sequence inside a value is not filled in again.
        sentences << QStringLiteral(
                         "Seçilen boru %1: iç çap %2, basınç kaybı %3, çıkış basıncı %4, hava hızı %5.")
                         .arg(pipe.Name, texts.InnerDiameter.Text(), texts.PressureLoss.Text(),
                              texts.OutletPressure.Text(), texts.AirVelocity.Text());
    }
    for (const QString& line : {texts.LossWarning, texts.Note}) {
        if (!line.isEmpty()) sentences << line;
    }
    return sentences.join(QLatin1Char(' '));
}

// Runs the check ShowPipe runs but lets its error reach the caller, where ShowPipe shows an empty
// pipe. The result is dropped, so an empty check passes silently.
void ConfirmOwnDiameter(const PipeSizing& sizing, const QString& typedDiameter) {
    CheckOwnDiameter(sizing, typedDiameter);
}

}  // namespace tesmiran

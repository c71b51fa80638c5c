/*
 * Turns an item of the pipe chooser into the figures and warnings shown for that pipe. ShowPipe
 * finds the bore, from the size table or from the typed text, has it checked against the sizing,
 * and passes the check to Shown, which fills a ShownPipe; SpokenPipe later makes its sentences
 * from that same struct. An item is an index into StandardPipeSizes, with the typed diameter one
 * past the end, so the chooser's list has to keep the table's order.
 */
#include "texts/checked_pipe.h"

#include <QLocale>
#include <optional>

#include "sizing/chosen_pipe_check.h"
#include "sizing/input_error.h"
#include "sizing/typed_diameter.h"
#include "texts/error_message.h"
#include "texts/error_texts.h"
#include "texts/number_texts.h"

namespace tesmiran {
namespace {

const QString kOwnDiameter = QStringLiteral("Başka iç çap (mm)");

// The index comes from pointer subtraction, so `size` must point into StandardPipeSizes itself,
// not at a copy: the first entry gives 0.
int ItemOf(const StandardPipeSize* size) {
    return size == nullptr ? kNoItem : static_cast<int>(size - StandardPipeSizes.data());
}

// Throws what is wrong with `typed` as the inner diameter of a pipe for `sizing`, each about the diameter:
// the InputError of ReadTypedDiameter, or the floating-point error of a figure in a bore that thin.
std::optional<ChosenPipeCheck> CheckOwnDiameter(const PipeSizing& sizing, const QString& typed) {
    const float bore = ReadTypedDiameter(typed.toStdString());
    try {
        return CheckPipe(sizing, bore);
    } catch (const InputError&) {
        // Has to stand before the RuntimeError handler, which would otherwise take this error too
        // and name the inner diameter in place of the input it is about.
        throw;
    } catch (const RuntimeError& error) {
        throw InputError(error, Input::InnerDiameter);
    }
}

ShownPipe Shown(const PipeSizing& sizing, CheckedPipeKind kind, const std::optional<ChosenPipeCheck>& check) {
    ShownPipe shown;
    shown.Kind = kind;
    // An empty check goes in as well: the texts then hold the reason why there is no pipe.
    shown.Texts = TextsOfChosenPipe(check, sizing);
    if (check) {
        // A check without a table entry is of a typed bore, named by its own figure, so the texts
        // must be filled first.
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
    // Last, so that its position equals kOwnDiameterItem.
    return items << kOwnDiameter;
}

int ItemOfChosenSize(const PipeSizing& sizing) { return ItemOf(ChosenStandardSize(sizing.InnerDiameter)); }

ShownPipe ShowPipe(const PipeSizing& sizing, int item, const QString& typedDiameter) {
    if (item == kOwnDiameterItem) {
        ShownPipe shown;
        shown.Kind = CheckedPipeKind::OwnDiameter;
        // Nothing typed yet is nothing to check, and nothing wrong.
        if (typedDiameter.trimmed().isEmpty()) return shown;
        try {
            return Shown(sizing, CheckedPipeKind::OwnDiameter, CheckOwnDiameter(sizing, typedDiameter));
        } catch (const RuntimeError& error) {
            // Said at once, in the warning line, as the message of the field says it; the figures stay empty.
            shown.Texts.Note = FieldAndTyped(InputName(Input::InnerDiameter), typedDiameter) + QLatin1Char('\n') +
                               ErrorDescription(error, QLatin1Char(DisplayDecimalSeparator(QLocale())));
            shown.Texts.Warning = true;
            return shown;
        }
    }
    // Covers kNoItem (-1) and keeps the table index below within bounds.
    if (item < 0 || item >= kOwnDiameterItem) return Shown(sizing, CheckedPipeKind::ChosenSize, std::nullopt);
    const CheckedPipeKind kind =
        item == ItemOfChosenSize(sizing) ? CheckedPipeKind::ChosenSize : CheckedPipeKind::OtherSize;
    return Shown(sizing, kind, CheckPipe(sizing, StandardPipeSizes[static_cast<std::size_t>(item)]));
}

QString SpokenPipe(const ShownPipe& pipe) {
    const ChosenPipeTexts& texts = pipe.Texts;
    QStringList sentences;
    if (!pipe.Name.isEmpty()) {
        sentences << QStringLiteral(
                         "Seçilen boru %1: iç çap %2, basınç kaybı %3, çıkış basıncı %4, hava hızı %5.")
                         .arg(pipe.Name, texts.InnerDiameter.Text(), texts.PressureLoss.Text(),
                              texts.OutletPressure.Text(), texts.AirVelocity.Text());
    }
    // An empty name does not end the matter: the reason for the missing figures is still spoken,
    // alone.
    for (const QString& line : {texts.LossWarning, texts.Note}) {
        if (!line.isEmpty()) sentences << line;
    }
    return sentences.join(QLatin1Char(' '));
}

}  // namespace tesmiran

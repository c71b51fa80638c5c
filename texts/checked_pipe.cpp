#include "texts/checked_pipe.h"

#include <optional>

#include "sizing/chosen_pipe_check.h"
#include "sizing/input_error.h"
#include "sizing/typed_diameter.h"

namespace tesmiran {
namespace {

const QString kOwnDiameter = QStringLiteral("Başka iç çap (mm)");

int ItemOf(const StandardPipeSize* size) {
    return size == nullptr ? kNoItem : static_cast<int>(size - StandardPipeSizes.data());
}

std::optional<ChosenPipeCheck> CheckOwnDiameter(const PipeSizing& sizing, const QString& typed) {
    return CheckPipe(sizing, ReadTypedDiameter(typed.toStdString()));
}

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
    for (const QString& line : {texts.LossWarning, texts.Note}) {
        if (!line.isEmpty()) sentences << line;
    }
    return sentences.join(QLatin1Char(' '));
}

void ConfirmOwnDiameter(const PipeSizing& sizing, const QString& typedDiameter) {
    try {
        CheckOwnDiameter(sizing, typedDiameter);
    } catch (const InputError&) {
        throw;
    } catch (const RuntimeError& error) {
        // A figure of a bore too thin to give finite ones: that too is about the diameter typed.
        throw InputError(error, Input::InnerDiameter);
    }
}

}  // namespace tesmiran

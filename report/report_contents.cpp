/*
 * Gathers a single pipe's results into the display texts a report page shows. ReportOfSizing fills
 * the part that follows from a sizing alone, and ReportOfCalculation starts from it, puts the pipe
 * shown in the window in place of the chosen one and adds the fittings. ReportOfCheckedPipe and
 * ReportOfFittings each build one section and are used by these two. Numbers become text here,
 * with their units, so the page has no figures left to format.
 */
#include "report/report_contents.h"

#include <QDateTime>
#include <QLocale>

#include "runtime/number_writing.h"
#include "sizing/chosen_pipe_check.h"
#include "sizing/effective_length.h"
#include "sizing/pipe_sizing.h"
#include "texts/calculation.h"
#include "texts/chosen_pipe_texts.h"
#include "texts/fitting_names.h"
#include "texts/number_texts.h"
#include "texts/program_version.h"

namespace tesmiran {
namespace {

// An input as the record holds it, the shortest text that reads back as the same single: "7,50" and "7.5"
// typed both show "7,5" in Turkish.
QString InputText(float value, const QString& unit) {
    return QString::fromStdString(WriteSingle(value, DisplayDecimalSeparator(QLocale()))) + QLatin1Char(' ') +
           unit;
}

}  // namespace

// Checks the standard size the sizing chose. The fittings are not set here, since a PipeSizing
// alone is all it reads.
ReportContents ReportOfSizing(const PipeSizing& sizing) {
    ReportContents report;
    report.Program = QLatin1String(kProgramNameAndVersion);
    report.FreeAirFlow = InputText(sizing.FreeAirFlow, QStringLiteral("m³/dk"));
    report.PipeLength = InputText(sizing.PipeLength, QStringLiteral("m"));
    report.InletPressure = InputText(sizing.InletPressure, QStringLiteral("bar (efektif)"));
    report.InnerDiameter = DiameterText(sizing.InnerDiameter) + QStringLiteral(" mm");
    report.StandardSize = QString::fromStdString(sizing.PipeSizeText);
    const std::optional<ChosenPipeCheck> check = CheckChosenPipe(sizing);
    // Without a check the pipe's name is empty, but the section is still built from the texts made
    // for that case.
    report.CheckedPipe =
        ReportOfCheckedPipe(check ? QString::fromStdString(PipeSizeText(*check->Pipe)) : QString(),
                            CheckedPipeKind::ChosenSize, TextsOfChosenPipe(check, sizing));
    return report;
}

std::optional<ReportContents> ReportOfCalculation(const Calculation& calculation) {
    // Comes before the results are read: in any other state there is no report at all, not one
    // with gaps.
    if (calculation.Report() != Calculation::ReportState::Ready) return std::nullopt;
    ReportContents report = ReportOfSizing(calculation.SizingOfResults());
    const ShownPipe& pipe = calculation.Pipe();
    // Overwrites the section ReportOfSizing made, since the pipe on show may be of another kind
    // than the chosen size.
    report.CheckedPipe = ReportOfCheckedPipe(pipe.Name, pipe.Kind, pipe.Texts);
    if (const EffectiveLength* fittings = calculation.FittingsOfResults()) {
        report.Fittings = ReportOfFittings(*fittings);
        // ReportOfFittings may give nothing, and a note needs a section to stand in.
        if (report.Fittings) report.Fittings->Note = calculation.FittingsNote();
    }
    return report;
}

ReportCheckedPipe ReportOfCheckedPipe(const QString& name, CheckedPipeKind kind,
                                      const ChosenPipeTexts& texts) {
    ReportCheckedPipe pipe;
    pipe.Name = name;
    pipe.Kind = kind;
    pipe.InnerDiameter = texts.InnerDiameter.Text();
    pipe.PressureLoss = texts.PressureLoss.Text();
    pipe.OutletPressure = texts.OutletPressure.Text();
    pipe.AirVelocity = texts.AirVelocity.Text();
    // The window shows the loss warning and the note one under the other; the page gives each a line of
    // its own, a warning set apart as one.
    if (!texts.LossWarning.isEmpty()) pipe.Warnings << texts.LossWarning;
    // The flag decides where the note goes, never both places. With a loss warning and the flag
    // set, Warnings holds two lines, the loss first, and Note stays empty.
    if (texts.Warning) {
        pipe.Warnings << texts.Note;
    } else {
        pipe.Note = texts.Note;
    }
    return pipe;
}

std::optional<ReportFittings> ReportOfFittings(const EffectiveLength& outcome) {
    // Also guards the reads of outcome.Size further down, which is dereferenced without another
    // test.
    if (outcome.Result != EffectiveLengthResult::Sized) return std::nullopt;
    // The lengths arrive as finished texts, so only the unit is added and nothing is rounded a
    // second time.
    const auto metres = [](const std::string& length) {
        return QString::fromStdString(length) + QStringLiteral(" m");
    };
    ReportFittings fittings;
    fittings.StraightLength = metres(outcome.StraightLength);
    // Counts and FittingLengths are read with the index of kFittings, so all three have to keep
    // one order. Kinds with a count of 0 get no row.
    for (std::size_t i = 0; i < kFittings.size(); ++i) {
        if (outcome.Counts[i] == 0) continue;
        fittings.Fittings.push_back(
            {FittingName(kFittings[i].Kind),
             QString::number(outcome.Counts[i]), QString::number(kFittings[i].LengthInDiameters),
             FixedDecimalsText(outcome.FittingLengths[i], 1) + QStringLiteral(" m")});
    }
    fittings.AddedLength = metres(outcome.AddedLength);
    fittings.EffectiveLength = metres(outcome.Length);
    fittings.Pipe = QString::fromStdString(PipeSizeText(*outcome.Size));
    fittings.PipeInnerDiameter = DiameterText(outcome.Size->UpperBound) + QStringLiteral(" mm");
    return fittings;
}

// Case matters in the pattern: MM is the month and mm the minutes. HH counts 24 hours, so five
// past nine in the evening reads 21:05.
QString ReportMadeAt(const QDateTime& madeAt) {
    // Numeric in every locale: the page is Turkish, whatever the desktop's language.
    return madeAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

}  // namespace tesmiran

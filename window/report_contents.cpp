/*
 * Turns sizing results into the texts a report shows, numbers already written with their units.
 * ReportOfSizing starts from a sizing record, gives nothing unless the record's results still
 * match its inputs, and hands the chosen pipe's check to ReportOfCheckedPipe. ReportOfFittings
 * starts from an effective length outcome and gives nothing unless that was sized. No state is
 * kept between calls, so callers must be ready for an empty result each time.
 */
#include "window/report_contents.h"

#include <QDateTime>
#include <QLocale>

#include "runtime/number_writing.h"
#include "runtime/runtime_error.h"
#include "sizing/chosen_pipe_check.h"
#include "sizing/effective_length.h"
#include "sizing/pipe_sizing.h"
#include "window/chosen_pipe_texts.h"
#include "window/number_texts.h"
#include "window/program_version.h"
#include "window/typed_text.h"

namespace tesmiran {
namespace {

// An input as the record holds it, the shortest text that reads back as the same single: "7,50" and "7.5"
// typed both show "7,5" in Turkish.
QString InputText(float value, const QString& unit) {
    return QString::fromStdString(WriteSingle(value, DisplayDecimalSeparator(QLocale()))) + QLatin1Char(' ') +
           unit;
}

// Whether the results are those the record's inputs give: sized again on a copy, the same single and text.
bool ResultsAreOfInputs(const PipeSizing& sizing) {
    // Sizing writes into the record it is given, so the caller's stays as it was.
    PipeSizing again = sizing;
    try {
        ComputeInnerDiameter(again);
    } catch (const RuntimeError&) {
        // Inputs that cannot be sized have no results to agree with, so they count as a mismatch
        // and no report is made.
        return false;
    }
    SelectStandardSize(again);
    // Compared exactly on purpose: the same inputs through the same steps give the same single,
    // while a tolerance could let results of earlier inputs pass. A NaN diameter equals nothing,
    // itself included, and so fails too.
    return again.InnerDiameter == sizing.InnerDiameter && again.PipeSizeText == sizing.PipeSizeText;
}

}  // namespace

std::optional<ReportContents> ReportOfSizing(const PipeSizing& sizing) {
    if (!ResultsAreOfInputs(sizing)) return std::nullopt;
    ReportContents report;
    report.Program = QLatin1String(kProgramNameAndVersion);
    report.FreeAirFlow = InputText(sizing.FreeAirFlow, QStringLiteral("m³/dk"));
    report.PipeLength = InputText(sizing.PipeLength, QStringLiteral("m"));
    report.InletPressure = InputText(sizing.InletPressure, QStringLiteral("bar (efektif)"));
    report.InnerDiameter = DiameterText(sizing.InnerDiameter) + QStringLiteral(" mm");
    report.StandardSize = QString::fromStdString(sizing.PipeSizeText);
    const std::optional<ChosenPipeCheck> check = CheckChosenPipe(sizing);
    // With no check the name stays empty and the pipe is not dereferenced; TextsOfChosenPipe still
    // supplies the texts for that case.
    report.CheckedPipe =
        ReportOfCheckedPipe(check ? QString::fromStdString(PipeSizeText(*check->Pipe)) : QString(),
                            CheckedPipeKind::ChosenSize, TextsOfChosenPipe(check, sizing));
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
    // The window breaks a note into lines to fit beside its icon; the page sets it as one sentence.
    QString note = texts.Note;
    ReplaceBreaksWithBlanks(note);
    // The loss warning goes in ahead of the note. The note lands in one place only: with both
    // warnings present, Warnings holds two entries and Note stays empty.
    if (!texts.LossWarning.isEmpty()) pipe.Warnings << texts.LossWarning;
    if (texts.Warning) {
        pipe.Warnings << note;
    } else {
        pipe.Note = note;
    }
    return pipe;
}

std::optional<ReportFittings> ReportOfFittings(const EffectiveLength& outcome) {
    // Size is dereferenced further down, so other results must leave here.
    if (outcome.Result != EffectiveLengthResult::Sized) return std::nullopt;
    const auto metres = [](const std::string& length) {
        return QString::fromStdString(length) + QStringLiteral(" m");
    };
    ReportFittings fittings;
    fittings.StraightLength = metres(outcome.StraightLength);
    for (std::size_t i = 0; i < kFittings.size(); ++i) {
        // Counts, FittingLengths and kFittings share one index. Counts beginning 2, 0, 1 give rows
        // for the first and third fittings, in table order.
        if (outcome.Counts[i] == 0) continue;
        fittings.Fittings.push_back(
            {QString::fromUtf8(kFittings[i].Name.data(), static_cast<qsizetype>(kFittings[i].Name.size())),
             QString::number(outcome.Counts[i]), QString::number(kFittings[i].LengthInDiameters),
             FixedDecimalsText(outcome.FittingLengths[i], 1) + QStringLiteral(" m")});
    }
    fittings.AddedLength = metres(outcome.AddedLength);
    fittings.EffectiveLength = metres(outcome.Length);
    fittings.Pipe = QString::fromStdString(PipeSizeText(*outcome.Size));
    fittings.PipeInnerDiameter = DiameterText(outcome.Size->UpperBound) + QStringLiteral(" mm");
    return fittings;
}

// AskAboutRecoveredProject dates its question with this too, so a new format changes both.
QString ReportMadeAt(const QDateTime& madeAt) { return QLocale().toString(madeAt, QLocale::ShortFormat); }

}  // namespace tesmiran

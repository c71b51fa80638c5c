#include "window/report_contents.h"

#include <QDateTime>
#include <QLocale>

#include "runtime/number_writing.h"
#include "runtime/runtime_error.h"
#include "sizing/chosen_pipe_check.h"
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
    PipeSizing again = sizing;
    try {
        ComputeInnerDiameter(again);
    } catch (const RuntimeError&) {
        return false;
    }
    SelectStandardSize(again);
    return again.InnerDiameter == sizing.InnerDiameter && again.PipeSizeText == sizing.PipeSizeText;
}

ReportCheckedPipe CheckOfChosenSize(const PipeSizing& sizing) {
    const std::optional<ChosenPipeCheck> check = CheckChosenPipe(sizing);
    const ChosenPipeTexts texts = TextsOfChosenPipe(check, sizing);
    ReportCheckedPipe pipe;
    if (check) pipe.Name = QString::fromStdString(PipeSizeText(*check->Pipe));
    pipe.Kind = CheckedPipeKind::ChosenSize;
    pipe.InnerDiameter = texts.InnerDiameter.Text();
    pipe.PressureLoss = texts.PressureLoss.Text();
    pipe.OutletPressure = texts.OutletPressure.Text();
    pipe.AirVelocity = texts.AirVelocity.Text();
    // The window breaks a note into lines to fit beside its icon; the page sets it as one sentence.
    QString note = texts.Note;
    ReplaceBreaksWithBlanks(note);
    if (texts.Warning) {
        pipe.Warnings << note;
    } else {
        pipe.Note = note;
    }
    return pipe;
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
    report.CheckedPipe = CheckOfChosenSize(sizing);
    return report;
}

QString ReportMadeAt(const QDateTime& madeAt) { return QLocale().toString(madeAt, QLocale::ShortFormat); }

}  // namespace tesmiran

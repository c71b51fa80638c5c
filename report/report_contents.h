#pragma once

// What the calculation report shows, as texts made the way the window makes its own (the default locale's
// decimal separator), so that the page and the window never disagree on a figure.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "sizing/chosen_pipe_check.h"

class QDateTime;

namespace tesmiran {

class Calculation;
struct ChosenPipeTexts;
struct EffectiveLength;

// One kind of fitting in the effective length: its name, how many, its equivalent length in pipe
// diameters and the length all of them add.
//   "90° Dirsek", "8", "30", "16,5 m"
struct ReportFitting {
    QString Name;
    QString Count;
    QString LengthPerDiameter;  // L/D
    QString AddedLength;        // with its unit
};

// How the effective length was made up from the straight length and the fittings.
//   "50 m", {eight elbows, …}, "25,2 m", "75,2 m", pipe "2 1/2\" (DN 65)" with "68,8 mm"
struct ReportFittings {
    QString StraightLength;               // with its unit
    std::vector<ReportFitting> Fittings;  // those counted, in the dialog's order
    QString AddedLength;                  // all fittings together, with its unit
    QString EffectiveLength;              // straight plus fittings, with its unit
    QString Pipe;                         // the size whose inner diameter the L/D were taken with
    QString PipeInnerDiameter;            // that inner diameter, with its unit
    // When the press chose another size than Pipe: that the length is to be worked out again for it.
    QString Note;
};

// The pipe shown in "Seçilen Boruda": its figures as the window shows them, each warning in words (one
// line each) and, when there is no pipe to check, the reason in Note with the figures empty.
struct ReportCheckedPipe {
    QString Name;  // "2 1/2\" (DN 65)"; for a typed diameter, that diameter with its unit
    CheckedPipeKind Kind = CheckedPipeKind::ChosenSize;
    QString InnerDiameter;   // "68,8 mm"
    QString PressureLoss;    // "0,054 bar"
    QString OutletPressure;  // "6,95 bar"
    QString AirVelocity;     // "5,7 m/s"
    QStringList Warnings;
    QString Note;
};

// Everything on the page.
struct ReportContents {
    // As the user typed them into the report's dialog; each may be empty.
    QString Project;
    QString LineSection;
    QString PreparedBy;
    QString MadeAt;   // date and time, numeric: "18.12.2026 14:05"
    QString Program;  // "Tesmiran 1.0"

    // The inputs as the sizing holds them, with their units: "10 m³/dk", "100 m", "7 bar (efektif)".
    QString FreeAirFlow;
    QString PipeLength;
    QString InletPressure;
    std::optional<ReportFittings> Fittings;  // when the effective length came from the fittings

    QString InnerDiameter;  // "60,8 mm", as the window shows the diameter
    QString StandardSize;   // "2 1/2\" (DN 65)", "0", or empty (none large enough), as the window shows it
    ReportCheckedPipe CheckedPipe;
};

// The report of a sizing whose results are those of its inputs: the inputs, the diameter, the standard
// size and the check of the size chosen, from the record and the texts the window shows. The three texts
// of the dialog and the date are left empty (see ReportMadeAt); Program is set.
//   10, 100, 7 (Turkish): "10 m³/dk", "100 m", "7 bar (efektif)", "60,8 mm", "2 1/2\" (DN 65)",
//   the check "68,8 mm", "0,054 bar", "6,95 bar", "5,7 m/s"
ReportContents ReportOfSizing(const PipeSizing& sizing);

// The report of a calculation's results as the window shows them: ReportOfSizing, with the pipe that
// "Seçilen Boruda" checks and the fittings that made the length. std::nullopt unless the calculation
// says a report may be made (Calculation::ReportState::Ready).
std::optional<ReportContents> ReportOfCalculation(const Calculation& calculation);

// The check of a pipe as the window shows it (`texts`), with its name and kind; every warning a line.
ReportCheckedPipe ReportOfCheckedPipe(const QString& name, CheckedPipeKind kind,
                                      const ChosenPipeTexts& texts);

// How the fittings made up the effective length, from an outcome that a size serves (Sized), with the
// separator it was made with; std::nullopt for any other outcome, which wrote no fittings into the length.
//   50 m, eight 90° elbows, two tee branches, two ball valves at 10 / 7: "50 m", {"90° Dirsek", "8", "30",
//   "16,5 m"}, {"T Parça, Branşman", "2", "60", "8,3 m"}, {"Küresel Vana", "2", "3", "0,4 m"}, "25,2 m",
//   "75,2 m", "2 1/2\" (DN 65)", "68,8 mm"
std::optional<ReportFittings> ReportOfFittings(const EffectiveLength& outcome);

// A date and time as the report shows it, numeric in every locale: "18.12.2026 14:05".
QString ReportMadeAt(const QDateTime& madeAt);

}  // namespace tesmiran

#pragma once

// The columns of the project window's tree, one for each value of a segment and each figure of its
// sizing, and their captions, which the results table (project/results_csv.h) shares where it has the
// same column.

#include <QString>

namespace tesmiran {

enum class ProjectColumn {
    Name,             // the network's or the segment's, as the user wrote it; the tree's own column
    Number,           // the network's number, then the segment's outline number: "1.1.2"
    Kind,             // SegmentKindName
    Ring,             // a ring main or not
    StraightLength,   // m, as the user gave it
    Consumption,      // m³/min of free air taken at its end
    Fittings,         // FittingsSummary
    // The figures of SegmentFigures, the pipe chosen and what decided it first, the note last.
    Pipe,
    DecidedBy,
    Flow,
    EffectiveLength,
    Share,
    MinimumDiameter,
    InnerDiameter,
    PressureLoss,
    InletPressure,    // of a network, as the user gave it; of a segment, as the sizing gives it
    OutletPressure,
    AirVelocity,
    Note,
};
inline constexpr int kProjectColumnCount = static_cast<int>(ProjectColumn::Note) + 1;

// The column's heading, with its unit where it has one:
//   Name -> "Ad"    StraightLength -> "Uzunluk (m)"    Consumption -> "Tüketim (m³/dk)"    DecidedBy -> "Karar"
QString ColumnCaption(ProjectColumn column);

// The column's value as a message or an undo names it, without the unit:
//   StraightLength -> "Uzunluk"    InletPressure -> "Giriş Basıncı"
QString ColumnName(ProjectColumn column);

// What the column holds, in a sentence, for the heading's tooltip and a screen reader:
//   StraightLength -> "Hattın düz boru uzunluğu, bağlantı parçaları olmadan."
QString ColumnDescription(ProjectColumn column);

}  // namespace tesmiran

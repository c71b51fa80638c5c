#pragma once

// The values of a project's rows that a person gives, as an edit names them (project/project_edit.h),
// whichever view shows them and wherever it shows them: a network has a name and an inlet pressure, a
// segment a name, a kind, the ring, a straight length, a consumption and its fittings. And the words that
// name a change to one of them on the undo stack.

#include <QString>

namespace tesmiran {

enum class ProjectField {
    Name,            // of a network or a segment
    InletPressure,   // of a network: bar gauge at its compressor room
    Kind,            // of a segment
    Ring,
    StraightLength,  // m
    Consumption,     // m³/min of free air taken at the segment's end
    Fittings,
};

// Whether a network's row has the field (else a segment's has it): Name on both.
constexpr bool IsNetworkField(ProjectField field) {
    return field == ProjectField::Name || field == ProjectField::InletPressure;
}
constexpr bool IsSegmentField(ProjectField field) { return field != ProjectField::InletPressure; }

// The field as a message or an undo names it, without the unit:
//   StraightLength -> "Uzunluk"    Consumption -> "Tüketim"    InletPressure -> "Giriş Basıncı"
QString FieldName(ProjectField field);

// A network's inlet pressure as its row shows it, with the unit, `pressure` being the number's text:
//   "7" -> "7 bar"
QString InletPressureShown(const QString& pressure);

// What the undo stack calls a change of the row named `lineName` (as it is shown: one line), `what` being
// the field or the command: "Pres 1 — Uzunluk", "B holü — Sil". A long name is shortened at a whole
// character; an access-key mark in it (&) is shown as itself, not taken for one. Just `what` for a change
// that is no row's (the settings).
QString ChangeText(const QString& lineName, const QString& what);

}  // namespace tesmiran

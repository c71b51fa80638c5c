#pragma once

// What the project window knows of its tree's columns beside their captions (texts/project_columns.h): the
// key each is kept under in the settings, which the user sees at first, which hold figures of the sizing,
// and the texts of the menu that shows and hides them. A key never changes once given, whatever the
// column's place or caption becomes: the settings of an older version keep meaning the same columns.

#include <QString>
#include <optional>

#include "texts/project_columns.h"

namespace tesmiran {

// The column's key in the settings, plain ASCII:
//   Name -> "name"    StraightLength -> "straight-length"    OutletPressure -> "outlet-pressure"
QString ColumnKey(ProjectColumn column);
// The column of a key; nullopt for a key no column has (one of a later version, or mistyped).
//   "air-velocity" -> AirVelocity    "speed" -> nullopt
std::optional<ProjectColumn> ColumnOfKey(const QString& key);

// Whether the column is shown before the user chooses: what an engineer reads first, the name, the kind,
// the length, the consumption, the flow, the pipe, the loss, the outlet pressure, the velocity and the note.
bool ShownAtFirst(ProjectColumn column);

// Whether the column holds a figure the sizing gives (the pipe, the flow, … the note) rather than a value the
// user gives; the inlet pressure is both: the network's is given, a segment's computed.
bool HoldsFigures(ProjectColumn column);

// The menu that shows and hides the columns, "&Sütunlar"; each column's item, its caption with an access key
// of its own in that menu ("&Uzunluk (m)", "Tü&ketim (m³/dk)"); and the item that shows the first columns
// again, "Varsayılan &Sütunlar".
QString ColumnsMenuTitle();
QString ColumnMenuText(ProjectColumn column);
QString FirstColumnsText();

}  // namespace tesmiran

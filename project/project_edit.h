#pragma once

// A change to a project, as one value: a cell of the tree, a row put in, taken out or moved, the settings,
// or the project's texts. Applied to a project it gives back the change that undoes it, so that the window's
// undo stack holds nothing but these (project/project_model.h applies them; the window's command keeps the
// change and its inverse).

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "sizing/network.h"
#include "texts/project_columns.h"

namespace tesmiran {

// Where a row of the project stands: its network, then the path of the segment in it (sizing/network.h);
// an empty path is the network's own row.
//   {0, {}} the first network    {0, {0, 1}} its first segment's second child
struct ProjectPlace {
    std::size_t Network = 0;
    std::vector<std::size_t> Segment;

    bool IsNetwork() const noexcept { return Segment.empty(); }
    bool operator==(const ProjectPlace&) const = default;
};

// A value of a cell: a name, a number, a kind, the ring, the fittings.
using CellValue = std::variant<std::string, double, SegmentKind, bool, FittingCounts>;

// A cell takes a value. The column says which value of the row: Name and InletPressure of a network;
// Name, Kind, Ring, StraightLength, Consumption and Fittings of a segment.
struct CellEdit {
    ProjectPlace Place;
    ProjectColumn Column = ProjectColumn::Name;
    CellValue Value;
};

// A row is put in at `Place`, which it then has: a network where Place is a network's, else a segment (with
// everything below it).
struct RowInsertion {
    ProjectPlace Place;
    std::variant<Network, Segment> Row;
};

// The row at `Place` is taken out, with everything below it.
struct RowRemoval {
    ProjectPlace Place;
};

// The row at `Place` changes places with the one before it (Up) or after it (Down), under the same parent.
struct RowMove {
    enum class Direction { Up, Down };
    ProjectPlace Place;
    Direction Towards = Direction::Up;
};

struct SettingsEdit {
    Settings Value;
};

struct TextsEdit {
    ProjectTexts Value;
};

using ProjectEdit = std::variant<CellEdit, RowInsertion, RowRemoval, RowMove, SettingsEdit, TextsEdit>;

// Whether `edit` can be applied to `project`: its place is there (for an insertion, its parent is, and the
// row stands at most one after the last), a move has a neighbour to change with, a cell edit names a value of
// its row and holds a value of that column's type.
bool CanApply(const Project& project, const ProjectEdit& edit);

// Applies `edit`, which CanApply, to `project` and returns the edit that undoes it: a cell's old value, the
// removal of an inserted row, the insertion of a removed one, the move back, the old settings or texts.
//   CellEdit {0, {0}}, StraightLength, 65 on the worked example -> CellEdit {0, {0}}, StraightLength, 60
//   RowRemoval {0, {0, 1}} -> RowInsertion {0, {0, 1}} of "B holü" with "Boya kabini" below it
//   RowMove {0, {0, 1}}, Up -> RowMove {0, {0, 0}}, Down
ProjectEdit ApplyEdit(Project& project, const ProjectEdit& edit);

// The segments below `network` at `path`'s parent: the network's own for a path of one index. nullptr for a
// path that leads nowhere.
std::vector<Segment>* SiblingsOf(Network& network, const std::vector<std::size_t>& path);
const std::vector<Segment>* SiblingsOf(const Network& network, const std::vector<std::size_t>& path);

}  // namespace tesmiran

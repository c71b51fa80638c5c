#pragma once

// A change to a project, as one value: a value of a row (a field), a row put in, taken out or moved, the
// settings, or the project's texts. Applied to a project it gives back the change that undoes it, so that the
// window's undo stack holds nothing but these (project/project_document.h applies them; the window's command
// keeps the change and its inverse). An edit names what it changes in the project, never where a view shows
// it: the tree's columns are the tree's own.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sizing/network.h"
#include "texts/project_fields.h"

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

// A value of a field: a name, a number, a kind, the ring, the fittings.
using FieldValue = std::variant<std::string, double, SegmentKind, bool, FittingCounts>;

// A field of the row at `Place` takes a value: Name and InletPressure of a network; Name, Kind, Ring,
// StraightLength, Consumption and Fittings of a segment (texts/project_fields.h).
struct FieldEdit {
    ProjectPlace Place;
    ProjectField Field = ProjectField::Name;
    FieldValue Value;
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

// The segment at `From`, with everything below it, goes to stand at `To`, which is counted in the project
// as it is once the segment is taken out: under another parent, in another network, or beside where it was.
//   the worked example, {0, {0, 1}} -> {0, {0, 0, 2}}: "B holü" the last line below "A holü"
struct RowRelocation {
    ProjectPlace From;
    ProjectPlace To;
};

struct SettingsEdit {
    Settings Value;
};

struct TextsEdit {
    ProjectTexts Value;
};

using ProjectEdit = std::variant<FieldEdit, RowInsertion, RowRemoval, RowMove, RowRelocation, SettingsEdit, TextsEdit>;

// Whether `edit` can be applied to `project`: its place is there (for an insertion, its parent is, and the
// row stands at most one after the last), a move has a neighbour to change with, a field edit names a field
// of its row and holds a value of that field's type. A segment put in or relocated leaves no segment deeper
// than kMostSegmentLevels (project/project_file.h: such a project could not be saved); a relocation moves a
// segment, not below itself, and to another place than its own.
bool CanApply(const Project& project, const ProjectEdit& edit);

// Applies `edit`, which CanApply, to `project` and returns the edit that undoes it: a field's old value, the
// removal of an inserted row, the insertion of a removed one, the move back, the relocation back, the old
// settings or texts.
//   FieldEdit {0, {0}}, StraightLength, 65 on the worked example -> FieldEdit {0, {0}}, StraightLength, 60
//   RowRemoval {0, {0, 1}} -> RowInsertion {0, {0, 1}} of "B holü" with "Boya kabini" below it
//   RowMove {0, {0, 1}}, Up -> RowMove {0, {0, 0}}, Down
//   RowRelocation {0, {0, 1}} -> {0, {0, 0, 2}} -> RowRelocation {0, {0, 0, 2}} -> {0, {0, 1}}
ProjectEdit ApplyEdit(Project& project, const ProjectEdit& edit);

// The segments below `network` at `path`'s parent: the network's own for a path of one index. nullptr for a
// path that leads nowhere.
std::vector<Segment>* SiblingsOf(Network& network, const std::vector<std::size_t>& path);
const std::vector<Segment>* SiblingsOf(const Network& network, const std::vector<std::size_t>& path);

// The place of the row before which a segment relocated from `from` to `to` is put, counted in the project
// before it is taken out (as Qt's models count a move's destination):
//   {0, {0, 1}} -> {0, {0, 0, 2}} gives {0, {0, 0, 2}}    {0, {0}} -> {0, {1}} gives {0, {2}}
ProjectPlace PlaceBeforeRemoval(const ProjectPlace& from, const ProjectPlace& to);
// The other way round: where a segment put before `before` (counted with the one at `from` still there) stands
// once the one at `from` is taken out; nullopt where `before` is below `from` itself.
//   {0, {0, 1}}, {0, {0, 0, 2}} -> {0, {0, 0, 2}}    {0, {0}}, {0, {2}} -> {0, {1}}    {0, {0}}, {0, {0, 3}} -> nullopt
std::optional<ProjectPlace> PlaceAfterRemoval(const ProjectPlace& from, const ProjectPlace& before);

// How many levels of segments `segment` holds, itself counted: 1 for one without segments below it.
int LevelsOf(const Segment& segment);

}  // namespace tesmiran

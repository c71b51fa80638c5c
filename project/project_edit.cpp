/*
 * Tests whether an edit fits a project, and applies it in place while building the edit that
 * reverses it. CanApply and ApplyEdit each visit the edit variant with one lambda for each kind,
 * and both find rows through the same path lookups. ApplyEdit does not repeat the tests: it
 * dereferences lookups and takes variant values on the strength of CanApply having accepted the
 * edit for the project as it stands. Places are plain indices, so an inverse fits the state its
 * edit left behind, and several edits must be undone last first.
 */
#include "project/project_edit.h"

#include <optional>
#include <span>
#include <utility>

namespace tesmiran {
namespace {

// Gathers the call operators of several lambdas into one object, so that std::visit picks one by
// the type of the edit. There is no catch-all lambda in either visit, so a new kind of edit does
// not compile until both handle it.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The pointer leads into `project.Networks`, so it lasts only until networks are put in or taken
// out.
const Network* NetworkAt(const Project& project, const ProjectPlace& place) {
    return place.Network < project.Networks.size() ? &project.Networks[place.Network] : nullptr;
}

// The segments that `path` ends among: the network's own for a path of one index; nullptr for an empty
// path or one whose parent is not there.
const std::vector<Segment>* Siblings(const Network& network, const std::vector<std::size_t>& path) {
    if (path.empty()) return nullptr;
    if (path.size() == 1) return &network.Segments;
    // Only the parent is looked up; the last index is left unchecked so that an insertion can name
    // the place after the last row. For {0, 1} this gives the children of segment {0}, even if it
    // has just one child.
    const Segment* parent = SegmentAt(network, std::span(path).first(path.size() - 1));
    return parent != nullptr ? &parent->Children : nullptr;
}

bool HasPlace(const Project& project, const ProjectPlace& place) {
    const Network* network = NetworkAt(project, place);
    return network != nullptr && (place.IsNetwork() || SegmentAt(*network, place.Segment) != nullptr);
}

// How many rows stand beside the row at `place`, itself counted.
std::size_t RowsBeside(const Project& project, const ProjectPlace& place) {
    if (place.IsNetwork()) return project.Networks.size();
    // Neither pointer is tested, so the place must have passed HasPlace, as it has in Neighbour.
    return Siblings(*NetworkAt(project, place), place.Segment)->size();
}

// The row's own index among the rows beside it.
std::size_t& IndexOf(ProjectPlace& place) { return place.IsNetwork() ? place.Network : place.Segment.back(); }

// Whether a row may stand at `place`: under a parent that is there, at most one after its last row.
bool CanStand(const Project& project, const ProjectPlace& place) {
    // With three networks, 3 is accepted and appends, while 4 is refused.
    if (place.IsNetwork()) return place.Network <= project.Networks.size();
    const Network* network = NetworkAt(project, place);
    if (network == nullptr) return false;
    const std::vector<Segment>* siblings = Siblings(*network, place.Segment);
    return siblings != nullptr && place.Segment.back() <= siblings->size();
}

// The place of the row's neighbour towards `direction`; nullopt where it has none there.
std::optional<ProjectPlace> Neighbour(const Project& project, const ProjectPlace& place, RowMove::Direction direction) {
    if (!HasPlace(project, place)) return std::nullopt;
    // The step is made on a copy, through a reference to its last index, so the parent stays the
    // same and the caller's place is untouched.
    ProjectPlace neighbour = place;
    std::size_t& at = IndexOf(neighbour);
    if (direction == RowMove::Direction::Up) {
        // The index is unsigned: stepping up from 0 would wrap round to a huge one.
        if (at == 0) return std::nullopt;
        --at;
    } else {
        // Among three rows, index 1 can step down to 2, but index 2 has no neighbour below.
        if (at + 1 >= RowsBeside(project, place)) return std::nullopt;
        ++at;
    }
    return neighbour;
}

// Whether `value` is of the type `column` holds on a network's row (`network`) or on a segment's.
bool FitsColumn(const CellValue& value, ProjectColumn column, bool network) {
    // The std::get calls in Exchange rely on this match; a value of another type would make them
    // throw std::bad_variant_access.
    switch (column) {
        case ProjectColumn::Name: return std::holds_alternative<std::string>(value);
        case ProjectColumn::InletPressure: return network && std::holds_alternative<double>(value);
        case ProjectColumn::Kind: return !network && std::holds_alternative<SegmentKind>(value);
        case ProjectColumn::Ring: return !network && std::holds_alternative<bool>(value);
        case ProjectColumn::StraightLength:
        case ProjectColumn::Consumption: return !network && std::holds_alternative<double>(value);
        case ProjectColumn::Fittings: return !network && std::holds_alternative<FittingCounts>(value);
        default: return false;  // a figure of the sizing, which no one types
    }
}

// Puts `value` into the cell (one FitsColumn takes) and returns what it held.
CellValue Exchange(Network& network, ProjectColumn column, const CellValue& value) {
    // Any column but Name is taken for the inlet pressure, since FitsColumn lets no other through
    // for a network.
    if (column == ProjectColumn::Name) return std::exchange(network.Name, std::get<std::string>(value));
    return std::exchange(network.InletPressure, std::get<double>(value));
}

CellValue Exchange(Segment& segment, ProjectColumn column, const CellValue& value) {
    switch (column) {
        case ProjectColumn::Name: return std::exchange(segment.Name, std::get<std::string>(value));
        case ProjectColumn::Kind: return std::exchange(segment.Kind, std::get<SegmentKind>(value));
        case ProjectColumn::Ring: return std::exchange(segment.Ring, std::get<bool>(value));
        case ProjectColumn::StraightLength: return std::exchange(segment.StraightLength, std::get<double>(value));
        case ProjectColumn::Consumption: return std::exchange(segment.Consumption, std::get<double>(value));
        // Stands for Fittings, the one column left that FitsColumn accepts on a segment.
        default: return std::exchange(segment.Fittings, std::get<FittingCounts>(value));
    }
}

Segment& SegmentOf(Project& project, const ProjectPlace& place) {
    // Casting const away is allowed because the project comes in as non-const. The place must
    // exist: neither the index nor the pointer is tested.
    return const_cast<Segment&>(*SegmentAt(project.Networks[place.Network], place.Segment));
}

}  // namespace

std::vector<Segment>* SiblingsOf(Network& network, const std::vector<std::size_t>& path) {
    return const_cast<std::vector<Segment>*>(Siblings(network, path));
}

const std::vector<Segment>* SiblingsOf(const Network& network, const std::vector<std::size_t>& path) {
    return Siblings(network, path);
}

bool CanApply(const Project& project, const ProjectEdit& edit) {
    return std::visit(
        Overloaded{
            [&](const CellEdit& cell) {
                return HasPlace(project, cell.Place) && FitsColumn(cell.Value, cell.Column, cell.Place.IsNetwork());
            },
            [&](const RowInsertion& insertion) {
                // The kind of row must agree with the kind of place, because ApplyEdit chooses
                // which type to take from the variant by the place alone.
                return CanStand(project, insertion.Place) &&
                       std::holds_alternative<Network>(insertion.Row) == insertion.Place.IsNetwork();
            },
            [&](const RowRemoval& removal) { return HasPlace(project, removal.Place); },
            [&](const RowMove& move) { return Neighbour(project, move.Place, move.Towards).has_value(); },
            [](const SettingsEdit&) { return true; },
            [](const TextsEdit&) { return true; },
        },
        edit);
}

ProjectEdit ApplyEdit(Project& project, const ProjectEdit& edit) {
    return std::visit(
        Overloaded{
            [&](const CellEdit& cell) -> ProjectEdit {
                // The new value is copied out of the const edit, which therefore stays whole and
                // can be applied again after an undo.
                CellValue old = cell.Place.IsNetwork()
                                    ? Exchange(project.Networks[cell.Place.Network], cell.Column, cell.Value)
                                    : Exchange(SegmentOf(project, cell.Place), cell.Column, cell.Value);
                return CellEdit{cell.Place, cell.Column, std::move(old)};
            },
            [&](const RowInsertion& insertion) -> ProjectEdit {
                const ProjectPlace& place = insertion.Place;
                if (place.IsNetwork()) {
                    // An index equal to the size gives the end iterator, so the network is
                    // appended.
                    project.Networks.insert(project.Networks.begin() + static_cast<std::ptrdiff_t>(place.Network),
                                            std::get<Network>(insertion.Row));
                } else {
                    std::vector<Segment>& siblings = *SiblingsOf(project.Networks[place.Network], place.Segment);
                    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(place.Segment.back()),
                                    std::get<Segment>(insertion.Row));
                }
                // The same place serves for the inverse: a row put in at {0, {0, 1}} stands there,
                // and the one it displaced is now at {0, {0, 2}}.
                return RowRemoval{place};
            },
            [&](const RowRemoval& removal) -> ProjectEdit {
                const ProjectPlace& place = removal.Place;
                if (place.IsNetwork()) {
                    const auto at = project.Networks.begin() + static_cast<std::ptrdiff_t>(place.Network);
                    Network removed = std::move(*at);
                    project.Networks.erase(at);
                    return RowInsertion{place, std::move(removed)};
                }
                std::vector<Segment>& siblings = *SiblingsOf(project.Networks[place.Network], place.Segment);
                const auto at = siblings.begin() + static_cast<std::ptrdiff_t>(place.Segment.back());
                // Moved out before the erase, which shifts later rows down over it; the segments
                // below it travel along in its Children.
                Segment removed = std::move(*at);
                siblings.erase(at);
                return RowInsertion{place, std::move(removed)};
            },
            [&](const RowMove& move) -> ProjectEdit {
                // Holds a value because CanApply asked the same question of Neighbour.
                ProjectPlace to = *Neighbour(project, move.Place, move.Towards);
                if (move.Place.IsNetwork()) {
                    std::swap(project.Networks[move.Place.Network], project.Networks[to.Network]);
                } else {
                    std::vector<Segment>& siblings = *SiblingsOf(project.Networks[move.Place.Network], move.Place.Segment);
                    // Whole segments are swapped, each with everything below it, so paths into
                    // either subtree change too.
                    std::swap(siblings[move.Place.Segment.back()], siblings[to.Segment.back()]);
                }
                // The inverse starts where the row now stands: {0, {0, 2}} moved Down gives {0,
                // {0, 3}}, Up.
                const RowMove::Direction back =
                    move.Towards == RowMove::Direction::Up ? RowMove::Direction::Down : RowMove::Direction::Up;
                return RowMove{std::move(to), back};
            },
            [&](const SettingsEdit& settings) -> ProjectEdit {
                return SettingsEdit{std::exchange(project.Sizing, settings.Value)};
            },
            [&](const TextsEdit& texts) -> ProjectEdit { return TextsEdit{std::exchange(project.Texts, texts.Value)}; },
        },
        edit);
}

}  // namespace tesmiran

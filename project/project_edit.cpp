#include "project/project_edit.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "project/project_file.h"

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

// Whether `value` is of the type `field` holds, on a network's row (`network`) or on a segment's.
bool FitsField(const FieldValue& value, ProjectField field, bool network) {
    if (network ? !IsNetworkField(field) : !IsSegmentField(field)) return false;
    switch (field) {
        case ProjectField::Name: return std::holds_alternative<std::string>(value);
        case ProjectField::Kind: return std::holds_alternative<SegmentKind>(value);
        case ProjectField::Ring: return std::holds_alternative<bool>(value);
        case ProjectField::InletPressure:
        case ProjectField::StraightLength:
        case ProjectField::Consumption: return std::holds_alternative<double>(value);
        case ProjectField::Fittings: return std::holds_alternative<FittingCounts>(value);
    }
    return false;
}

// Puts `value` into the field (one FitsField takes) and returns what it held.
FieldValue Exchange(Network& network, ProjectField field, const FieldValue& value) {
    if (field == ProjectField::Name) return std::exchange(network.Name, std::get<std::string>(value));
    return std::exchange(network.InletPressure, std::get<double>(value));
}

FieldValue Exchange(Segment& segment, ProjectField field, const FieldValue& value) {
    switch (field) {
        case ProjectField::Name: return std::exchange(segment.Name, std::get<std::string>(value));
        case ProjectField::Kind: return std::exchange(segment.Kind, std::get<SegmentKind>(value));
        case ProjectField::Ring: return std::exchange(segment.Ring, std::get<bool>(value));
        case ProjectField::StraightLength: return std::exchange(segment.StraightLength, std::get<double>(value));
        case ProjectField::Consumption: return std::exchange(segment.Consumption, std::get<double>(value));
        default: return std::exchange(segment.Fittings, std::get<FittingCounts>(value));
    }
}

// Whether a segment of `levels` levels may stand at `place` (a segment's): no deeper than a file holds.
bool FitsDepth(const ProjectPlace& place, int levels) {
    return place.Segment.size() - 1 + static_cast<std::size_t>(levels) <= static_cast<std::size_t>(kMostSegmentLevels);
}

// Whether the segment at `from` may go to `to` (RowRelocation), in the project before it goes.
bool CanRelocate(const Project& project, const ProjectPlace& from, const ProjectPlace& to) {
    if (from.IsNetwork() || to.IsNetwork() || from == to || !HasPlace(project, from)) return false;
    if (to.Network >= project.Networks.size()) return false;
    const ProjectPlace before = PlaceBeforeRemoval(from, to);
    // Not below itself.
    if (before.Network == from.Network && before.Segment.size() > from.Segment.size() &&
        std::equal(from.Segment.begin(), from.Segment.end(), before.Segment.begin())) {
        return false;
    }
    return CanStand(project, before) && FitsDepth(to, LevelsOf(*SegmentAt(project.Networks[from.Network], from.Segment)));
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

ProjectPlace PlaceBeforeRemoval(const ProjectPlace& from, const ProjectPlace& to) {
    ProjectPlace before = to;
    if (from.IsNetwork() && to.IsNetwork()) {
        if (to.Network >= from.Network) ++before.Network;
        return before;
    }
    if (from.IsNetwork() || to.Network != from.Network || to.Segment.size() < from.Segment.size()) return before;
    const std::size_t level = from.Segment.size() - 1;
    // Below the same parent as the segment taken out, at or after its place: one further on before it goes.
    if (std::equal(from.Segment.begin(), from.Segment.begin() + static_cast<std::ptrdiff_t>(level), to.Segment.begin()) &&
        to.Segment[level] >= from.Segment[level]) {
        ++before.Segment[level];
    }
    return before;
}

std::optional<ProjectPlace> PlaceAfterRemoval(const ProjectPlace& from, const ProjectPlace& before) {
    ProjectPlace after = before;
    if (from.IsNetwork() || before.IsNetwork() || before.Network != from.Network ||
        before.Segment.size() < from.Segment.size()) {
        return after;
    }
    const std::size_t level = from.Segment.size() - 1;
    if (!std::equal(from.Segment.begin(), from.Segment.begin() + static_cast<std::ptrdiff_t>(level), before.Segment.begin())) {
        return after;
    }
    if (before.Segment.size() > from.Segment.size() && before.Segment[level] == from.Segment[level]) return std::nullopt;
    if (before.Segment[level] > from.Segment[level]) --after.Segment[level];
    return after;
}

int LevelsOf(const Segment& segment) {
    int below = 0;
    for (const Segment& child : segment.Children) below = std::max(below, LevelsOf(child));
    return below + 1;
}

bool CanApply(const Project& project, const ProjectEdit& edit) {
    return std::visit(
        Overloaded{
            [&](const FieldEdit& field) {
                return HasPlace(project, field.Place) && FitsField(field.Value, field.Field, field.Place.IsNetwork());
            },
            [&](const RowInsertion& insertion) {
                if (!CanStand(project, insertion.Place)) return false;
                if (const auto* segment = std::get_if<Segment>(&insertion.Row)) {
                    return !insertion.Place.IsNetwork() && FitsDepth(insertion.Place, LevelsOf(*segment));
                }
                return insertion.Place.IsNetwork();
            },
            [&](const RowRemoval& removal) { return HasPlace(project, removal.Place); },
            [&](const RowMove& move) { return Neighbour(project, move.Place, move.Towards).has_value(); },
            [&](const RowRelocation& relocation) { return CanRelocate(project, relocation.From, relocation.To); },
            [](const SettingsEdit&) { return true; },
            [](const TextsEdit&) { return true; },
        },
        edit);
}

ProjectEdit ApplyEdit(Project& project, const ProjectEdit& edit) {
    return std::visit(
        Overloaded{
            [&](const FieldEdit& field) -> ProjectEdit {
                FieldValue old = field.Place.IsNetwork()
                                     ? Exchange(project.Networks[field.Place.Network], field.Field, field.Value)
                                     : Exchange(SegmentOf(project, field.Place), field.Field, field.Value);
                return FieldEdit{field.Place, field.Field, std::move(old)};
            },
            [&](const RowInsertion& insertion) -> ProjectEdit {
                const ProjectPlace& place = insertion.Place;
                if (place.IsNetwork()) {
                    project.Networks.insert(project.Networks.begin() + static_cast<std::ptrdiff_t>(place.Network),
                                            std::get<Network>(insertion.Row));
                } else {
                    std::vector<Segment>& siblings = *SiblingsOf(project.Networks[place.Network], place.Segment);
                    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(place.Segment.back()),
                                    std::get<Segment>(insertion.Row));
                }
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
                Segment removed = std::move(*at);
                siblings.erase(at);
                return RowInsertion{place, std::move(removed)};
            },
            [&](const RowMove& move) -> ProjectEdit {
                ProjectPlace to = *Neighbour(project, move.Place, move.Towards);
                if (move.Place.IsNetwork()) {
                    std::swap(project.Networks[move.Place.Network], project.Networks[to.Network]);
                } else {
                    std::vector<Segment>& siblings = *SiblingsOf(project.Networks[move.Place.Network], move.Place.Segment);
                    std::swap(siblings[move.Place.Segment.back()], siblings[to.Segment.back()]);
                }
                const RowMove::Direction back =
                    move.Towards == RowMove::Direction::Up ? RowMove::Direction::Down : RowMove::Direction::Up;
                return RowMove{std::move(to), back};
            },
            [&](const RowRelocation& relocation) -> ProjectEdit {
                std::vector<Segment>& from = *SiblingsOf(project.Networks[relocation.From.Network], relocation.From.Segment);
                const auto at = from.begin() + static_cast<std::ptrdiff_t>(relocation.From.Segment.back());
                Segment moved = std::move(*at);
                from.erase(at);
                std::vector<Segment>& to = *SiblingsOf(project.Networks[relocation.To.Network], relocation.To.Segment);
                to.insert(to.begin() + static_cast<std::ptrdiff_t>(relocation.To.Segment.back()), std::move(moved));
                return RowRelocation{relocation.To, relocation.From};
            },
            [&](const SettingsEdit& settings) -> ProjectEdit {
                return SettingsEdit{std::exchange(project.Sizing, settings.Value)};
            },
            [&](const TextsEdit& texts) -> ProjectEdit { return TextsEdit{std::exchange(project.Texts, texts.Value)}; },
        },
        edit);
}

}  // namespace tesmiran

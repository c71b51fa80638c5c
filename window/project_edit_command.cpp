/*
 * Makes a project edit undoable by swapping it with its inverse: ProjectModel::Apply carries out
 * an edit and returns the one that reverses it. redo() and undo() each store that return value for
 * the other, then tell the callback which edit was applied. SpotAfter finds the tree row to go to
 * after such an edit.
 */
#include "window/project_edit_command.h"

#include "project/project_model.h"

namespace tesmiran {

// `inverse_` starts as a mere copy of the edit; redo() must run before undo() to give it its real
// value, as QUndoStack does on push.
ProjectEditCommand::ProjectEditCommand(ProjectModel& model, ProjectEdit edit, const QString& text, Applied applied)
    : QUndoCommand(text), model_(model), edit_(std::move(edit)), inverse_(edit_), applied_(std::move(applied)) {}

void ProjectEditCommand::redo() {
    inverse_ = model_.Apply(edit_);
    if (applied_) applied_(edit_);
}

void ProjectEditCommand::undo() {
    edit_ = model_.Apply(inverse_);
    if (applied_) applied_(inverse_);
}

// `project` must already contain the edit.
std::optional<TreeSpot> SpotAfter(const ProjectEdit& applied, const Project& project) {
    if (const auto* cell = std::get_if<CellEdit>(&applied)) return TreeSpot{cell->Place, cell->Column};
    if (const auto* insertion = std::get_if<RowInsertion>(&applied)) return TreeSpot{insertion->Place};
    if (const auto* move = std::get_if<RowMove>(&applied)) {
        ProjectPlace moved = move->Place;
        std::size_t& at = moved.IsNetwork() ? moved.Network : moved.Segment.back();
        // The place names the row before the move: index 2 moved up is now at 1.
        at = move->Towards == RowMove::Direction::Up ? at - 1 : at + 1;
        return TreeSpot{moved};
    }
    if (const auto* removal = std::get_if<RowRemoval>(&applied)) {
        ProjectPlace spot = removal->Place;
        if (spot.IsNetwork()) {
            if (project.Networks.empty()) return std::nullopt;
            spot.Network = std::min(spot.Network, project.Networks.size() - 1);
            return TreeSpot{spot};
        }
        // The next sibling has taken the removed index, so the spot stays there; after removing
        // index 4 of five, min(4, 3) gives the new last row.
        const std::vector<Segment>* siblings = SiblingsOf(project.Networks[spot.Network], spot.Segment);
        std::size_t& at = spot.Segment.back();
        if (siblings->empty()) {
            // `at` refers to the element removed here and must not be used afterwards.
            spot.Segment.pop_back();  // the parent: the network's row for a segment at the compressor room
        } else {
            at = std::min(at, siblings->size() - 1);
        }
        return TreeSpot{spot};
    }
    return std::nullopt;
}

}  // namespace tesmiran

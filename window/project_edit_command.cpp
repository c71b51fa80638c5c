#include "window/project_edit_command.h"

#include "project/project_document.h"

namespace tesmiran {

ProjectEditCommand::ProjectEditCommand(ProjectDocument& document, std::vector<ProjectEdit> edits, const QString& text,
                                       Remember remember, Applied applied)
    : QUndoCommand(text),
      document_(document),
      edits_(std::move(edits)),
      inverses_(edits_),
      open_(edits_.size()),
      remember_(std::move(remember)),
      applied_(std::move(applied)) {}

void ProjectEditCommand::redo() {
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        if (const auto* removal = std::get_if<RowRemoval>(&edits_[i]); removal != nullptr && remember_) {
            open_[i] = remember_(removal->Place);
        }
        inverses_[i] = document_.Apply(edits_[i]);
        if (applied_) applied_(edits_[i], std::nullopt);
    }
}

void ProjectEditCommand::undo() {
    for (std::size_t i = edits_.size(); i-- > 0;) {
        edits_[i] = document_.Apply(inverses_[i]);
        if (applied_) applied_(inverses_[i], open_[i]);
    }
}

std::optional<TreeSpot> SpotAfter(const ProjectEdit& applied, const Project& project) {
    if (const auto* field = std::get_if<FieldEdit>(&applied)) return TreeSpot{field->Place, field->Field};
    if (const auto* insertion = std::get_if<RowInsertion>(&applied)) return TreeSpot{insertion->Place, {}};
    if (const auto* relocation = std::get_if<RowRelocation>(&applied)) return TreeSpot{relocation->To, {}};
    if (const auto* move = std::get_if<RowMove>(&applied)) {
        ProjectPlace moved = move->Place;
        std::size_t& at = moved.IsNetwork() ? moved.Network : moved.Segment.back();
        at = move->Towards == RowMove::Direction::Up ? at - 1 : at + 1;
        return TreeSpot{moved, {}};
    }
    if (const auto* removal = std::get_if<RowRemoval>(&applied)) {
        ProjectPlace spot = removal->Place;
        if (spot.IsNetwork()) {
            if (project.Networks.empty()) return std::nullopt;
            spot.Network = std::min(spot.Network, project.Networks.size() - 1);
            return TreeSpot{spot, {}};
        }
        const std::vector<Segment>* siblings = SiblingsOf(project.Networks[spot.Network], spot.Segment);
        std::size_t& at = spot.Segment.back();
        if (siblings->empty()) {
            spot.Segment.pop_back();  // the parent: the network's row for a segment at the compressor room
        } else {
            at = std::min(at, siblings->size() - 1);
        }
        return TreeSpot{spot, {}};
    }
    return std::nullopt;
}

}  // namespace tesmiran

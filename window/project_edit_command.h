#pragma once

// A change to the project on the project window's undo stack: one ProjectEdit (project/project_edit.h),
// applied through the model, with the edit that undoes it. Undo applies the one, redo the other, each time
// keeping what the model gives back.

#include <QUndoCommand>
#include <functional>

#include "project/project_edit.h"

namespace tesmiran {

class ProjectModel;

class ProjectEditCommand : public QUndoCommand {
public:
    // Called with the edit just applied, undo or redo, so that the window can show where it changed.
    using Applied = std::function<void(const ProjectEdit& applied)>;

    // `text` names the change in the menu: "Uzunluk" gives "Geri Al: Uzunluk".
    ProjectEditCommand(ProjectModel& model, ProjectEdit edit, const QString& text, Applied applied);

    void redo() override;
    void undo() override;

private:
    ProjectModel& model_;
    ProjectEdit edit_;
    ProjectEdit inverse_;
    Applied applied_;
};

// Where the tree is to stand after `applied` (in `project` as it left it): the cell that took a value, the
// row put in or moved, the row that took the place of one taken out (or the one before it, or its parent);
// nullopt for the settings and the texts, which are no row.
struct TreeSpot {
    ProjectPlace Place;
    ProjectColumn Column = ProjectColumn::Name;
};
std::optional<TreeSpot> SpotAfter(const ProjectEdit& applied, const Project& project);

}  // namespace tesmiran

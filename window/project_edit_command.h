#pragma once

// A change to the project on the project window's undo stack: one or more ProjectEdits
// (project/project_edit.h), applied in their order through the document as one step, with the edits that
// undo them. Undo applies the inverses the other way round, redo the edits, each time keeping what the
// document gives back. A segment taken out comes back open where it was open in the tree.

#include <QUndoCommand>
#include <functional>
#include <optional>
#include <vector>

#include "project/project_edit.h"

namespace tesmiran {

class ProjectDocument;

// The rows that stood open in the tree at and below a row, by their paths from it: {} the row itself,
// {0} its first child.
using OpenRows = std::vector<std::vector<std::size_t>>;

class ProjectEditCommand : public QUndoCommand {
public:
    // Called with each edit just applied, undo or redo, so that the window can show where it changed; for a
    // row put back that had been taken out, with the rows that were open at and below it, else nullopt.
    using Applied = std::function<void(const ProjectEdit& applied, const std::optional<OpenRows>& open)>;
    // The rows open at and below the row at `place`, asked before it is taken out.
    using Remember = std::function<OpenRows(const ProjectPlace& place)>;

    // `text` names the change in the menu: "Pres 1 — Uzunluk" gives "Geri Al: Pres 1 — Uzunluk".
    ProjectEditCommand(ProjectDocument& document, std::vector<ProjectEdit> edits, const QString& text,
                       Remember remember, Applied applied);

    void redo() override;
    void undo() override;

private:
    ProjectDocument& document_;
    std::vector<ProjectEdit> edits_;
    std::vector<ProjectEdit> inverses_;
    std::vector<std::optional<OpenRows>> open_;
    Remember remember_;
    Applied applied_;
};

// Where the tree is to stand after `applied` (in `project` as it left it): the field that took a value, the
// row put in or moved, the row that took the place of one taken out (or the one before it, or its parent);
// nullopt for the settings and the texts, which are no row.
struct TreeSpot {
    ProjectPlace Place;
    std::optional<ProjectField> Field;  // the row's name where none
};
std::optional<TreeSpot> SpotAfter(const ProjectEdit& applied, const Project& project);

}  // namespace tesmiran

#pragma once

// The project as the project window's tree shows it: a QAbstractItemModel over a ProjectDocument
// (project/project_document.h), its networks at the top (the name, the inlet pressure beside it, where the
// segments show their kind) and their segments
// below in their tree, one column for each value of a segment and each figure of its sizing
// (texts/project_columns.h). The model holds nothing of the project but where its rows stand and the texts
// of their figures once shown; it follows the document's signals: the rows that come, go and move, and after
// an edit dataChanged for the cells that show what changed (the field's cells, the figures of the networks
// sized again), nothing else.
//
// What is typed into a cell (setData) is the document's to read (EditOf) and to change (Change): the model
// only says which field of which row a cell shows. setData returns true once the change is made.
//
// Rows are dragged as the segments they are (SegmentsMimeData, project/segment_clipboard.h): moved within the
// tree as one relocation, copied from elsewhere as segments put in.

#include <QAbstractItemModel>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

#include "project/project_document.h"
#include "texts/project_columns.h"

namespace tesmiran {

// A row of the tree (project/project_model.cpp).
struct ProjectRow;

class ProjectModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // A role of our own: whether the row is a segment the sizing has a problem with (a bool, on every
    // column of the row), so that the window shows the warning icon beside it.
    static constexpr int WarningRole = Qt::UserRole + 1;
    // Which field of its row a cell shows, where a person gives it (FieldOf): a ProjectField as an int; no
    // value for a figure. So that a view chooses the editor of a cell by what it edits.
    static constexpr int FieldRole = Qt::UserRole + 2;

    explicit ProjectModel(ProjectDocument& document, QObject* parent = nullptr);
    ~ProjectModel() override;

    ProjectDocument& Document() const noexcept { return document_; }
    // The document's project, for a view that reads it beside the tree.
    const Project& Contents() const noexcept { return document_.Contents(); }

    // The field of its row that the cell at `index` shows, where a person gives it; nullopt for a figure.
    //   the network's row, Kind -> ProjectField::InletPressure    a segment's Flow -> nullopt
    std::optional<ProjectField> FieldOf(const QModelIndex& index) const;
    // The cell that shows `field` of the row at `place`; invalid where there is none.
    QModelIndex IndexOf(const ProjectPlace& place, ProjectField field) const;
    // The edit that `value` asks of the cell at `index` in `role` (the document's EditOf of the cell's
    // field): for EditRole, the text of a name or a number as typed, a kind's index, a segment's
    // FittingCounts; for CheckStateRole, the ring (Qt::Checked or not). Refused without a message where the
    // cell takes no value of that role.
    Outcome<std::optional<ProjectEdit>> EditOf(const QModelIndex& index, const QVariant& value, int role) const;

    // Where the row of `index` stands; an invalid index is no row (Network 0, an empty path is then
    // meaningless: check the index first).
    ProjectPlace PlaceOf(const QModelIndex& index) const;
    // The index of the row at `place` in `column`; invalid for a place that is not there.
    QModelIndex IndexAt(const ProjectPlace& place, ProjectColumn column = ProjectColumn::Name) const;
    static ProjectColumn ColumnOf(const QModelIndex& index) { return static_cast<ProjectColumn>(index.column()); }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Hands what EditOf makes of `value` to the document: true once the document holds it (where it held it
    // already too); false where the cell takes no such value, the typed text is refused (the window refuses
    // it where it is typed, with the message, before it comes here) or the change was not made.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // A move from this tree relocates the dragged segment (one step, "Taşı"); anything else puts in the
    // segments the data holds ("Kopyala": a copy with Ctrl, or a drag from another window). Either lands
    // below `parent`, before `row` or after its last row.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent) override;

    // The places of the distinct rows of `indexes`, in tree order, without those below another of them.
    std::vector<ProjectPlace> RowsOf(const QModelIndexList& indexes) const;

private:
    ProjectRow* RowOf(const QModelIndex& index) const;
    QModelIndex IndexOfRow(const ProjectRow* node, int column) const;
    ProjectRow* RowAt(const ProjectPlace& place) const;
    ProjectRow* ParentRowOf(const ProjectPlace& place) const;
    void Refresh();
    void Rebuild();
    void FollowInsertion(const ProjectPlace& place);
    void FollowRemoval(const ProjectPlace& place);
    void FollowMove(const ProjectPlace& from, const ProjectPlace& to);
    void AnnounceFigures(const std::vector<std::size_t>& networks);
    void AnnounceField(const ProjectPlace& place, ProjectField field);
    void AnnounceNumbers(const ProjectPlace& changed);
    void AnnounceColumns(const ProjectRow& parent, ProjectColumn first, ProjectColumn last, const QList<int>& roles = {});
    std::optional<ProjectPlace> DropPlace(int row, const QModelIndex& parent) const;
    QVariant SegmentData(const ProjectRow& node, ProjectColumn column, int role) const;
    QVariant NetworkData(const ProjectRow& node, ProjectColumn column, int role) const;

    ProjectDocument& document_;
    std::unique_ptr<ProjectRow> root_;
    // Tells a drag from this tree from one from another window.
    QUuid identity_ = QUuid::createUuid();
};

}  // namespace tesmiran

#pragma once

// The project as the project window's tree shows it: a QAbstractItemModel over a Project, its networks at
// the top (the name, the inlet pressure) and their segments below in their tree, one column for each value
// of a segment and each figure of its sizing (texts/project_columns.h). The model holds the project and its
// sizing (SizeNetworks under the project's settings), recomputed whole after every change; the view only
// shows them.
//
// Every change goes through one ProjectEdit (project/project_edit.h). What is typed into a cell (setData) is
// turned into an edit and handed to the edit hook, which the window sets to push it on its undo stack as
// a command that applies it here (Apply) and keeps the inverse Apply returns. Without a hook, setData
// applies it at once.

#include <QAbstractItemModel>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "project/project_edit.h"
#include "sizing/network.h"
#include "sizing/network_sizing.h"

namespace tesmiran {

// A row of the tree (project/project_model.cpp).
struct ProjectRow;

class ProjectModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // A role of our own: whether the row is a segment the sizing has a problem with (a bool, on every
    // column of the row), so that the window shows the warning icon beside it.
    static constexpr int WarningRole = Qt::UserRole + 1;

    explicit ProjectModel(QObject* parent = nullptr);
    ~ProjectModel() override;

    const Project& Contents() const noexcept { return project_; }
    // The sizing of each network, in their order, as it stands after the last change.
    const std::vector<NetworkSizing>& Sizings() const noexcept { return sizings_; }

    // Takes `project` in place of the one shown (a reset of the model), sized.
    void Reset(Project project);

    // Where the edits typed into the tree go.
    using EditHook = std::function<void(const ProjectEdit& edit)>;
    void SetEditHook(EditHook hook);

    // The edit that `value` asks of the cell at `index` in `role`: for EditRole, the text of a name or a
    // number as typed (a QString), a kind's index in the order of SegmentKind (an int), a segment's
    // FittingCounts; for CheckStateRole, the ring. A name is taken as one line of plain text
    // (OneLineOfPlainText); a number is read as the window reads its inputs (ReadNumber: both decimal
    // separators, "1.000" refused as reading two ways). nullopt where the cell takes no value of that role
    // or already holds it (nothing to change). Throws what is wrong with a typed number: the reading's
    // TypedNumberError; for a negative length or consumption, an InputError (NegativeBase) about
    // Input::PipeLength or Input::FreeAirFlow, as the window's own inputs say it; for an inlet pressure that
    // is not above 0, ErrorKind::NotAboveZero.
    //   the worked example, Uzunluk of "Ana hat", "65" -> CellEdit {0, {0}}, StraightLength, 65.0
    //   "60,0" there -> nullopt          "1.000" -> throws TypedNumberError (TwoReadings)
    std::optional<ProjectEdit> EditOf(const QModelIndex& index, const QVariant& value, int role) const;

    // Applies an edit that CanApply to the contents, with the rows' signals and dataChanged for every
    // figure, sizes the project again and returns the edit that undoes it (ApplyEdit).
    ProjectEdit Apply(const ProjectEdit& edit);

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
    // Takes what EditOf makes of `value`: hands it to the edit hook (or applies it without one) and returns
    // true; true too where it changes nothing; false where the cell takes no such value or the typed text is
    // refused (the window refuses it where it is typed, with the message, before it comes here).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // After every change and reset: the sizings are those of the contents now.
    void Recomputed();

private:
    ProjectRow* RowOf(const QModelIndex& index) const;
    QModelIndex IndexOfRow(const ProjectRow* node, int column) const;
    ProjectRow* RowAt(const ProjectPlace& place) const;
    void Recompute();
    void Refresh();
    void AnnounceAllFigures();
    QVariant SegmentData(const ProjectRow& node, ProjectColumn column, int role) const;
    QVariant NetworkData(const ProjectRow& node, ProjectColumn column, int role) const;

    Project project_;
    std::vector<NetworkSizing> sizings_;
    std::unique_ptr<ProjectRow> root_;
    EditHook editHook_;
};

}  // namespace tesmiran

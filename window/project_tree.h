#pragma once

// The project window's tree: the networks and their segments (project/project_model.h), one cell for each
// value and figure. A cell is edited where it stands (F2, a double click): a name or a number in a line
// field, a kind from a list, the ring with its check box, the fittings in "Eşdeğer Uzunluk". A typed text is
// checked before it is taken: one that is refused keeps its field open with the text selected, after the
// message. A segment the sizing has a problem with has the warning sign beside its name. The figures of the
// sizing stand on a tinted ground (of the palette's own colours), the values the user gives on the plain
// one. The names stay in view while the other columns scroll (window/frozen_name_column.h); the columns'
// widths follow their texts (window/column_widths.h).
//
// The keyboard, as in a table: the arrow keys go from cell to cell; typing on a cell starts editing it with
// what is typed (F2 and a double click open it as it is); Tab in an editor takes its text and edits the
// next cell of the row that is edited in place (Shift+Tab the one before), and Tab elsewhere leaves the
// tree. Home goes to the first segment of the network, End to the last row; Ctrl with Up or Down never moves
// the cursor (they move the row, in the window's menu). Left in the first column closes a segment's row or
// goes to its parent, and never closes a network.

#include <QPersistentModelIndex>
#include <QTreeView>
#include <functional>

namespace tesmiran {

class ColumnWidths;
class FrozenNameColumn;

class ProjectTree : public QTreeView {
    Q_OBJECT

public:
    explicit ProjectTree(QWidget* parent = nullptr);

    // Whether the text typed into the cell at `index` is taken: false after the refusal has been shown, where
    // `tell` asks for it to be shown.
    using TextCheck = std::function<bool(const QModelIndex& index, const QString& text, bool tell)>;
    void SetTextCheck(TextCheck check);

    // What editing a segment's fittings opens (the window's dialog); it sets the cell itself.
    using FittingsEditor = std::function<void(const QModelIndex& index)>;
    void SetFittingsEditor(FittingsEditor editor);

    void setModel(QAbstractItemModel* model) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // Every row opened, in both views (QTreeView's own tells no one).
    void expandAll();

    // The view that keeps the names in view, over this one's first column.
    FrozenNameColumn* Names() const noexcept { return names_; }
    ColumnWidths* Widths() const noexcept { return widths_; }

    using QTreeView::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Left and Right go from cell to cell along the row; in the first column, Right opens a row that is
    // closed and Left closes one that is open, or goes to its parent, as in any tree.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // After Tab (forward) or Shift+Tab in the editor of the current cell: the next cell of the row that is
    // edited in place, shown and editable (not the fittings' dialog, not the ring's check box), edited.
    void EditBeside(bool forward);

    FittingsEditor editFittings_;
    FrozenNameColumn* names_ = nullptr;
    ColumnWidths* widths_ = nullptr;
};

}  // namespace tesmiran

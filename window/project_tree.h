#pragma once

// The project window's tree: the networks and their segments (project/project_model.h), one cell for each
// value and figure. A cell is edited where it stands (F2, a double click): a name or a number in a line
// field, a kind from a list, the ring with its check box, the fittings in "Eşdeğer Uzunluk". A typed text is
// checked before it is taken: one that is refused keeps its field open with the text selected, after the
// message. A segment the sizing has a problem with has the warning sign beside its name. Tab leaves the
// tree; the arrow keys go from cell to cell.

#include <QPersistentModelIndex>
#include <QTreeView>
#include <functional>

namespace tesmiran {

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

    using QTreeView::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Left and Right go from cell to cell along the row; in the first column, Right opens a row that is
    // closed and Left closes one that is open, or goes to its parent, as in any tree.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    FittingsEditor editFittings_;
};

}  // namespace tesmiran

#pragma once

// The name column of the project window's tree, kept in view while the other columns scroll: a second view
// over the tree's model and selection that shows the first column alone, laid over the tree's own first
// column. Everything the two show is kept in step: the rows opened and closed, the scrolling, the current
// cell and the selection (one selection model), the rows' heights (one height for every row), the
// column's width. The tree keeps the focus and is what a screen reader reads; this view is not on the
// accessibility bus, so that each cell is heard once. A name is edited here, where it is seen.

#include <QTreeView>
#include <functional>

class QAbstractItemDelegate;

namespace tesmiran {

class FrozenNameColumn : public QTreeView {
    Q_OBJECT

public:
    // Over `tree`, as its child; `delegate` (its own, for a delegate serves one view) edits the names.
    FrozenNameColumn(QTreeView& tree, QAbstractItemDelegate* delegate);

    // Follows the tree's model and selection model (after the tree has taken its model).
    void Follow();

    // Opens the editor of the name at `index`, as the tree's edit does for its cells.
    bool EditName(const QModelIndex& index, EditTrigger trigger, QEvent* event) { return edit(index, trigger, event); }

    // What Tab and Shift+Tab in the name's editor do after it has closed: `forward` or back along the row.
    std::function<void(bool forward)> Tabbed;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The tree's context menu, whatever it is: a right click on a name is one on the tree's row.
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Place();

    QTreeView& tree_;
};

}  // namespace tesmiran

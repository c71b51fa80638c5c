#include "window/accessible_project_tree.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <utility>
#include <vector>

#include "window/accessible_interface.h"
#include "window/frozen_name_column.h"
#include "window/project_tree.h"

namespace tesmiran {
namespace {

class AccessibleTree;

// The rectangle of `rect` in `widget`, on the screen.
QRect OnScreen(const QWidget& widget, const QRect& rect) { return QRect(widget.mapToGlobal(rect.topLeft()), rect.size()); }

// A cell of the tree, or of its header where `index` is invalid and `section` names the column.
class Cell : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    Cell(ProjectTree* view, const QModelIndex& index, int section, int row)
        : view_(view), index_(index), section_(section), row_(row) {}

    bool Header() const { return !index_.isValid(); }

    bool isValid() const override { return view_ != nullptr && (Header() ? section_ < view_->header()->count() : index_.isValid()); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QWindow* window() const override { return view_ != nullptr ? view_->window()->windowHandle() : nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        const QAbstractItemModel& model = *view_->model();
        if (Header()) {
            if (kind == QAccessible::Name) return model.headerData(section_, Qt::Horizontal).toString();
            if (kind == QAccessible::Description) return model.headerData(section_, Qt::Horizontal, Qt::ToolTipRole).toString();
            return {};
        }
        switch (kind) {
            case QAccessible::Name: {
                QString name = index_.data(Qt::AccessibleTextRole).toString();
                if (name.isEmpty()) name = index_.data(Qt::DisplayRole).toString();
                // A check box without a word of its own is named by its column; its state says the rest.
                if (name.isEmpty() && Checkable()) name = model.headerData(index_.column(), Qt::Horizontal).toString();
                return name;
            }
            case QAccessible::Description: return index_.data(Qt::AccessibleDescriptionRole).toString();
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        if (Header()) {
            const QHeaderView& header = *view_->header();
            return OnScreen(header, QRect(header.sectionViewportPosition(section_), 0, header.sectionSize(section_), header.height()));
        }
        // The names are where their own view shows them, over the tree's first column.
        if (index_.column() == 0 && view_->Names() != nullptr) {
            return OnScreen(*view_->Names()->viewport(), view_->Names()->visualRect(index_));
        }
        return OnScreen(*view_->viewport(), view_->visualRect(index_));
    }

    QAccessible::Role role() const override {
        if (Header()) return QAccessible::ColumnHeader;
        // A check box is told as one, in its state too (checkable), which not every bridge hands on.
        if (Checkable()) return QAccessible::CheckBox;
        return index_.column() == 0 ? QAccessible::TreeItem : QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        if (Checkable()) {
            state.checkable = true;
            state.checked = index_.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        }
        const int column = Header() ? section_ : index_.column();
        if (view_->isColumnHidden(column) || !view_->isVisible()) {
            state.invisible = true;
            return state;
        }
        if (!view_->viewport()->rect().intersects(QRect(view_->viewport()->mapFromGlobal(rect().topLeft()), rect().size()))) {
            state.offscreen = true;
        }
        if (Header()) return state;
        const Qt::ItemFlags flags = index_.flags();
        if (flags.testFlag(Qt::ItemIsSelectable)) {
            state.selectable = true;
            state.focusable = true;
            state.selected = view_->selectionModel()->isSelected(index_);
            state.focused = view_->currentIndex() == index_ && view_->hasFocus();
        }
        state.editable = flags.testFlag(Qt::ItemIsEditable);
        if (index_.column() == 0 && view_->model()->hasChildren(index_)) {
            state.expandable = true;
            state.expanded = view_->isExpanded(index_);
            state.collapsed = !state.expanded;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // The table cell.
    bool isSelected() const override { return !Header() && isValid() && view_->selectionModel()->isSelected(index_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Header() ? section_ : index_.column(); }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // The actions: a check box toggles.
    QStringList actionNames() const override {
        return Checkable() && index_.flags().testFlag(Qt::ItemIsEnabled) ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action != toggleAction() || !Checkable()) return;
        const bool checked = index_.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        view_->model()->setData(index_, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool Checkable() const { return !Header() && isValid() && index_.flags().testFlag(Qt::ItemIsUserCheckable); }

    QPointer<ProjectTree> view_;
    QPersistentModelIndex index_;
    int section_;
    int row_;  // of the rows shown; -1 for the header's
};

// The tree, numbered as Qt's views number it: child i is the cell of row i / columns (the header's row 0)
// and column i % columns; then, while a cell is edited, the view that holds its editor.
class AccessibleTree : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleTree(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Tree) {
        // The view tells of some of these (as model changes) and not of others: each makes the numbering anew.
        const auto forget = [this] { Forget(); };
        QObject::connect(View(), &QTreeView::expanded, &watch_, forget);
        QObject::connect(View(), &QTreeView::collapsed, &watch_, forget);
    }

    // Follows the model the view has now (it may have none yet when this is made).
    void Watch() const {
        QAbstractItemModel* model = View()->model();
        if (model == watched_) return;
        if (watched_ != nullptr) QObject::disconnect(watched_, nullptr, &watch_, nullptr);
        watched_ = model;
        if (model == nullptr) return;
        auto* self = const_cast<AccessibleTree*>(this);
        const auto forget = [self] { self->Forget(); };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &watch_, forget);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &watch_, forget);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, &watch_, forget);
        QObject::connect(model, &QAbstractItemModel::modelReset, &watch_, forget);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &watch_, forget);
    }
    ~AccessibleTree() override { Forget(); }

    ProjectTree* View() const { return static_cast<ProjectTree*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int Columns() const { return View()->model() != nullptr ? View()->model()->columnCount() : 0; }

    const std::vector<QPersistentModelIndex>& Rows() const {
        Watch();
        if (!rowsKnown_) {
            rows_.clear();
            if (View()->model() != nullptr) {
                for (QModelIndex row = View()->model()->index(0, 0); row.isValid(); row = View()->indexBelow(row)) {
                    rows_.emplace_back(row);
                }
            }
            rowsKnown_ = true;
        }
        return rows_;
    }

    // The view whose viewport holds the open editor, with the keyboard: the tree's or the names'.
    QWidget* EditorHolder() const {
        const QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) return nullptr;
        if (View()->viewport()->isAncestorOf(focus)) return View()->viewport();
        if (View()->Names() != nullptr && View()->Names()->viewport()->isAncestorOf(focus)) return View()->Names();
        return nullptr;
    }

    int childCount() const override {
        return (static_cast<int>(Rows().size()) + 1) * Columns() + (EditorHolder() != nullptr ? 1 : 0);
    }

    QAccessibleInterface* child(int index) const override {
        const int columns = Columns();
        if (index < 0 || columns == 0) return nullptr;
        const int cells = (static_cast<int>(Rows().size()) + 1) * columns;
        if (index >= cells) {
            QWidget* holder = index == cells ? EditorHolder() : nullptr;
            return holder != nullptr ? QAccessible::queryAccessibleInterface(holder) : nullptr;
        }
        if (const auto known = cells_.constFind(index); known != cells_.cend()) {
            return QAccessible::accessibleInterface(*known);
        }
        const int row = index / columns - 1;
        const int column = index % columns;
        auto* cell = row < 0 ? new Cell(View(), {}, column, -1)
                             : new Cell(View(), Rows()[static_cast<std::size_t>(row)].sibling(Rows()[static_cast<std::size_t>(row)].row(), column), column, row);
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        if (child->object() != nullptr) {
            const int cells = (static_cast<int>(Rows().size()) + 1) * Columns();
            return child->object() == EditorHolder() ? cells : -1;
        }
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
            if (it.value() == id) return it.key();
        }
        return -1;
    }

    QAccessibleInterface* focusChild() const override {
        if (QWidget* holder = EditorHolder()) return QAccessible::queryAccessibleInterface(holder)->focusChild();
        const QModelIndex current = View()->currentIndex();
        if (!current.isValid() || !View()->hasFocus()) return nullptr;
        const int row = RowOf(current);
        return row < 0 ? nullptr : child((row + 1) * Columns() + current.column());
    }

    int RowOf(const QModelIndex& index) const {
        const QModelIndex first = index.siblingAtColumn(0);
        const auto& rows = Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == first) return static_cast<int>(i);
        }
        return -1;
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= Columns()) return nullptr;
        return child((row + 1) * Columns() + column);
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : View()->selectionModel()->selectedIndexes()) {
            const int row = RowOf(index);
            if (row >= 0) cells << cellAt(row, index.column());
        }
        return cells;
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QString columnDescription(int column) const override {
        return View()->model() != nullptr ? View()->model()->headerData(column, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Columns(); }
    int rowCount() const override { return static_cast<int>(Rows().size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Rows inserted, removed, opened or closed, the model reset: the numbering is made anew.
    void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

    void Forget() {
        rowsKnown_ = false;
        for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

private:
    mutable std::vector<QPersistentModelIndex> rows_;
    mutable bool rowsKnown_ = false;
    mutable QHash<int, QAccessible::Id> cells_;
    mutable QObject watch_;  // the context of the connections, which go with this
    mutable QPointer<QAbstractItemModel> watched_;
};

QList<QAccessibleInterface*> Cell::columnHeaderCells() const {
    QAccessibleInterface* tree = parent();
    return tree != nullptr ? QList<QAccessibleInterface*>{tree->child(columnIndex())} : QList<QAccessibleInterface*>{};
}

}  // namespace

void UseAccessibleProjectTree() { UseAccessibleInterface<ProjectTree, AccessibleTree>(); }

}  // namespace tesmiran

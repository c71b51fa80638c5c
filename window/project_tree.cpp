#include "window/project_tree.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include "project/project_model.h"
#include "sizing/network.h"
#include "texts/network_texts.h"
#include "texts/one_line_text.h"
#include "texts/project_column_keys.h"
#include "window/accessible_project_tree.h"
#include "window/breaks_as_blanks.h"
#include "window/column_widths.h"
#include "window/frozen_name_column.h"
#include "window/one_line_field.h"

namespace tesmiran {
namespace {

ProjectColumn ColumnOf(const QModelIndex& index) { return ProjectModel::ColumnOf(index); }

// The field of its row that the cell edits, as the model says it.
std::optional<ProjectField> FieldOf(const QModelIndex& index) {
    const QVariant field = index.data(ProjectModel::FieldRole);
    if (!field.isValid()) return std::nullopt;
    return static_cast<ProjectField>(field.toInt());
}

// Of the ground of a figure's cell: so much of the palette's highlight in its base, which tells the figures
// from the values in a light palette and a dark one alike, with the text's contrast kept.
constexpr double kFiguresTint = 0.12;

QColor Mixed(const QColor& base, const QColor& tint, double share) {
    const auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return QColor(mix(base.red(), tint.red()), mix(base.green(), tint.green()), mix(base.blue(), tint.blue()));
}

// Whether the cell shows a figure of the sizing rather than a value the user gives.
bool ShowsFigure(const QModelIndex& index) {
    return HoldsFigures(ColumnOf(index)) && !index.flags().testFlag(Qt::ItemIsEditable);
}

// The editors of the cells, and the warning sign beside a segment the sizing has a problem with.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    ProjectTree::TextCheck Check;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        editing_ = index;
        if (FieldOf(index) == ProjectField::Kind) {
            auto* kinds = new QComboBox(parent);
            for (SegmentKind kind : {SegmentKind::Main, SegmentKind::Distribution, SegmentKind::Connection}) {
                kinds->addItem(SegmentKindName(kind));
            }
            kinds->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
            return kinds;
        }
        auto* line = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (line == nullptr) return nullptr;
        if (FieldOf(index) == ProjectField::Name) {
            TakeAsOneLine(*line, kMostReportTextLength);
        } else {
            ShowPastedBreaksAsBlanks(*line);
        }
        // A screen reader names the field by the column it edits; a network's inlet pressure, shown beside its
        // name, by its own caption.
        line->setAccessibleName(FieldOf(index) == ProjectField::InletPressure
                                    ? ColumnCaption(ProjectColumn::InletPressure)
                                    : index.model()->headerData(index.column(), Qt::Horizontal).toString());
        return line;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* kinds = qobject_cast<QComboBox*>(editor)) {
            kinds->setCurrentIndex(index.data(Qt::EditRole).toInt());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* kinds = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, kinds->currentIndex(), Qt::EditRole);
            return;
        }
        if (auto* line = qobject_cast<QLineEdit*>(editor)) model->setData(index, line->text(), Qt::EditRole);
    }

    // One height for every cell, whatever it holds (a text, the warning sign, a check box): the names' view
    // and the tree then lay their rows out alike.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem tallest = option;
        const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
        tallest.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration |
                            QStyleOptionViewItem::HasCheckIndicator;
        tallest.text = QStringLiteral("Ag");
        const int side = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, option.widget);
        tallest.decorationSize = QSize(side, side);
        size.setHeight(std::max(size.height(), style->sizeFromContents(QStyle::CT_ItemViewItem, &tallest, QSize(), option.widget).height()));
        return size;
    }

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (ShowsFigure(index)) {
            const QPalette::ColorGroup group = option->state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
            const bool alternate = option->features.testFlag(QStyleOptionViewItem::Alternate);
            const QColor base = option->palette.color(group, alternate ? QPalette::AlternateBase : QPalette::Base);
            option->backgroundBrush = Mixed(base, option->palette.color(group, QPalette::Highlight), kFiguresTint);
        }
        if (ColumnOf(index) == ProjectColumn::Name && index.data(ProjectModel::WarningRole).toBool()) {
            const QStyle* style = option->widget != nullptr ? option->widget->style() : QApplication::style();
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->icon = style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, option->widget);
            const int side = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, option->widget);
            option->decorationSize = QSize(side, side);
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* line = qobject_cast<QLineEdit*>(object);
        if (line == nullptr) return QStyledItemDelegate::eventFilter(object, event);
        // The message box of a refusal takes the focus from the field: that is no leaving it, and the field
        // stays open for the text to be typed over.
        if (checking_) return event->type() == QEvent::FocusOut || QStyledItemDelegate::eventFilter(object, event);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool takes = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
            if (takes && !Takes(*line)) return true;  // the field stays open, the text selected
        } else if (event->type() == QEvent::FocusOut && !Unchanged(*line)) {
            // Leaving the field takes the text only where it would be taken on Return; one that is refused is
            // left (the cell keeps its value) and the refusal shown once the focus has gone.
            const QPersistentModelIndex index = editing_;
            const QString text = line->text();
            if (!Accepted(index, text, false)) {
                emit closeEditor(line, QAbstractItemDelegate::RevertModelCache);
                QTimer::singleShot(0, this, [this, index, text] { Accepted(index, text, true); });
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    bool Unchanged(const QLineEdit& line) const { return line.text() == editing_.data(Qt::EditRole).toString(); }

    // Whether the field's text is taken; after a refusal the field keeps the focus with its text selected.
    bool Takes(QLineEdit& line) {
        if (Unchanged(line) || Accepted(editing_, line.text(), true)) return true;
        line.setFocus(Qt::OtherFocusReason);
        line.selectAll();
        return false;
    }

    // Whether `text` is taken at `index`; the refusal is shown where `say` is.
    bool Accepted(const QPersistentModelIndex& index, const QString& text, bool say) {
        if (!index.isValid() || !Check) return true;
        if (!say) return Check(index, text, false);
        checking_ = true;
        const bool taken = Check(index, text, true);
        checking_ = false;
        return taken;
    }

    mutable QPersistentModelIndex editing_;
    bool checking_ = false;
};

}  // namespace

ProjectTree::ProjectTree(QWidget* parent) : QTreeView(parent) {
    UseAccessibleProjectTree();
    setObjectName(QStringLiteral("ProjectTree"));
    setItemDelegate(new CellDelegate(this));
    // Cell by cell, as in a table: the arrows go from value to value.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    setTabKeyNavigation(false);  // Tab leaves the tree
    auto* names = new CellDelegate(this);
    names_ = new FrozenNameColumn(*this, names);
    names_->Tabbed = [this](bool forward) { EditBeside(forward); };
}

void ProjectTree::SetTextCheck(TextCheck check) {
    static_cast<CellDelegate*>(itemDelegate())->Check = check;
    static_cast<CellDelegate*>(names_->itemDelegate())->Check = std::move(check);
}

void ProjectTree::setModel(QAbstractItemModel* model) {
    QTreeView::setModel(model);
    names_->Follow();
    if (widths_ == nullptr && model != nullptr) {
        widths_ = new ColumnWidths(*this);
        // The name column's edge is dragged in the names' header, which lies over the tree's.
        widths_->WatchDrags(*names_->header());
    }
}

void ProjectTree::expandAll() {
    QTreeView::expandAll();
    names_->expandAll();
}

void ProjectTree::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int across = horizontalScrollBar()->value();
    QTreeView::scrollTo(index, hint);
    if (!index.isValid()) return;
    // The names are always in view: a name never scrolls the other columns; any other cell is shown beside
    // the names, not under them.
    if (index.column() == 0) {
        horizontalScrollBar()->setValue(across);
        return;
    }
    const int covered = header()->sectionSize(0) - visualRect(index).left();
    if (covered > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}

void ProjectTree::keyPressEvent(QKeyEvent* event) {
    // +, - and * are typed into the cell, as any other text; the tree's own use of them (opening and
    // closing rows) would leave the two views apart and a cell's first character lost.
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Minus:
        case Qt::Key_Asterisk: QAbstractItemView::keyPressEvent(event); return;
        default: QTreeView::keyPressEvent(event);
    }
}

void ProjectTree::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool tabbed = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    QTreeView::closeEditor(editor, tabbed ? QAbstractItemDelegate::NoHint : hint);
    if (tabbed) EditBeside(hint == QAbstractItemDelegate::EditNextItem);
}

void ProjectTree::EditBeside(bool forward) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const int step = forward ? 1 : -1;
    for (int column = current.column() + step; column >= 0 && column < model()->columnCount(current.parent()); column += step) {
        const QModelIndex cell = current.siblingAtColumn(column);
        if (isColumnHidden(column) || ColumnOf(cell) == ProjectColumn::Fittings || !cell.flags().testFlag(Qt::ItemIsEditable)) {
            continue;
        }
        setCurrentIndex(cell);
        edit(cell);
        return;
    }
}

void ProjectTree::SetFittingsEditor(FittingsEditor editor) { editFittings_ = std::move(editor); }

QModelIndex ProjectTree::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return QTreeView::moveCursor(action, modifiers);
    // Ctrl+Up and Ctrl+Down move the row, Ctrl+Right and Ctrl+Left change its level; where it cannot move,
    // nothing moves, the cursor neither.
    if ((action == MoveUp || action == MoveDown || action == MoveRight || action == MoveLeft) &&
        modifiers.testFlag(Qt::ControlModifier)) {
        return current;
    }
    if (action == MoveHome && !modifiers.testFlag(Qt::ControlModifier)) {
        QModelIndex network = current.siblingAtColumn(0);
        while (network.parent().isValid()) network = network.parent();
        const QModelIndex first = model()->index(0, current.column(), network);
        return first.isValid() ? first : network.siblingAtColumn(current.column());
    }
    if (action == MoveRight || action == MoveLeft) {
        const bool right = (action == MoveRight) != isRightToLeft();
        const bool first = current.column() == 0;
        const bool opens = first && right && model()->hasChildren(current) && !isExpanded(current);
        const bool closes = first && !right;
        // A network stays open: the whole of it would go from view at a key meant to move the cursor. A
        // segment's row closes if it is open, else the cursor goes to its parent (whatever the style says).
        if (closes && !current.parent().isValid()) return current;
        if (closes && !(isExpanded(current) && model()->hasChildren(current))) return current.parent().siblingAtColumn(0);
        if (!opens && !closes) {
            // The next column shown; the hidden ones are passed over.
            for (int column = current.column() + (right ? 1 : -1); column >= 0 && column < model()->columnCount(current.parent());
                 column += right ? 1 : -1) {
                if (!isColumnHidden(column)) return current.siblingAtColumn(column);
            }
            return current;
        }
    }
    return QTreeView::moveCursor(action, modifiers);
}

bool ProjectTree::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A name is edited where it is seen, in the names' view over this one's first column.
    if (index.isValid() && index.column() == 0) return names_->EditName(index, trigger, event);
    if (index.isValid() && ColumnOf(index) == ProjectColumn::Fittings && index.flags().testFlag(Qt::ItemIsEditable)) {
        // The counts are edited in their dialog, not in the cell: on what opens an editor, and no other key.
        const bool opens = trigger == AllEditTriggers || ((trigger & editTriggers()) != 0 &&
                                                          (trigger == DoubleClicked || trigger == EditKeyPressed));
        if (!opens || !editFittings_) return false;
        const QPersistentModelIndex fittings = index;
        // After the event that asked for it: a modal dialog inside a key or mouse handler of the view would
        // run before the view has done with the event.
        QTimer::singleShot(0, this, [this, fittings] {
            if (fittings.isValid()) editFittings_(fittings);
        });
        return true;
    }
    return QTreeView::edit(index, trigger, event);
}

}  // namespace tesmiran

#include "window/project_tree.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include "project/project_model.h"
#include "sizing/network.h"
#include "texts/network_texts.h"
#include "texts/one_line_text.h"
#include "window/breaks_as_blanks.h"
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

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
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
    setObjectName(QStringLiteral("ProjectTree"));
    setItemDelegate(new CellDelegate(this));
    // Cell by cell, as in a table: the arrows go from value to value.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    setTabKeyNavigation(false);  // Tab leaves the tree
}

void ProjectTree::SetTextCheck(TextCheck check) { static_cast<CellDelegate*>(itemDelegate())->Check = std::move(check); }

void ProjectTree::SetFittingsEditor(FittingsEditor editor) { editFittings_ = std::move(editor); }

QModelIndex ProjectTree::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && (action == MoveRight || action == MoveLeft)) {
        const bool right = (action == MoveRight) != isRightToLeft();
        const bool first = current.column() == 0;
        const bool opens = first && right && model()->hasChildren(current) && !isExpanded(current);
        const bool closes = first && !right;
        if (!opens && !closes) {
            const int column = current.column() + (right ? 1 : -1);
            return column < model()->columnCount(current.parent()) ? current.siblingAtColumn(column) : current;
        }
    }
    return QTreeView::moveCursor(action, modifiers);
}

bool ProjectTree::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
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

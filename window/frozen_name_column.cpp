#include "window/frozen_name_column.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "window/accessible_interface.h"

namespace tesmiran {
namespace {

// What a screen reader is told of the view: nothing, the tree under it says it all; but while a name is
// edited here, the editor (in the viewport), which the tree gives as its child (window/accessible_project_tree.h).
class UnheardView : public QAccessibleWidget {
public:
    explicit UnheardView(QWidget* view) : QAccessibleWidget(view, QAccessible::Client) {}

    QAbstractItemView* View() const { return static_cast<QAbstractItemView*>(widget()); }
    bool Editing() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && View()->viewport()->isAncestorOf(focus);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = !Editing();
        state.focusable = false;
        return state;
    }
    int childCount() const override { return Editing() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && Editing() ? QAccessible::queryAccessibleInterface(View()->viewport()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && Editing() && child->object() == View()->viewport() ? 0 : -1;
    }
};

}  // namespace

FrozenNameColumn::FrozenNameColumn(QTreeView& tree, QAbstractItemDelegate* delegate) : QTreeView(&tree), tree_(tree) {
    UseAccessibleInterface<FrozenNameColumn, UnheardView>();
    setObjectName(QStringLiteral("FrozenNames"));
    setItemDelegate(delegate);
    // The tree has the keyboard; a click here gives it to the tree (mousePressEvent).
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(tree.selectionBehavior());
    setSelectionMode(tree.selectionMode());
    setEditTriggers(tree.editTriggers());
    setUniformRowHeights(tree.uniformRowHeights());
    setAlternatingRowColors(tree.alternatingRowColors());
    setIndentation(tree.indentation());
    setRootIsDecorated(tree.rootIsDecorated());
    setVerticalScrollMode(tree.verticalScrollMode());
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // The header's context menu is the tree's header's (the columns' menu), wherever it is asked for.
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QHeaderView& trees = *tree_.header();
        if (trees.contextMenuPolicy() == Qt::CustomContextMenu) {
            emit trees.customContextMenuRequested(trees.mapFromGlobal(header()->mapToGlobal(at)));
        }
    });

    connect(&tree_, &QTreeView::expanded, this, [this](const QModelIndex& index) { expand(index); });
    connect(&tree_, &QTreeView::collapsed, this, [this](const QModelIndex& index) { collapse(index); });
    connect(this, &QTreeView::expanded, &tree_, [this](const QModelIndex& index) { tree_.expand(index); });
    connect(this, &QTreeView::collapsed, &tree_, [this](const QModelIndex& index) { tree_.collapse(index); });
    connect(tree_.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, tree_.verticalScrollBar(), &QScrollBar::setValue);
    // The tree's range follows its rows first; this one's may lag by a layout, so the value is handed on
    // again once both have their ranges.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { verticalScrollBar()->setValue(tree_.verticalScrollBar()->value()); });
    connect(tree_.header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == 0 && header()->sectionSize(0) != size) header()->resizeSection(0, size);
        Place();
    });
    connect(header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == 0 && tree_.header()->sectionSize(0) != size) tree_.header()->resizeSection(0, size);
    });
    connect(tree_.header(), &QHeaderView::geometriesChanged, this, &FrozenNameColumn::Place);
    tree_.installEventFilter(this);
    tree_.viewport()->installEventFilter(this);
}

void FrozenNameColumn::Follow() {
    setModel(tree_.model());
    setSelectionModel(tree_.selectionModel());
    for (int section = 1; section < header()->count(); ++section) header()->setSectionHidden(section, true);
    header()->resizeSection(0, tree_.header()->sectionSize(0));
    Place();
}

void FrozenNameColumn::Place() {
    const int frame = tree_.frameWidth();
    setGeometry(frame, frame, tree_.header()->sectionSize(0),
                tree_.viewport()->height() + (tree_.isHeaderHidden() ? 0 : tree_.header()->height()));
    header()->setFixedHeight(tree_.header()->height());
}

bool FrozenNameColumn::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::Resize) Place();
    return QTreeView::eventFilter(object, event);
}

void FrozenNameColumn::mousePressEvent(QMouseEvent* event) {
    tree_.setFocus(Qt::MouseFocusReason);
    QTreeView::mousePressEvent(event);
}

void FrozenNameColumn::contextMenuEvent(QContextMenuEvent* event) {
    QContextMenuEvent onTree(event->reason(), tree_.viewport()->mapFromGlobal(viewport()->mapToGlobal(event->pos())), event->globalPos(),
                             event->modifiers());
    QCoreApplication::sendEvent(tree_.viewport(), &onTree);
    event->setAccepted(onTree.isAccepted());
}

void FrozenNameColumn::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool tabbed = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool hadFocus = editor != nullptr && editor->hasFocus();
    QTreeView::closeEditor(editor, tabbed ? QAbstractItemDelegate::NoHint : hint);
    if (hadFocus) tree_.setFocus(Qt::OtherFocusReason);
    if (tabbed && Tabbed) Tabbed(hint == QAbstractItemDelegate::EditNextItem);
}

}  // namespace tesmiran

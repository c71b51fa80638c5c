#include "window/column_widths.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <utility>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include "sizing/network_sizing.h"
#include "sizing/pipe_sizing.h"
#include "texts/network_texts.h"
#include "texts/project_columns.h"

namespace tesmiran {

// Whether the user is dragging an edge of a header: what resizes a section then is the user.
class DragWatch : public QObject {
public:
    using QObject::QObject;
    bool dragging = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) dragging = true;
        if (event->type() == QEvent::MouseButtonRelease) dragging = false;
        return QObject::eventFilter(object, event);
    }
};

namespace {

constexpr int kFittingsCharacters = 28;  // of the fittings' cell: two or three kinds at a glance

int Depth(QModelIndex index) {
    int depth = 0;
    for (index = index.parent(); index.isValid(); index = index.parent()) ++depth;
    return depth;
}

}  // namespace

QStringList ColumnWidths::PossibleTexts(int section) {
    QStringList texts;
    switch (static_cast<ProjectColumn>(section)) {
        case ProjectColumn::Kind:
            for (SegmentKind kind : {SegmentKind::Main, SegmentKind::Distribution, SegmentKind::Connection}) {
                texts << SegmentKindName(kind);
            }
            break;
        case ProjectColumn::Pipe:
            for (const StandardPipeSize& size : StandardPipeSizes) texts << QString::fromStdString(PipeSizeText(size));
            break;
        case ProjectColumn::DecidedBy:
            texts << DecidedByText(SizeDecidedBy::PressureLoss) << DecidedByText(SizeDecidedBy::Velocity);
            break;
        default: break;
    }
    return texts;
}

ColumnWidths::ColumnWidths(QTreeView& tree) : QObject(&tree), tree_(tree) {
    WatchDrags(*tree_.header());
    connect(tree_.header(), &QHeaderView::sectionResized, this, [this](int section, int, int) {
        if (resizing_) return;
        if (Dragging()) byUser_.insert(section);
        Schedule();  // a column shown again
    });

    QAbstractItemModel* model = tree_.model();
    connect(model, &QAbstractItemModel::dataChanged, this, &ColumnWidths::ScheduleCells);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnWidths::Schedule);
    connect(model, &QAbstractItemModel::rowsMoved, this, &ColumnWidths::Schedule);
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnWidths::Schedule);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnWidths::Schedule);
    connect(&tree_, &QTreeView::expanded, this, &ColumnWidths::Schedule);
    connect(tree_.verticalScrollBar(), &QScrollBar::valueChanged, this, &ColumnWidths::Schedule);
    QWidget* viewport = tree_.viewport();
    viewport->installEventFilter(this);
    viewport_ = viewport;
    for (int section = 0; section < model->columnCount(); ++section) possible_.push_back(PossibleTexts(section));
    Fit();
}

bool ColumnWidths::eventFilter(QObject* object, QEvent* event) {
    // Compared, not asked of the tree: the tree may be going, with its viewport's last events.
    if (event->type() == QEvent::Resize && object == viewport_) Schedule();
    return QObject::eventFilter(object, event);
}

// A drag of an edge in `header` is the user's; so is a double click on one, which fits the column to what
// it shows as the user asks: the width is theirs from then on.
void ColumnWidths::WatchDrags(QHeaderView& header) {
    auto* watch = new DragWatch(this);
    header.viewport()->installEventFilter(watch);
    watches_.push_back(watch);
    connect(&header, &QHeaderView::sectionHandleDoubleClicked, this, [this](int section) { byUser_.insert(section); });
}

bool ColumnWidths::Dragging() const {
    return std::any_of(watches_.begin(), watches_.end(), [](const DragWatch* watch) { return watch->dragging; });
}

void ColumnWidths::Schedule() {
    wholeScreen_ = true;
    ScheduleFit();
}

void ColumnWidths::ScheduleCells(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    changed_.emplace_back(topLeft, bottomRight);
    ScheduleFit();
}

void ColumnWidths::ScheduleFit() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        if (wholeScreen_) {
            Fit();
        } else {
            FitChangedCells();
        }
    });
}

template <typename Visit>
void ColumnWidths::ForEachRowOnScreen(Visit visit) const {
    // The rows on screen, the first partly hidden one and the last included.
    const int bottom = tree_.viewport()->height();
    for (QModelIndex row = tree_.indexAt(QPoint(1, 1)).siblingAtColumn(0); row.isValid(); row = tree_.indexBelow(row)) {
        if (tree_.visualRect(row).top() > bottom) break;
        visit(row);
    }
}

int ColumnWidths::TextWidth(const QString& text) const {
    // The margins a cell puts either side of its text (QCommonStyle's).
    const int margin = tree_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree_) + 1;
    return tree_.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

int ColumnWidths::CellWidth(int section, const QModelIndex& index) const {
    int width = tree_.sizeHintForIndex(index).width();
    if (section == 0) width += tree_.indentation() * (Depth(index) + (tree_.rootIsDecorated() ? 1 : 0));
    return width;
}

void ColumnWidths::Fit() {
    scheduled_ = false;
    wholeScreen_ = false;
    changed_.clear();
    QAbstractItemModel* model = tree_.model();
    if (model == nullptr) return;
    QHeaderView& header = *tree_.header();
    const int columns = model->columnCount();
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    for (int section = 0; section < columns; ++section) {
        int& width = widths[static_cast<std::size_t>(section)];
        width = header.sectionSizeHint(section);
        for (const QString& text : possible_[static_cast<std::size_t>(section)]) width = std::max(width, TextWidth(text));
    }
    ForEachRowOnScreen([&](const QModelIndex& row) {
        for (int section = 0; section < columns; ++section) {
            if (header.isSectionHidden(section)) continue;
            int& width = widths[static_cast<std::size_t>(section)];
            width = std::max(width, CellWidth(section, row.siblingAtColumn(section)));
        }
    });
    Widen(widths);
}

void ColumnWidths::FitChangedCells() {
    // Only the cells whose texts changed can widen a column: the rest were measured when they came on screen.
    scheduled_ = false;
    const auto changed = std::exchange(changed_, {});
    QAbstractItemModel* model = tree_.model();
    if (model == nullptr) return;
    QHeaderView& header = *tree_.header();
    std::vector<int> widths(static_cast<std::size_t>(model->columnCount()), 0);
    ForEachRowOnScreen([&](const QModelIndex& row) {
        const QModelIndex parent = row.parent();
        for (const auto& [topLeft, bottomRight] : changed) {
            if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent() != parent || row.row() < topLeft.row() ||
                row.row() > bottomRight.row()) {
                continue;
            }
            for (int section = topLeft.column(); section <= bottomRight.column() && section < static_cast<int>(widths.size());
                 ++section) {
                if (header.isSectionHidden(section)) continue;
                int& width = widths[static_cast<std::size_t>(section)];
                width = std::max(width, CellWidth(section, row.siblingAtColumn(section)));
            }
        }
    });
    Widen(widths);
}

void ColumnWidths::Widen(std::vector<int>& widths) {
    QHeaderView& header = *tree_.header();
    const int columns = static_cast<int>(widths.size());
    const int fittings = static_cast<int>(ProjectColumn::Fittings);
    if (fittings < columns) {
        int& width = widths[static_cast<std::size_t>(fittings)];
        width = std::min(width, std::max(header.sectionSizeHint(fittings),
                                         tree_.fontMetrics().averageCharWidth() * kFittingsCharacters));
    }
    resizing_ = true;
    for (int section = 0; section < columns; ++section) {
        if (byUser_.contains(section) || header.isSectionHidden(section)) continue;
        const int width = widths[static_cast<std::size_t>(section)];
        if (width > header.sectionSize(section)) header.resizeSection(section, width);
    }
    resizing_ = false;
}

}  // namespace tesmiran

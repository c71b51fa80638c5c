#pragma once

// The widths of the tree's columns follow their texts: after an edit, an insert, an open or a scroll, a
// column whose texts grew widens to fit them, and none ever narrows by itself. The texts measured are never
// every row's, so that an edit stays as quick at 10,000 lines as at 10:
// - the caption of every column;
// - the texts a column can hold, where they are few: every kind's name, every standard size, both decisions;
// - the cells of the rows on screen, at most a screenful: what is read is what fits, and a longer name
//   further down widens its column when it is scrolled to.
// After an edit only the changed cells among those on screen are measured: the others were when they came
// into view, and a column never narrows. Work is done once per turn of the event loop, however many changes
// the model signals in it. A column the
// user has set the width of (by dragging its edge) keeps that width. The fittings' column stops at a width
// of a few kinds: the cell shows their start, its tooltip all.

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QEvent;
class QHeaderView;
class QTreeView;

namespace tesmiran {

class ColumnWidths : public QObject {
    Q_OBJECT

public:
    // Follows the texts of `tree` (which outlives this) from now on.
    explicit ColumnWidths(QTreeView& tree);

    // Widens the columns to their texts now, rather than at the next turn of the event loop.
    void Fit();

    // Counts a drag in `header` (another view's, which hands its widths on to the tree's) as the user's too.
    void WatchDrags(QHeaderView& header);

    // Whether the user has set the width of the column at `section`.
    bool SetByUser(int section) const { return byUser_.contains(section); }

    // The texts the column at `section` can hold besides those of the rows, in the locale shown
    // (the kinds' names, the standard sizes, the decisions); empty for the other columns.
    static QStringList PossibleTexts(int section);

protected:
    // The tree's viewport resized: shown for the first time (a project opened before its window was), or
    // made taller, with rows on screen that were not measured.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // A fit of the rows on screen at the next turn of the event loop; of the cells in view among those
    // changed (ScheduleCells), where nothing else asked for more.
    void Schedule();
    void ScheduleCells(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void ScheduleFit();
    void FitChangedCells();
    void Widen(std::vector<int>& widths);
    template <typename Visit>
    void ForEachRowOnScreen(Visit visit) const;
    int TextWidth(const QString& text) const;
    int CellWidth(int section, const QModelIndex& index) const;

    QTreeView& tree_;
    const QObject* viewport_ = nullptr;  // the tree's, whose resizing brings rows on screen
    bool Dragging() const;

    QSet<int> byUser_;
    std::vector<class DragWatch*> watches_;
    bool scheduled_ = false;
    bool wholeScreen_ = false;
    // The cells the model said changed since the last fit.
    std::vector<std::pair<QPersistentModelIndex, QPersistentModelIndex>> changed_;
    bool resizing_ = false;
    std::vector<QStringList> possible_;
};

}  // namespace tesmiran

#pragma once

// The single-line schematic of every network of a project (report/schematic_layout.h), one below another,
// beside the tree: a second view of the project document through the tree's model and its selection model.
// A click on a line makes its row the tree's current one; the tree's current row is highlighted here and
// scrolled into view. F2 or a double click asks for the row to be edited in the tree (EditRequested). The
// arrow keys move along the lines as in the tree: Up and Down to the line before and after in the tree's
// order, Left to the line it starts from, Right to its first child. Ctrl and the wheel, Ctrl++ and Ctrl+-
// zoom, FitToWindow shows it whole; a drag or the scroll bars pan. The lines are coloured by a choice
// (SetColouring) with a legend at the top; a line the sizing has a problem with has the tree's warning sign
// and the reason as its tool tip. It follows every change of the document: after each, it lays out again the
// networks whose figures or rows changed. A screen reader knows each line as an item named as its row in the
// tree (its number, its name, its figures and its pressure).

#include <QAbstractScrollArea>
#include <QPersistentModelIndex>
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "report/schematic_layout.h"
#include "texts/schematic_texts.h"

class QItemSelectionModel;
class QPaintDevice;

namespace tesmiran {

class ProjectModel;
struct SchematicColours;

class SchematicView : public QAbstractScrollArea {
    Q_OBJECT

public:
    SchematicView(ProjectModel& model, QItemSelectionModel& selection, QWidget* parent = nullptr);

    void SetColouring(SchematicColouring colouring);
    SchematicColouring Colouring() const noexcept { return colouring_; }

    double Zoom() const noexcept { return zoom_; }
    void ZoomIn();
    void ZoomOut();
    void FitToWindow();

    // The layouts of the networks as drawn now, each from its origin in the drawing (before the zoom).
    const std::vector<SchematicLayout>& Layouts() const noexcept { return layouts_; }
    QPointF OriginOf(std::size_t network) const { return origins_[network]; }
    // Where the line of the segment at `place` is drawn in the viewport now; empty where it is none.
    QRectF ViewportRectOf(std::size_t network, std::size_t index) const;
    // The place of the line at a point of the viewport; nullopt where there is none.
    std::optional<std::pair<std::size_t, std::size_t>> LineAtViewport(QPointF point) const;
    // The line highlighted: the tree's current row where it is a segment.
    std::optional<std::pair<std::size_t, std::size_t>> Highlighted() const;
    // How often the networks were laid out since the view was made: one for each network laid out again.
    std::size_t LayoutsMade() const noexcept { return layoutsMade_; }

    // The whole drawing on `device` in `colours`, without a highlight or a legend, scaled to fit its width:
    // for a picture or a PDF of it.
    QSizeF DrawingSize() const;
    void PaintWhole(QPainter& painter, const SchematicColours& colours) const;

    // The spoken name of a line, as the tree's row says it.
    QString SpokenName(std::size_t network, std::size_t index) const;
    QModelIndex IndexOfLine(std::size_t network, std::size_t index) const;
    std::size_t LineCount() const;
    // The line at `position` counted over all networks, in their order, and back.
    std::pair<std::size_t, std::size_t> LineAtPosition(std::size_t position) const;

signals:
    void EditRequested(const QModelIndex& index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void MarkAll();
    void LayOutChanged();
    void Place();
    void UpdateScrollBars();
    void SetZoom(double zoom, QPointF keep);
    void MakeCurrent(std::size_t network, std::size_t index);
    void FollowCurrent(const QModelIndex& current);
    double LegendHeight() const;
    std::array<QString, 5> LegendNow() const;
    QPointF Offset() const;

    ProjectModel& model_;
    QItemSelectionModel& selection_;
    SchematicColouring colouring_ = SchematicColouring::OutletPressure;
    std::vector<SchematicLayout> layouts_;
    std::vector<std::vector<std::optional<double>>> shares_;
    std::vector<QPointF> origins_;
    std::set<std::size_t> dirty_;
    bool allDirty_ = true;
    QSizeF size_;
    double zoom_ = 1.0;
    std::size_t layoutsMade_ = 0;
    std::optional<QPoint> dragFrom_;
    QPoint scrollFrom_;
};

}  // namespace tesmiran

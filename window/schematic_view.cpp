#include "window/schematic_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <map>

#include "project/pipe_catalogue.h"
#include "project/project_model.h"
#include "report/schematic_painting.h"
#include "window/accessible_interface.h"

namespace tesmiran {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.05;
constexpr double kMostZoom = 8.0;

// One line of the schematic for a screen reader, looked up by its position each time it is asked.
class AccessibleLine : public QAccessibleInterface {
public:
    AccessibleLine(SchematicView* view, std::size_t position) : view_(view), position_(position) {}

    bool isValid() const override { return view_ != nullptr && position_ < view_->LineCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_->window()->windowHandle(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        const auto [network, index] = view_->LineAtPosition(position_);
        if (kind == QAccessible::Name) return view_->SpokenName(network, index);
        if (kind == QAccessible::Description) return view_->IndexOfLine(network, index).data(Qt::ToolTipRole).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const auto [network, index] = view_->LineAtPosition(position_);
        const QRect local = view_->ViewportRectOf(network, index).toAlignedRect();
        return QRect(view_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        if (isValid() && view_->Highlighted() == view_->LineAtPosition(position_)) {
            state.selected = true;
            state.focused = view_->hasFocus();
        }
        return state;
    }

private:
    SchematicView* view_;
    std::size_t position_;
};

class AccessibleSchematic : public QAccessibleWidget {
public:
    explicit AccessibleSchematic(QWidget* widget) : QAccessibleWidget(widget, QAccessible::List) {}
    ~AccessibleSchematic() override {
        for (const auto& [position, id] : lines_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(View()->LineCount()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || static_cast<std::size_t>(index) >= View()->LineCount()) return nullptr;
        const auto known = lines_.find(static_cast<std::size_t>(index));
        if (known != lines_.end()) return QAccessible::accessibleInterface(known->second);
        auto* line = new AccessibleLine(View(), static_cast<std::size_t>(index));
        lines_.emplace(static_cast<std::size_t>(index), QAccessible::registerAccessibleInterface(line));
        return line;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [position, id] : lines_) {
            if (QAccessible::accessibleInterface(id) == child) return static_cast<int>(position);
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        const auto highlighted = View()->Highlighted();
        if (!highlighted) return nullptr;
        for (std::size_t position = 0; position < View()->LineCount(); ++position) {
            if (View()->LineAtPosition(position) == *highlighted) return child(static_cast<int>(position));
        }
        return nullptr;
    }

private:
    SchematicView* View() const { return static_cast<SchematicView*>(widget()); }
    mutable std::map<std::size_t, QAccessible::Id> lines_;
};

}  // namespace

SchematicView::SchematicView(ProjectModel& model, QItemSelectionModel& selection, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model), selection_(selection) {
    UseAccessibleInterface<SchematicView, AccessibleSchematic>();
    setObjectName(QStringLiteral("Schematic"));
    setAccessibleName(SchematicDockTitle());
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(false);
    ProjectDocument& document = model_.Document();
    connect(&document, &ProjectDocument::WasReset, this, &SchematicView::MarkAll);
    connect(&document, &ProjectDocument::RowInserted, this, &SchematicView::MarkAll);
    connect(&document, &ProjectDocument::RowRemoved, this, &SchematicView::MarkAll);
    connect(&document, &ProjectDocument::RowMoved, this, &SchematicView::MarkAll);
    connect(&document, &ProjectDocument::FiguresChanged, this, [this](const std::vector<std::size_t>& networks) {
        dirty_.insert(networks.begin(), networks.end());
    });
    connect(&document, &ProjectDocument::FieldChanged, this,
            [this](const ProjectPlace& place, ProjectField) { dirty_.insert(place.Network); });
    connect(&document, &ProjectDocument::Recomputed, this, &SchematicView::LayOutChanged);
    connect(&selection_, &QItemSelectionModel::currentChanged, this, &SchematicView::FollowCurrent);
    LayOutChanged();
}

void SchematicView::MarkAll() { allDirty_ = true; }

void SchematicView::LayOutChanged() {
    const ProjectDocument& document = model_.Document();
    const Project& project = document.Contents();
    const LabelMeasure measure = MeasureOf(font());
    const QLocale locale;
    if (allDirty_ || layouts_.size() != project.Networks.size()) {
        layouts_.assign(project.Networks.size(), {});
        shares_.assign(project.Networks.size(), {});
        dirty_.clear();
        for (std::size_t n = 0; n < project.Networks.size(); ++n) dirty_.insert(n);
        allDirty_ = false;
    }
    const std::vector<PipeSeries> series = dirty_.empty() ? std::vector<PipeSeries>() : SeriesOfProject(project);
    for (std::size_t n : dirty_) {
        if (n >= layouts_.size()) continue;
        layouts_[n] =
            LayOutSchematic(project.Networks[n], document.Sizings()[n], project.Sizing, series, measure, locale);
        shares_[n] = SharesOf(project.Networks[n], document.Sizings()[n], project.Sizing, colouring_);
        ++layoutsMade_;
    }
    dirty_.clear();
    Place();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    viewport()->update();
}

void SchematicView::Place() {
    const double h = fontMetrics().height();
    origins_.clear();
    double y = h;
    double width = 0;
    for (const SchematicLayout& layout : layouts_) {
        origins_.push_back(QPointF(h, y) - layout.Bounds.topLeft());
        y += layout.Bounds.height() + 2 * h;
        width = std::max(width, layout.Bounds.width() + 2 * h);
    }
    size_ = QSizeF(width, y);
    UpdateScrollBars();
}

std::array<QString, 5> SchematicView::LegendNow() const {
    const Project& project = model_.Contents();
    const double inlet = project.Networks.empty() ? 0.0 : project.Networks.front().InletPressure;
    // Each network's pressures are coloured against its own inlet: in bar where all have the same one, else
    // as the share of the permitted loss lost on the way, which holds for every network alike.
    const bool oneInlet = std::all_of(project.Networks.begin(), project.Networks.end(),
                                      [&](const Network& network) { return network.InletPressure == inlet; });
    const SchematicColouring shown =
        colouring_ == SchematicColouring::OutletPressure && !oneInlet ? SchematicColouring::BudgetUsed : colouring_;
    return LegendTexts(shown, inlet, project.Sizing.PermittedLoss, QLocale());
}

double SchematicView::LegendHeight() const {
    const double h = fontMetrics().height();
    return PaintLegend(nullptr, QPointF(h / 2, 0.3 * h), viewport()->width() - h, colouring_, LegendNow(), PaperColours(),
                       font()) + 0.6 * h;
}

void SchematicView::UpdateScrollBars() {
    const QSize area = viewport()->size();
    const int width = static_cast<int>(std::ceil(size_.width() * zoom_));
    const int height = static_cast<int>(std::ceil(size_.height() * zoom_));
    const int shown = area.height() - static_cast<int>(LegendHeight());
    horizontalScrollBar()->setRange(0, std::max(0, width - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setSingleStep(fontMetrics().height());
    verticalScrollBar()->setRange(0, std::max(0, height - shown));
    verticalScrollBar()->setPageStep(shown);
    verticalScrollBar()->setSingleStep(fontMetrics().height());
}

QPointF SchematicView::Offset() const {
    return QPointF(-horizontalScrollBar()->value(), LegendHeight() - verticalScrollBar()->value());
}

void SchematicView::SetColouring(SchematicColouring colouring) {
    colouring_ = colouring;
    const ProjectDocument& document = model_.Document();
    const Project& project = document.Contents();
    for (std::size_t n = 0; n < shares_.size() && n < project.Networks.size(); ++n) {
        shares_[n] = SharesOf(project.Networks[n], document.Sizings()[n], project.Sizing, colouring_);
    }
    viewport()->update();
}

void SchematicView::SetZoom(double zoom, QPointF keep) {
    const QPointF drawing = (keep - Offset()) / zoom_;
    zoom_ = std::clamp(zoom, kLeastZoom, kMostZoom);
    UpdateScrollBars();
    const QPointF scroll = drawing * zoom_ - (keep - QPointF(0, LegendHeight()));
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(scroll.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(scroll.y())));
    viewport()->update();
}

void SchematicView::ZoomIn() { SetZoom(zoom_ * kZoomStep, QRectF(viewport()->rect()).center()); }
void SchematicView::ZoomOut() { SetZoom(zoom_ / kZoomStep, QRectF(viewport()->rect()).center()); }

void SchematicView::FitToWindow() {
    if (size_.isEmpty()) return;
    const double shown = viewport()->height() - LegendHeight();
    zoom_ = std::clamp(std::min(viewport()->width() / size_.width(), shown / size_.height()), kLeastZoom, 2.0);
    UpdateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

QRectF SchematicView::ViewportRectOf(std::size_t network, std::size_t index) const {
    if (network >= layouts_.size() || index >= layouts_[network].Lines.size()) return {};
    const QRectF bounds = LineBounds(layouts_[network].Lines[index]).translated(origins_[network]);
    return QRectF(bounds.topLeft() * zoom_ + Offset(), bounds.size() * zoom_);
}

std::optional<std::pair<std::size_t, std::size_t>> SchematicView::LineAtViewport(QPointF point) const {
    if (point.y() < LegendHeight()) return std::nullopt;
    const QPointF drawing = (point - Offset()) / zoom_;
    for (std::size_t n = 0; n < layouts_.size(); ++n) {
        const int index = LineAt(layouts_[n], drawing - origins_[n], 3 / zoom_);
        if (index >= 0) return std::pair{n, static_cast<std::size_t>(index)};
    }
    return std::nullopt;
}

std::optional<std::pair<std::size_t, std::size_t>> SchematicView::Highlighted() const {
    const QModelIndex current = selection_.currentIndex();
    if (!current.isValid()) return std::nullopt;
    const ProjectPlace place = model_.PlaceOf(current);
    if (place.IsNetwork() || place.Network >= layouts_.size()) return std::nullopt;
    for (const SchematicLine& line : layouts_[place.Network].Lines) {
        if (line.Path == place.Segment) return std::pair{place.Network, line.Index};
    }
    return std::nullopt;
}

QModelIndex SchematicView::IndexOfLine(std::size_t network, std::size_t index) const {
    if (network >= layouts_.size() || index >= layouts_[network].Lines.size()) return {};
    return model_.IndexAt({network, layouts_[network].Lines[index].Path});
}

QString SchematicView::SpokenName(std::size_t network, std::size_t index) const {
    if (network >= layouts_.size() || index >= layouts_[network].Lines.size()) return {};
    const SchematicLine& line = layouts_[network].Lines[index];
    const QModelIndex name = IndexOfLine(network, index);
    const QString number = model_.IndexAt({network, line.Path}, ProjectColumn::Number).data().toString();
    return SpokenLine(number, name.data().toString(), line.Figures.Text, line.MachinePressure.Text,
                      line.Warning ? name.data(Qt::ToolTipRole).toString() : QString());
}

std::size_t SchematicView::LineCount() const {
    std::size_t count = 0;
    for (const SchematicLayout& layout : layouts_) count += layout.Lines.size();
    return count;
}

std::pair<std::size_t, std::size_t> SchematicView::LineAtPosition(std::size_t position) const {
    for (std::size_t n = 0; n < layouts_.size(); ++n) {
        if (position < layouts_[n].Lines.size()) return {n, position};
        position -= layouts_[n].Lines.size();
    }
    return {layouts_.size(), 0};
}

void SchematicView::MakeCurrent(std::size_t network, std::size_t index) {
    const QModelIndex row = IndexOfLine(network, index);
    if (!row.isValid()) return;
    selection_.setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SchematicView::FollowCurrent(const QModelIndex&) {
    const auto highlighted = Highlighted();
    if (highlighted) {
        const QRectF rect = ViewportRectOf(highlighted->first, highlighted->second);
        const QRectF shown = QRectF(viewport()->rect()).adjusted(0, LegendHeight(), 0, 0);
        if (!shown.contains(rect)) {
            // Scrolled so that the line stands whole, a little in from the edge where it can.
            const double margin = fontMetrics().height();
            int dx = 0, dy = 0;
            if (rect.left() < shown.left() || rect.width() > shown.width()) dx = static_cast<int>(rect.left() - shown.left() - margin);
            else if (rect.right() > shown.right()) dx = static_cast<int>(rect.right() - shown.right() + margin);
            if (rect.top() < shown.top()) dy = static_cast<int>(rect.top() - shown.top() - margin);
            else if (rect.bottom() > shown.bottom()) dy = static_cast<int>(rect.bottom() - shown.bottom() + margin);
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
            verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
        }
        if (hasFocus() && QAccessible::isActive()) {
            std::size_t position = highlighted->second;
            for (std::size_t n = 0; n < highlighted->first; ++n) position += layouts_[n].Lines.size();
            QAccessibleEvent event(this, QAccessible::Focus);
            event.setChild(static_cast<int>(position));
            QAccessible::updateAccessibility(&event);
        }
    }
    viewport()->update();
}

QSizeF SchematicView::DrawingSize() const { return size_; }

void SchematicView::PaintWhole(QPainter& painter, const SchematicColours& colours) const {
    // The font of the layout in the drawing's own units, whatever the device's resolution.
    QFont drawn = font();
    drawn.setPixelSize(QFontInfo(font()).pixelSize());
    painter.fillRect(QRectF(QPointF(0, 0), size_), colours.Background);
    for (std::size_t n = 0; n < layouts_.size(); ++n) {
        painter.save();
        painter.translate(origins_[n]);
        PaintSchematic(painter, layouts_[n], shares_[n], colours, drawn, -1, PaintWarningTriangle, layouts_[n].Bounds);
        painter.restore();
    }
}

void SchematicView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const SchematicColours colours = ColoursFor(palette());
    painter.fillRect(viewport()->rect(), colours.Background);
    const auto highlighted = Highlighted();
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    const WarningPainter warning = [&](QPainter& on, const QRectF& square) {
        const QRectF device = on.transform().mapRect(square);
        const QPixmap pixmap = warningIcon.pixmap(device.size().toSize(), devicePixelRatioF());
        on.drawPixmap(square, pixmap, QRectF(QPointF(0, 0), pixmap.size()));
    };
    painter.save();
    painter.setClipRect(QRectF(0, LegendHeight(), viewport()->width(), viewport()->height() - LegendHeight()));
    painter.translate(Offset());
    painter.scale(zoom_, zoom_);
    const QRectF shown = QRectF(QPointF(0, 0), QSizeF(viewport()->size()) / zoom_).translated(-Offset() / zoom_);
    for (std::size_t n = 0; n < layouts_.size(); ++n) {
        painter.save();
        painter.translate(origins_[n]);
        const int selected = highlighted && highlighted->first == n ? static_cast<int>(highlighted->second) : -1;
        PaintSchematic(painter, layouts_[n], shares_[n], colours, font(), selected, warning, shown.translated(-origins_[n]));
        painter.restore();
    }
    painter.restore();
    // The legend stays at the top, over a band of the background.
    painter.fillRect(QRectF(0, 0, viewport()->width(), LegendHeight()), colours.Background);
    const double h = fontMetrics().height();
    PaintLegend(&painter, QPointF(h / 2, 0.3 * h), viewport()->width() - h, colouring_, LegendNow(), colours, font());
    if (hasFocus() && !highlighted) {
        painter.setPen(QPen(colours.Text, 1, Qt::DotLine));
        painter.drawRect(viewport()->rect().adjusted(1, 1, -2, -2));
    }
}

void SchematicView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void SchematicView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const double steps = event->angleDelta().y() / 120.0;
        if (steps != 0) SetZoom(zoom_ * std::pow(kZoomStep, steps), event->position());
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void SchematicView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    if (const auto line = LineAtViewport(event->position())) {
        MakeCurrent(line->first, line->second);
    } else {
        dragFrom_ = event->position().toPoint();
        scrollFrom_ = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void SchematicView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_) return QAbstractScrollArea::mouseMoveEvent(event);
    const QPoint moved = event->position().toPoint() - *dragFrom_;
    horizontalScrollBar()->setValue(scrollFrom_.x() - moved.x());
    verticalScrollBar()->setValue(scrollFrom_.y() - moved.y());
    event->accept();
}

void SchematicView::mouseReleaseEvent(QMouseEvent* event) {
    if (dragFrom_) {
        dragFrom_.reset();
        viewport()->unsetCursor();
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void SchematicView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const auto line = LineAtViewport(event->position())) {
        MakeCurrent(line->first, line->second);
        emit EditRequested(IndexOfLine(line->first, line->second));
        event->accept();
        return;
    }
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void SchematicView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::ZoomIn) ||
        ((event->modifiers() & Qt::ControlModifier) && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal))) {
        return ZoomIn();
    }
    if (event->matches(QKeySequence::ZoomOut) || ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_Minus)) {
        return ZoomOut();
    }
    const auto highlighted = Highlighted();
    if (event->key() == Qt::Key_F2) {
        if (highlighted) emit EditRequested(IndexOfLine(highlighted->first, highlighted->second));
        return;
    }
    if (event->modifiers() & ~Qt::KeypadModifier) return QAbstractScrollArea::keyPressEvent(event);
    const std::size_t count = LineCount();
    if (count == 0) return QAbstractScrollArea::keyPressEvent(event);
    std::size_t position = 0;
    bool known = false;
    if (highlighted) {
        position = highlighted->second;
        for (std::size_t n = 0; n < highlighted->first; ++n) position += layouts_[n].Lines.size();
        known = true;
    }
    std::optional<std::size_t> to;
    switch (event->key()) {
        case Qt::Key_Down: to = known ? std::min(position + 1, count - 1) : 0; break;
        case Qt::Key_Up: to = known && position > 0 ? position - 1 : 0; break;
        case Qt::Key_Home: to = 0; break;
        case Qt::Key_End: to = count - 1; break;
        case Qt::Key_Right:
            // Its first child follows it in the tree's order.
            if (known) {
                const auto [network, index] = *highlighted;
                const std::vector<SchematicLine>& lines = layouts_[network].Lines;
                if (index + 1 < lines.size() && lines[index + 1].Path.size() > lines[index].Path.size()) to = position + 1;
            }
            break;
        case Qt::Key_Left:
            if (known) {
                const auto [network, index] = *highlighted;
                const std::vector<SchematicLine>& lines = layouts_[network].Lines;
                for (std::size_t i = index; i-- > 0;) {
                    if (lines[i].Path.size() + 1 == lines[index].Path.size()) {
                        to = position - (index - i);
                        break;
                    }
                }
            }
            break;
        default: return QAbstractScrollArea::keyPressEvent(event);
    }
    if (to) {
        const auto [network, index] = LineAtPosition(*to);
        MakeCurrent(network, index);
    }
    event->accept();
}

bool SchematicView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto line = LineAtViewport(help->pos())) {
            const QModelIndex index = IndexOfLine(line->first, line->second);
            const QString reason = index.data(Qt::ToolTipRole).toString();
            QToolTip::showText(help->globalPos(), reason.isEmpty() ? SpokenName(line->first, line->second) : reason, viewport());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void SchematicView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        MarkAll();
        LayOutChanged();
    }
}

void SchematicView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

}  // namespace tesmiran

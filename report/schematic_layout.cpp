#include "report/schematic_layout.h"

#include <algorithm>
#include <set>

#include "texts/network_figures.h"
#include "texts/one_line_text.h"
#include "texts/schematic_texts.h"

namespace tesmiran {
namespace {

// In line heights of the labels' font.
constexpr double kPad = 0.5;           // between a line's ends and its labels
constexpr double kShortestLine = 3.0;  // a line, however short its labels
constexpr double kRowHeight = 3.2;     // the name, the line, the figures and the room between rows
constexpr double kLoopDepth = 0.9;     // a ring's loop below its line
constexpr double kLineFromTop = 1.6;   // the line below its row's top: the name above it
constexpr double kSymbol = 0.9;        // a machine's square, the inlet's circle 1.2 of it

struct Placed {
    double Start = 0.0;
    double End = 0.0;
    int LastChildRow = -1;  // the row of its last child where it has more than one
    // The labels' widths, measured once: measuring is most of the layout's time.
    double NameWidth = 0.0;
    double FiguresWidth = 0.0;
    double PressureWidth = 0.0;
};

class Builder {
public:
    Builder(const Network& network, const NetworkSizing& sizing, const Settings& settings,
            std::span<const PipeSeries> series, const LabelMeasure& measure, const QLocale& locale)
        : network_(network), sizing_(sizing), settings_(settings), series_(series), measure_(measure), locale_(locale),
          h_(measure.LineHeight) {}

    SchematicLayout Build() {
        SchematicLayout layout;
        layout.InletName.Text = OneLineOfPlainText(QString::fromStdString(network_.Name), kMostReportTextLength);
        layout.InletPressure.Text = InletText(network_.InletPressure, locale_);
        const double inletEnd =
            std::max({kSymbol * 1.2 * h_, measure_.Width(layout.InletName.Text), measure_.Width(layout.InletPressure.Text)}) +
            kPad * h_;
        int row = 0;
        int lastTopRow = -1;
        std::vector<std::size_t> path;
        for (std::size_t i = 0; i < network_.Segments.size(); ++i) {
            if (i > 0) row = nextRow_;
            path.push_back(i);
            lastTopRow = row;
            Place(network_.Segments[i], path, inletEnd, row);
            path.pop_back();
        }
        rows_ = std::max(nextRow_, 1);
        rowTops_.assign(static_cast<std::size_t>(rows_) + 1, 0.0);
        for (int r = 0; r < rows_; ++r) {
            rowTops_[static_cast<std::size_t>(r) + 1] =
                rowTops_[static_cast<std::size_t>(r)] + (kRowHeight + (ringRows_.count(r) > 0 ? kLoopDepth : 0.0)) * h_;
        }
        const double y0 = Y(0);
        layout.InletSymbol = QRectF(0, y0 - kSymbol * 0.6 * h_, kSymbol * 1.2 * h_, kSymbol * 1.2 * h_);
        layout.InletName.Box = QRectF(0, rowTops_[0], measure_.Width(layout.InletName.Text), h_);
        layout.InletPressure.Box = QRectF(0, layout.InletSymbol.bottom() + 0.2 * h_,
                                          measure_.Width(layout.InletPressure.Text), h_);
        if (lastTopRow > 0) layout.InletTrunk = QLineF(inletEnd, y0, inletEnd, Y(lastTopRow));
        layout.InletFeed = QLineF(layout.InletSymbol.right(), y0, inletEnd, y0);

        for (std::size_t i = 0; i < lines_.size(); ++i) Finish(lines_[i], placed_[i]);
        layout.Lines = std::move(lines_);
        layout.RowTops = rowTops_;
        QRectF bounds = layout.InletSymbol | layout.InletName.Box | layout.InletPressure.Box;
        for (const SchematicLine& line : layout.Lines) bounds |= LineBounds(line);
        layout.Bounds = bounds;
        return layout;
    }

private:
    double Y(int row) const { return rowTops_[static_cast<std::size_t>(row)] + kLineFromTop * h_; }

    SegmentResult ResultAt(std::size_t index) const {
        return index < sizing_.Segments.size() ? sizing_.Segments[index] : SegmentResult{};
    }

    // Puts `segment` at `row` from `start`, then everything below it; the rows below it that it takes are
    // from nextRow_ on.
    void Place(const Segment& segment, std::vector<std::size_t>& path, double start, int row) {
        const std::size_t index = lines_.size();
        const SegmentResult result = ResultAt(index);
        const PipeSeries* series = result.Problem != SegmentProblem::UnknownSeries && result.Series < series_.size()
                                       ? &series_[result.Series]
                                       : nullptr;
        const SegmentFigures figures = FiguresOfSegment(result, segment.Kind, settings_, locale_, series);
        SchematicLine line;
        line.Index = index;
        line.Path = path;
        line.Row = row;
        line.Warning = result.Problem != SegmentProblem::None;
        line.Name.Text = OneLineOfPlainText(QString::fromStdString(segment.Name), kMostReportTextLength);
        line.Figures.Text = LineFiguresText(figures.Pipe, segment.StraightLength, locale_);
        line.Machine = segment.Children.empty();
        if (line.Machine) line.MachinePressure.Text = MachinePressureText(figures.OutletPressure);
        line.Ring = segment.Ring;
        if (segment.Ring) ringRows_.insert(row);
        const double nameWidth = measure_.Width(line.Name.Text) + (line.Warning ? h_ : 0.0);
        const double figuresWidth = measure_.Width(line.Figures.Text);
        const double pressureWidth = line.Machine ? measure_.Width(line.MachinePressure.Text) : 0.0;
        const double length = std::max(kShortestLine * h_, std::max(nameWidth, figuresWidth) + 2 * kPad * h_);
        lines_.push_back(std::move(line));
        placed_.push_back({start, start + length, -1, nameWidth, figuresWidth, pressureWidth});
        nextRow_ = std::max(nextRow_, row + 1);
        for (std::size_t c = 0; c < segment.Children.size(); ++c) {
            const int childRow = c == 0 ? row : nextRow_;
            path.push_back(c);
            Place(segment.Children[c], path, start + length, childRow);
            path.pop_back();
            if (c > 0) placed_[index].LastChildRow = childRow;
        }
    }

    void Finish(SchematicLine& line, const Placed& placed) const {
        const double y = Y(line.Row);
        line.Line = QLineF(placed.Start, y, placed.End, y);
        if (placed.LastChildRow >= 0) line.Trunk = QLineF(placed.End, y, placed.End, Y(placed.LastChildRow));
        const double left = placed.Start + kPad * h_;
        line.Name.Box = QRectF(left, y - (kLineFromTop - 0.3) * h_, placed.NameWidth, h_);
        double figuresTop = y + 0.2 * h_;
        if (ringRows_.count(line.Row) > 0) figuresTop += kLoopDepth * h_;
        line.Figures.Box = QRectF(left, figuresTop, placed.FiguresWidth, h_);
        if (line.Ring) {
            const double x0 = left, x1 = placed.End - kPad * h_, bottom = y + (kLoopDepth - 0.1) * h_;
            line.Loop = QPolygonF({QPointF(x0, y), QPointF(x0, bottom), QPointF(x1, bottom), QPointF(x1, y), QPointF(x0, y)});
        }
        if (line.Machine) {
            line.MachineSymbol = QRectF(placed.End, y - kSymbol / 2 * h_, kSymbol * h_, kSymbol * h_);
            line.MachinePressure.Box = QRectF(line.MachineSymbol.right() + kPad / 2 * h_, y - h_ / 2, placed.PressureWidth, h_);
        }
    }

    const Network& network_;
    const NetworkSizing& sizing_;
    const Settings& settings_;
    std::span<const PipeSeries> series_;
    const LabelMeasure& measure_;
    const QLocale& locale_;
    const double h_;
    std::vector<SchematicLine> lines_;
    std::vector<Placed> placed_;
    std::set<int> ringRows_;
    std::vector<double> rowTops_;
    int nextRow_ = 0;
    int rows_ = 0;
};

}  // namespace

SchematicLayout LayOutSchematic(const Network& network, const NetworkSizing& sizing, const Settings& settings,
                                std::span<const PipeSeries> series, const LabelMeasure& measure,
                                const QLocale& locale) {
    return Builder(network, sizing, settings, series, measure, locale).Build();
}

QRectF LineBounds(const SchematicLine& line) {
    QRectF bounds = QRectF(line.Line.p1(), line.Line.p2()).normalized() | line.Name.Box | line.Figures.Box;
    if (!line.Loop.isEmpty()) bounds |= line.Loop.boundingRect();
    if (line.Machine) bounds |= line.MachineSymbol | line.MachinePressure.Box;
    return bounds;
}

int LineAt(const SchematicLayout& layout, QPointF point, double slack) {
    const auto near = [&](const QRectF& box) { return box.adjusted(-slack, -slack, slack, slack).contains(point); };
    for (const SchematicLine& line : layout.Lines) {
        const QRectF along = QRectF(line.Line.p1(), line.Line.p2()).normalized();
        if (near(along) || near(line.Name.Box) || near(line.Figures.Box) ||
            (!line.Loop.isEmpty() && near(line.Loop.boundingRect())) || (line.Machine && near(line.MachineSymbol)) ||
            (line.Machine && near(line.MachinePressure.Box))) {
            return static_cast<int>(line.Index);
        }
    }
    return -1;
}

}  // namespace tesmiran

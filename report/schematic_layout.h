#pragma once

// The single-line schematic of a network as geometry, without a widget or a page: where each line, each
// label and each machine stands, in units of the font that measures the labels (a window's pixels, a page's
// points). The window's schematic and the report's pages draw it (report/schematic_painting.h).
//
// The compressor room's inlet stands at the top left. Each segment is a horizontal line on a row of its
// own, labelled with its name above and its size and length below; its first child goes on along the same
// row and the others branch off downwards at a right angle, from a vertical trunk at the segment's end, each
// on the next free row below everything of the one before it (the rows are the tree's, the machines' in
// tree order). A ring main is drawn as a closed loop on its line. A segment without children ends in a
// machine's symbol, its name being the line's, above it, and its pressure to the right.
//
// So no two lines cross (a trunk passes only rows of its own segment's subtree, all of which start to its
// right), no label overlaps another (every label stands inside its own line's span of its own row, or right
// of the row's last line), and each segment is drawn once.
//   the worked example: rows "Ana hat — A holü — Pres 1", "Pres 2" (off A holü's trunk), "B holü — Boya
//   kabini" (off Ana hat's trunk)

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "sizing/network.h"
#include "sizing/network_sizing.h"
#include "sizing/pipe_series.h"

namespace tesmiran {

// The width of a text in the font of the labels, and the height of its line.
struct LabelMeasure {
    std::function<double(const QString&)> Width;
    double LineHeight = 0.0;
};

struct SchematicLabel {
    QString Text;
    QRectF Box;
};

// One segment as drawn.
struct SchematicLine {
    std::size_t Index = 0;  // in the network's sizing (NetworkSizing::Segments, tree order)
    std::vector<std::size_t> Path;
    int Row = 0;
    QLineF Line;                 // from its inlet (its parent's end) to its end, left to right
    std::optional<QLineF> Trunk;  // where its children other than the first branch off: down from its end
    QPolygonF Loop;               // a ring main: a closed polygon on its line (first point = last); else empty
    SchematicLabel Name;          // above the line; room for the warning sign at its left where it has one
    SchematicLabel Figures;       // below the line (below the loop of a ring)
    bool Warning = false;         // the sizing has a problem with it (SegmentResult::Problem)
    bool Ring = false;
    bool Machine = false;         // no children: a machine's symbol at its end
    QRectF MachineSymbol;
    SchematicLabel MachinePressure;
};

struct SchematicLayout {
    QRectF InletSymbol;
    SchematicLabel InletName;      // the network's name
    SchematicLabel InletPressure;  // "Giriş 7 bar"
    QLineF InletFeed;                  // from the inlet's symbol to where the first segment starts
    std::optional<QLineF> InletTrunk;  // where the segments at the compressor room other than the first start
    std::vector<SchematicLine> Lines;  // in tree order: Lines[i].Index == i
    std::vector<double> RowTops;       // the top of each row, and after the last, the bottom of the drawing
    QRectF Bounds;                     // everything drawn
};

// The layout of `network` as sized in `sizing` with `series` (the pipe series it was sized with, whose
// sizes its labels name), the labels in `locale`'s figures (texts/network_figures.h) measured with `measure`.
SchematicLayout LayOutSchematic(const Network& network, const NetworkSizing& sizing, const Settings& settings,
                                std::span<const PipeSeries> series, const LabelMeasure& measure,
                                const QLocale& locale);

// The index of the line at `point`: on its line, its loop or one of its labels, within `slack` of it; -1 for
// none.
int LineAt(const SchematicLayout& layout, QPointF point, double slack);

// Where the line of `index` stands with its labels and its machine.
QRectF LineBounds(const SchematicLine& line);

}  // namespace tesmiran

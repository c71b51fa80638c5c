#pragma once

// The schematic of a network (report/schematic_layout.h) and the profile of a path (report/pressure_profile.h)
// painted with QPainter, on a window or a page alike, in opaque colours (a PDF/A-1b has no transparency).
//
// The lines are coloured by a share (SchematicColouring): four bands, ≤ 50 %, 50–80 %, 80–100 % and above
// 100 %, in the blue, bluish green, orange and vermillion of a palette made to stay apart for readers who
// do not tell red from green, lighter on a dark background; a line without figures is dashed in the text's
// colour.

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QRectF>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "report/pressure_profile.h"
#include "report/schematic_layout.h"
#include "texts/schematic_texts.h"

class QPainter;
class QPalette;

namespace tesmiran {

struct SchematicColours {
    QColor Background;
    QColor Text;
    QColor Selection;
    std::array<QColor, 4> Bands;
};

// Black on white, for paper.
SchematicColours PaperColours();
// The palette's window and text, the bands light or dark as the window's background is dark or light.
SchematicColours ColoursFor(const QPalette& palette);

// The band of a share (0 to 3), nullopt without one.
std::optional<int> BandOf(std::optional<double> share);
// The share of each line of `layout` by `colouring`: for the outlet pressure the part of the permitted loss
// lost on the way to its end, for the velocity the velocity against its kind's limit, for the budget its
// loss against its share; nullopt for a line without figures.
std::vector<std::optional<double>> SharesOf(const Network& network, const NetworkSizing& sizing,
                                            const Settings& settings, SchematicColouring colouring);
// The legend's texts of the four bands and of no figures; for the outlet pressure in bar, from the network's
// inlet pressure down.
std::array<QString, 5> LegendTexts(SchematicColouring colouring, double inletPressure, double permittedLoss,
                                   const QLocale& locale);

// Paints the warning sign in a square.
using WarningPainter = std::function<void(QPainter&, const QRectF&)>;
// A vector warning sign: an orange triangle with a mark, for paper.
void PaintWarningTriangle(QPainter& painter, const QRectF& square);

// Paints `layout` in `font` (the one it was measured with); the line of `selected` (an index of
// layout.Lines, -1 for none) highlighted. Only what meets `visible` is painted.
void PaintSchematic(QPainter& painter, const SchematicLayout& layout, const std::vector<std::optional<double>>& shares,
                    const SchematicColours& colours, const QFont& font, int selected, const WarningPainter& warning,
                    const QRectF& visible);

// The legend from `topLeft`, on as many lines of `width` as it takes; returns its height. Without a painter,
// the height alone, measured on `device` (nullptr: the screen).
double PaintLegend(QPainter* painter, QPointF topLeft, double width, SchematicColouring colouring,
                   const std::array<QString, 5>& texts, const SchematicColours& colours, const QFont& font,
                   class QPaintDevice* device = nullptr);

// The profile in `area`: the pressure over the distance above, the velocity below, each step named.
void PaintProfile(QPainter& painter, const QRectF& area, const PressureProfile& profile, const SchematicColours& colours,
                  const QFont& font, const QLocale& locale);

// How the labels of `font` are measured on `device` (nullptr: the screen's).
LabelMeasure MeasureOf(const QFont& font, class QPaintDevice* device = nullptr);

}  // namespace tesmiran

#include "report/schematic_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <memory>

#include "texts/network_figures.h"

namespace tesmiran {
namespace {

// The upper ends of the bands, as shares.
constexpr std::array<double, 3> kBandTops{0.5, 0.8, 1.0};

// Without ligatures, which Latin text does not need: a reader's search and a copied text find "fi" as two
// letters, and the measured width is the painted one.
QFont Unshaped(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

QColor Rgb(unsigned rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

double Lightness(const QColor& colour) { return colour.lightnessF(); }

QPen LinePen(const QColor& colour, double width, bool dashed) {
    QPen pen(colour, width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

QColor BandColour(const SchematicColours& colours, std::optional<double> share) {
    const std::optional<int> band = BandOf(share);
    return band ? colours.Bands[static_cast<std::size_t>(*band)] : colours.Text;
}

// About `count` round steps over [low, high].
double TickStep(double low, double high, double count = 5) {
    const double span = std::max(high - low, 1e-9);
    const double raw = span / std::max(1.0, count);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (step * magnitude >= raw) return step * magnitude;
    }
    return 10 * magnitude;
}

int DecimalsOf(double step) {
    int decimals = 0;
    while (decimals < 6 && std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6) {
        ++decimals;
    }
    return decimals;
}

struct Chart {
    QRectF Plot;
    double X0 = 0, X1 = 1, Y0 = 0, Y1 = 1;
    QPointF At(double x, double y) const {
        return {Plot.left() + (x - X0) / (X1 - X0) * Plot.width(), Plot.bottom() - (y - Y0) / (Y1 - Y0) * Plot.height()};
    }
};

// The axes, their ticks and the title of a chart in `area`.
Chart DrawAxes(QPainter& painter, const QRectF& area, double x1, double y0, double y1, const QString& title,
               const QString& yAxis, const SchematicColours& colours, const QLocale& locale) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double h = metrics.height();
    // No more ticks than the height holds apart.
    const double yStep = TickStep(y0, y1, std::clamp((area.height() - 4.5 * h) / (1.5 * h), 1.0, 5.0));
    const int yDecimals = DecimalsOf(yStep);
    y0 = std::floor(y0 / yStep) * yStep;
    y1 = std::ceil(y1 / yStep) * yStep;
    double labelWidth = 0;
    for (double y = y0; y <= y1 + yStep / 2; y += yStep) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(locale.toString(y, 'f', yDecimals)));
    }
    Chart chart{QRectF(area.left() + labelWidth + h, area.top() + 2 * h, area.width() - labelWidth - 2 * h,
                       area.height() - 4.5 * h),
                0, std::max(x1, 1e-9), y0, y1 > y0 ? y1 : y0 + yStep};
    painter.setPen(colours.Text);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                     title + QStringLiteral("   ") + yAxis);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(chart.Plot);
    for (double y = chart.Y0; y <= chart.Y1 + yStep / 2; y += yStep) {
        const QPointF at = chart.At(0, y);
        painter.drawLine(at, at - QPointF(h / 3, 0));
        painter.drawText(QRectF(area.left(), at.y() - h / 2, labelWidth + h / 2, h), Qt::AlignRight | Qt::AlignVCenter,
                         locale.toString(y, 'f', yDecimals));
    }
    const double xStep = TickStep(0, chart.X1);
    const int xDecimals = DecimalsOf(xStep);
    for (double x = 0; x <= chart.X1 + xStep / 1000; x += xStep) {
        const QPointF at = chart.At(x, chart.Y0);
        painter.drawLine(at, at + QPointF(0, h / 3));
        painter.drawText(QRectF(at.x() - 3 * h, at.y() + h / 3, 6 * h, h), Qt::AlignHCenter | Qt::AlignTop,
                         locale.toString(x, 'f', xDecimals));
    }
    painter.drawText(QRectF(chart.Plot.left(), chart.Plot.bottom() + 1.4 * h, chart.Plot.width(), h),
                     Qt::AlignRight | Qt::AlignTop, ProfileDistanceAxis());
    return chart;
}

// Each step's name over its middle, elided to its width.
void NameSteps(QPainter& painter, const Chart& chart, const PressureProfile& profile, bool pressure) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    // A chart too low for a name above its line shows none.
    if (chart.Plot.height() < 3 * metrics.height()) return;
    for (const ProfileStep& step : profile.Steps) {
        const QPointF from = chart.At(step.From, pressure ? step.InletPressure : step.Velocity);
        const QPointF to = chart.At(step.To, pressure ? step.OutletPressure : step.Velocity);
        const double width = to.x() - from.x();
        if (width < metrics.height()) continue;
        const QString name = metrics.elidedText(step.Name, Qt::ElideRight, width);
        const double y = std::min(from.y(), to.y()) - metrics.height() * 1.1;
        painter.drawText(QRectF(from.x(), std::max(y, chart.Plot.top()), width, metrics.height()), Qt::AlignHCenter, name);
    }
}

}  // namespace

SchematicColours PaperColours() {
    return {Qt::white, Qt::black, Rgb(0xc8dcf0), {Rgb(0x0072b2), Rgb(0x009e73), Rgb(0xb07a00), Rgb(0xd55e00)}};
}

SchematicColours ColoursFor(const QPalette& palette) {
    const QColor background = palette.color(QPalette::Base);
    SchematicColours colours = PaperColours();
    colours.Background = background;
    colours.Text = palette.color(QPalette::Text);
    QColor selection = palette.color(QPalette::Highlight);
    // Opaque, half way to the background, so that the line stays visible over it.
    colours.Selection = QColor::fromRgbF((selection.redF() + background.redF()) / 2, (selection.greenF() + background.greenF()) / 2,
                                         (selection.blueF() + background.blueF()) / 2);
    if (Lightness(background) < 0.5) {
        colours.Bands = {Rgb(0x56b4e9), Rgb(0x1fc893), Rgb(0xe69f00), Rgb(0xff7a3d)};
    }
    return colours;
}

std::optional<int> BandOf(std::optional<double> share) {
    if (!share || !std::isfinite(*share)) return std::nullopt;
    int band = 0;
    while (band < 3 && *share > kBandTops[static_cast<std::size_t>(band)]) ++band;
    return band;
}

std::vector<std::optional<double>> SharesOf(const Network& network, const NetworkSizing& sizing,
                                            const Settings& settings, SchematicColouring colouring) {
    std::vector<std::optional<double>> shares;
    shares.reserve(sizing.Segments.size());
    for (const SegmentResult& result : sizing.Segments) {
        if (result.Problem != SegmentProblem::None) {
            shares.push_back(std::nullopt);
            continue;
        }
        switch (colouring) {
            case SchematicColouring::OutletPressure:
                shares.push_back((network.InletPressure - result.OutletPressure) / settings.PermittedLoss);
                break;
            case SchematicColouring::Velocity: {
                const Segment* segment = SegmentAt(network, result.Path);
                shares.push_back(result.AirVelocity / VelocityLimit(settings, segment ? segment->Kind : SegmentKind::Main));
                break;
            }
            case SchematicColouring::BudgetUsed:
                shares.push_back(result.Share > 0 ? std::optional<double>(result.PressureLoss / result.Share) : std::nullopt);
                break;
        }
    }
    return shares;
}

std::array<QString, 5> LegendTexts(SchematicColouring colouring, double inletPressure, double permittedLoss,
                                   const QLocale& locale) {
    if (colouring == SchematicColouring::OutletPressure) {
        const auto bar = [&](double share) { return ShortestFixedText(inletPressure - share * permittedLoss, locale); };
        return {PressureBandText(bar(0.5), {}), PressureBandText(bar(0.5), bar(0.8)), PressureBandText(bar(0.8), bar(1.0)),
                PressureBandText({}, bar(1.0)), NoFiguresBandText()};
    }
    return {ShareBandText(0, 50), ShareBandText(50, 80), ShareBandText(80, 100), ShareBandText(100, 0),
            NoFiguresBandText()};
}

void PaintWarningTriangle(QPainter& painter, const QRectF& square) {
    painter.save();
    const QRectF s = square.adjusted(square.width() * 0.08, square.height() * 0.08, -square.width() * 0.08, -square.height() * 0.04);
    QPolygonF triangle({QPointF(s.center().x(), s.top()), s.bottomRight(), s.bottomLeft()});
    painter.setPen(QPen(Qt::black, s.width() / 16));
    painter.setBrush(Rgb(0xe69f00));
    painter.drawPolygon(triangle);
    painter.setPen(QPen(Qt::black, s.width() / 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s.center().x(), s.top() + s.height() * 0.35), QPointF(s.center().x(), s.top() + s.height() * 0.7));
    painter.drawPoint(QPointF(s.center().x(), s.top() + s.height() * 0.85));
    painter.restore();
}

void PaintSchematic(QPainter& painter, const SchematicLayout& layout, const std::vector<std::optional<double>>& shares,
                    const SchematicColours& colours, const QFont& font, int selected, const WarningPainter& warning,
                    const QRectF& visible) {
    painter.save();
    painter.setFont(Unshaped(font));
    painter.setRenderHint(QPainter::Antialiasing);
    const double h = QFontMetricsF(font, painter.device()).height();
    const double width = std::max(1.5, h * 0.16);
    const auto shareAt = [&](std::size_t index) { return index < shares.size() ? shares[index] : std::nullopt; };

    painter.setPen(LinePen(colours.Text, width, false));
    painter.setBrush(colours.Background);
    painter.drawEllipse(layout.InletSymbol);
    painter.drawLine(layout.InletFeed);
    if (layout.InletTrunk) painter.drawLine(*layout.InletTrunk);
    painter.drawText(layout.InletName.Box, Qt::AlignLeft | Qt::AlignVCenter, layout.InletName.Text);
    painter.drawText(layout.InletPressure.Box, Qt::AlignLeft | Qt::AlignVCenter, layout.InletPressure.Text);

    for (const SchematicLine& line : layout.Lines) {
        const QRectF bounds = LineBounds(line) | (line.Trunk ? QRectF(line.Trunk->p1(), line.Trunk->p2()).normalized() : QRectF());
        if (!bounds.adjusted(-h, -h, h, h).intersects(visible)) continue;
        const std::optional<double> share = shareAt(line.Index);
        const QColor colour = BandColour(colours, share);
        if (static_cast<int>(line.Index) == selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.Selection);
            painter.drawRect(LineBounds(line).adjusted(-h / 4, -h / 4, h / 4, h / 4));
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(LinePen(colour, width, !share.has_value()));
        painter.drawLine(line.Line);
        if (line.Trunk) painter.drawLine(*line.Trunk);
        if (!line.Loop.isEmpty()) painter.drawPolyline(line.Loop);
        painter.setPen(colours.Text);
        QRectF name = line.Name.Box;
        if (line.Warning) {
            warning(painter, QRectF(name.topLeft(), QSizeF(h, h)));
            name.setLeft(name.left() + h);
        }
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, line.Name.Text);
        painter.drawText(line.Figures.Box, Qt::AlignLeft | Qt::AlignVCenter, line.Figures.Text);
        if (line.Machine) {
            painter.setPen(LinePen(colours.Text, width / 2, false));
            painter.setBrush(colour);
            painter.drawRect(line.MachineSymbol);
            painter.setPen(colours.Text);
            painter.drawText(line.MachinePressure.Box, Qt::AlignLeft | Qt::AlignVCenter, line.MachinePressure.Text);
        }
    }
    painter.restore();
}

double PaintLegend(QPainter* painter, QPointF topLeft, double width, SchematicColouring colouring,
                   const std::array<QString, 5>& texts, const SchematicColours& colours, const QFont& font,
                   QPaintDevice* device) {
    const QFont shown = Unshaped(font);
    const QFontMetricsF metrics(shown, painter != nullptr ? painter->device() : device);
    const double h = metrics.height();
    if (painter != nullptr) {
        painter->save();
        painter->setFont(shown);
    }
    // The caption, then each band's line and text as one piece, on the next line where the width ends.
    double x = topLeft.x();
    double y = topLeft.y();
    const auto place = [&](double pieceWidth) {
        if (x > topLeft.x() && x + pieceWidth > topLeft.x() + width) {
            x = topLeft.x();
            y += h * 1.2;
        }
        const QPointF at(x, y);
        x += pieceWidth + h;
        return at;
    };
    const QString caption = LegendCaption(colouring);
    const QPointF captionAt = place(metrics.horizontalAdvance(caption) + 1);
    if (painter != nullptr) {
        painter->setPen(colours.Text);
        painter->drawText(QRectF(captionAt, QSizeF(metrics.horizontalAdvance(caption) + 1, h)), Qt::AlignLeft | Qt::AlignVCenter,
                          caption);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double textWidth = metrics.horizontalAdvance(texts[i]) + 1;
        const QPointF at = place(1.8 * h + textWidth);
        if (painter == nullptr) continue;
        const bool none = i == 4;
        painter->setPen(LinePen(none ? colours.Text : colours.Bands[i], std::max(1.5, h * 0.16), none));
        painter->drawLine(at + QPointF(0, h / 2), at + QPointF(1.5 * h, h / 2));
        painter->setPen(colours.Text);
        painter->drawText(QRectF(at + QPointF(1.8 * h, 0), QSizeF(textWidth, h)), Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
    }
    if (painter != nullptr) painter->restore();
    return y + h - topLeft.y();
}

void PaintProfile(QPainter& painter, const QRectF& area, const PressureProfile& profile, const SchematicColours& colours,
                  const QFont& font, const QLocale& locale) {
    painter.save();
    painter.setFont(Unshaped(font));
    painter.setRenderHint(QPainter::Antialiasing);
    const double h = QFontMetricsF(font, painter.device()).height();
    const double width = std::max(1.5, h * 0.14);
    const double distance = profile.Steps.empty() ? 1.0 : profile.Steps.back().To;

    double low = profile.LowestAllowed;
    double fastest = 0;
    for (const ProfileStep& step : profile.Steps) {
        low = std::min(low, step.OutletPressure);
        fastest = std::max({fastest, step.Velocity, step.VelocityLimit});
    }
    const QRectF top(area.left(), area.top(), area.width(), area.height() * 0.55);
    const QRectF bottom(area.left(), top.bottom(), area.width(), area.height() - top.height());

    const Chart pressure = DrawAxes(painter, top, distance, low, profile.InletPressure, PressureProfileTitle(),
                                    ProfilePressureAxis(), colours, locale);
    painter.setPen(LinePen(colours.Bands[3], width, true));
    painter.drawLine(pressure.At(0, profile.LowestAllowed), pressure.At(distance, profile.LowestAllowed));
    painter.setPen(colours.Text);
    if (pressure.Plot.height() >= 3 * h) {
        painter.drawText(QRectF(pressure.Plot.left() + h / 4, pressure.At(0, profile.LowestAllowed).y() - h * 1.05,
                            pressure.Plot.width() - h / 2, h),
                     Qt::AlignRight | Qt::AlignBottom,
                         PermittedLossAt(ShortestFixedText(profile.LowestAllowed, locale)));
    }
    QPolygonF line;
    for (const ProfileStep& step : profile.Steps) {
        if (line.isEmpty()) line << pressure.At(step.From, step.InletPressure);
        line << pressure.At(step.To, step.OutletPressure);
    }
    painter.setPen(LinePen(colours.Bands[0], width * 1.4, false));
    painter.drawPolyline(line);
    painter.setBrush(colours.Bands[0]);
    for (const QPointF& point : line) painter.drawEllipse(point, width * 1.5, width * 1.5);
    painter.setPen(colours.Text);
    NameSteps(painter, pressure, profile, true);

    const Chart velocity = DrawAxes(painter, bottom, distance, 0, fastest > 0 ? fastest * 1.1 : 1, VelocityProfileTitle(),
                                    ProfileVelocityAxis(), colours, locale);
    QPolygonF limit;
    QPolygonF speed;
    for (const ProfileStep& step : profile.Steps) {
        limit << velocity.At(step.From, step.VelocityLimit) << velocity.At(step.To, step.VelocityLimit);
        speed << velocity.At(step.From, step.Velocity) << velocity.At(step.To, step.Velocity);
    }
    painter.setPen(LinePen(colours.Bands[3], width, true));
    painter.drawPolyline(limit);
    painter.setPen(LinePen(colours.Bands[0], width * 1.4, false));
    painter.drawPolyline(speed);
    painter.setPen(colours.Text);
    if (!profile.Steps.empty() && velocity.Plot.height() >= 3 * h) {
        painter.drawText(QRectF(velocity.Plot.left() + h / 4, velocity.At(0, profile.Steps.back().VelocityLimit).y() - h * 1.05,
                                velocity.Plot.width() - h / 2, h),
                         Qt::AlignRight | Qt::AlignBottom, VelocityLimitLine());
    }
    NameSteps(painter, velocity, profile, false);
    painter.restore();
}

LabelMeasure MeasureOf(const QFont& font, QPaintDevice* device) {
    auto metrics = std::make_shared<QFontMetricsF>(Unshaped(font), device);
    return {[metrics](const QString& text) { return metrics->horizontalAdvance(text); }, metrics->height()};
}

}  // namespace tesmiran

// The schematic's work after an edit of the generated plant (bench/generated_plant.h) made one network of
// 1,000 segments: its layout, the labels measured with a real font as the window measures them, and the
// whole drawing painted into a picture. Each edit lays out again only the networks it changed; this is the
// most one network can cost.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/generated_plant.h"
#include "report/schematic_layout.h"
#include "report/schematic_painting.h"

namespace {

// The plant's four networks as four mains of one network.
tesmiran::Network OneNetwork() {
    tesmiran::Network network{"Tesisat", 7.0, {}};
    for (const tesmiran::Network& part : tesmiran::GeneratedPlant()) {
        network.Segments.insert(network.Segments.end(), part.Segments.begin(), part.Segments.end());
    }
    return network;
}

void LayOut(benchmark::State& state) {
    const tesmiran::Network network = OneNetwork();
    const tesmiran::Settings settings;
    const tesmiran::NetworkSizing sizing = tesmiran::SizeNetwork(network, settings);
    const tesmiran::LabelMeasure measure = tesmiran::MeasureOf(QGuiApplication::font());
    std::size_t lines = 0;
    for (auto _ : state) {
        const tesmiran::SchematicLayout layout = tesmiran::LayOutSchematic(network, sizing, settings, {}, measure, QLocale());
        lines = layout.Lines.size();
        benchmark::DoNotOptimize(layout.Bounds);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(LayOut)->Unit(benchmark::kMillisecond);

// What the window paints of it when all of it is in view (a fitted view).
void PaintWhole(benchmark::State& state) {
    const tesmiran::Network network = OneNetwork();
    const tesmiran::Settings settings;
    const tesmiran::NetworkSizing sizing = tesmiran::SizeNetwork(network, settings);
    const QFont font = QGuiApplication::font();
    const tesmiran::SchematicLayout layout =
        tesmiran::LayOutSchematic(network, sizing, settings, {}, tesmiran::MeasureOf(font), QLocale());
    const auto shares = tesmiran::SharesOf(network, sizing, settings, tesmiran::SchematicColouring::OutletPressure);
    QImage image(1000, 800, QImage::Format_RGB32);
    const double scale = std::min(1000 / layout.Bounds.width(), 800 / layout.Bounds.height());
    for (auto _ : state) {
        QPainter painter(&image);
        painter.scale(scale, scale);
        tesmiran::PaintSchematic(painter, layout, shares, tesmiran::PaperColours(), font, -1,
                                 tesmiran::PaintWarningTriangle, layout.Bounds);
    }
}
BENCHMARK(PaintWhole)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The project's report of generated plants of 100, 1,000 and 3,000 segments (bench/generated_plant.h),
// written as a PDF as "PDF Raporu…" and --pdf write it, against its floor: the same plant sized, the same
// cells of its three tables per network made and drawn one by one with QPainter::drawText into a
// QPdfWriter (PDF/A-1b) on landscape A4 pages, the header row on each, at a fixed row height. Both count
// pages per second; run them in one go and compare the times of the same size: the report's time over the
// floor's is the ratio HACKING gives.
//
//   build/dev/bin/report_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "bench/generated_plant.h"
#include "report/project_report.h"
#include "report/report_document.h"
#include "sizing/network_sizing.h"
#include "texts/network_figures.h"
#include "texts/network_texts.h"

namespace {

tesmiran::Project PlantOf(int segments) {
    tesmiran::Project project;
    project.Texts.Name = "Fabrika";
    project.Networks = tesmiran::GeneratedPlantOf(segments);
    return project;
}

// The pages of a PDF as QPdfWriter writes them: one page object each.
int PagesOf(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type /Page\\b"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

void WriteTheReport(benchmark::State& state) {
    const tesmiran::Project project = PlantOf(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    for (auto _ : state) {
        if (!tesmiran::WriteProjectReportPdf(project, path).Succeeded()) state.SkipWithError("not written");
    }
    QFile written(path);
    written.open(QIODevice::ReadOnly);
    const int pages = PagesOf(written.readAll());
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The cells of a network's three tables: its segments with their figures, its machines, its fittings.
std::vector<QStringList> CellsOf(const tesmiran::Network& network, const tesmiran::NetworkSizing& sizing,
                                 const tesmiran::Settings& settings) {
    std::vector<QStringList> segments, machines, fittings;
    for (const tesmiran::SegmentResult& result : sizing.Segments) {
        const tesmiran::Segment& segment = *tesmiran::SegmentAt(network, result.Path);
        const tesmiran::SegmentFigures f = tesmiran::FiguresOfSegment(result, segment.Kind, settings, QLocale());
        const QString outline = QString::fromStdString(tesmiran::OutlineNumber(result.Path));
        const QString name = QString::fromStdString(segment.Name);
        segments.push_back({outline, name, tesmiran::SegmentKindName(segment.Kind),
                            tesmiran::ShortestFixedText(segment.StraightLength, QLocale()),
                            tesmiran::ShortestFixedText(segment.Consumption, QLocale()), f.Flow, f.EffectiveLength, f.Share,
                            f.MinimumDiameter, f.Pipe, f.InnerDiameter, f.PressureLoss, f.InletPressure, f.OutletPressure,
                            f.AirVelocity, f.DecidedBy});
        if (segment.Children.empty()) machines.push_back({outline, name, f.OutletPressure});
        fittings.push_back({outline, name, tesmiran::FittingsSummary(segment.Fittings)});
    }
    segments.insert(segments.end(), machines.begin(), machines.end());
    segments.insert(segments.end(), fittings.begin(), fittings.end());
    return segments;
}

void DrawTheCellsFloor(benchmark::State& state) {
    const tesmiran::Project project = PlantOf(static_cast<int>(state.range(0)));
    int pages = 0;
    for (auto _ : state) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
            writer.setPageLayout(tesmiran::ReportPageLayout(QPageLayout::Landscape));
            QPainter painter(&writer);
            QFont font = QGuiApplication::font();
            font.setPointSizeF(8);
            painter.setFont(font);
            const QFontMetricsF metrics(font, &writer);
            const QSizeF body = writer.pageLayout().paintRectPixels(writer.resolution()).size();
            const double rowHeight = metrics.height() * 1.4;
            const QStringList header{QStringLiteral("No"), QStringLiteral("Hat"), QStringLiteral("Tür")};
            pages = 1;
            double y = 0;
            const auto drawRow = [&](const QStringList& cells) {
                const double width = body.width() / cells.size();
                for (int c = 0; c < cells.size(); ++c) {
                    painter.drawText(QRectF(c * width, y, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
                }
                y += rowHeight;
            };
            const std::vector<tesmiran::NetworkSizing> sizings =
                tesmiran::SizeNetworks(project.Networks, project.Sizing);
            for (std::size_t n = 0; n < project.Networks.size(); ++n) {
                for (const QStringList& row : CellsOf(project.Networks[n], sizings[n], project.Sizing)) {
                    if (y == 0) drawRow(header);
                    drawRow(row);
                    if (y + rowHeight > body.height()) {
                        writer.newPage();
                        ++pages;
                        y = 0;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Interleaved by size, so that the two of a size run side by side under the same load.
BENCHMARK(WriteTheReport)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawTheCellsFloor)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTheReport)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawTheCellsFloor)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTheReport)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawTheCellsFloor)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The fonts without a display, as --pdf has them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The project window's work on a large project: the generated plant of bench/generated_plant.h, 1,000
// segments. An edit of a field through the project document, which sizes its network again and tells the
// tree's model, which tells the view that the network's figures may have changed, undone at once, as the undo stack does (two edits an iteration); the
// figures' texts of every row, as a view showing all of them asks for them; and the project's file, read
// and written.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/generated_plant.h"
#include "project/project_file.h"
#include "project/project_model.h"

namespace {

tesmiran::Project Plant() {
    tesmiran::Project project;
    project.Networks = tesmiran::GeneratedPlant();
    return project;
}

// Types another length into a drop and undoes it.
void EditThroughTheModel(benchmark::State& state) {
    tesmiran::ProjectDocument document;
    tesmiran::ProjectModel model(document);
    document.Reset(Plant());
    const tesmiran::ProjectPlace drop{2, {0, 4, 7}};
    for (auto _ : state) {
        const tesmiran::ProjectEdit undo =
            document.Apply(tesmiran::FieldEdit{drop, tesmiran::ProjectField::StraightLength, 12.5});
        document.Apply(undo);
    }
    state.counters["edits"] = benchmark::Counter(2 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(EditThroughTheModel)->Unit(benchmark::kMillisecond);

// Every figure of every row after an edit, as a view that showed all of them would ask.
void ShowEveryFigure(benchmark::State& state) {
    tesmiran::ProjectDocument document;
    tesmiran::ProjectModel model(document);
    document.Reset(Plant());
    const tesmiran::ProjectPlace drop{2, {0, 4, 7}};
    double cells = 0;
    for (auto _ : state) {
        document.Apply(tesmiran::FieldEdit{drop, tesmiran::ProjectField::StraightLength, cells > 0 ? 12.5 : 13.5});
        cells = 0;
        const auto walk = [&](auto& self, const QModelIndex& parent) -> void {
            for (int row = 0; row < model.rowCount(parent); ++row) {
                for (int column = 0; column < model.columnCount(parent); ++column) {
                    benchmark::DoNotOptimize(model.index(row, column, parent).data());
                    ++cells;
                }
                self(self, model.index(row, 0, parent));
            }
        };
        walk(walk, QModelIndex());
    }
    state.counters["cells"] = cells;
}
BENCHMARK(ShowEveryFigure)->Unit(benchmark::kMillisecond);

void SaveTheFile(benchmark::State& state) {
    const tesmiran::Project project = Plant();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    for (auto _ : state) {
        if (!tesmiran::WriteProjectFile(project, path).Succeeded()) state.SkipWithError("not written");
    }
    state.counters["bytes"] = static_cast<double>(tesmiran::ProjectJson(project).size());
}
BENCHMARK(SaveTheFile)->Unit(benchmark::kMillisecond);

void OpenTheFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    tesmiran::WriteProjectFile(Plant(), path);
    for (auto _ : state) {
        tesmiran::ProjectReading reading = tesmiran::ReadProjectFile(path);
        if (!reading.Read) state.SkipWithError("not read");
        // Opened in the window: the model takes it and sizes it.
        tesmiran::ProjectDocument document;
        tesmiran::ProjectModel model(document);
        document.Reset(std::move(*reading.Read));
        benchmark::DoNotOptimize(document.Sizings().data());
    }
}
BENCHMARK(OpenTheFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The project window's tree on a project of 10,000 segments (the generated plant of bench/generated_plant.h
// ten times over): a length typed into a drop and undone, each with the turn of the event loop that follows
// it, where the columns' widths follow the texts (window/column_widths.h) and the views repaint. The widths
// measure the rows on screen, not every row: an edit here costs what the sizing of the project costs, and
// the window's share of it stays the same at 10 lines as at 10,000. Offscreen, with no display.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/generated_plant.h"
#include "project/project_document.h"
#include "project/project_file.h"
#include "project/project_model.h"
#include "window/project_tree.h"
#include "window/project_window.h"

namespace {

constexpr int kPlantCopies = 10;

tesmiran::Project Plant() {
    tesmiran::Project project;
    for (int i = 0; i < kPlantCopies; ++i) {
        for (tesmiran::Network& network : tesmiran::GeneratedPlant()) project.Networks.push_back(std::move(network));
    }
    return project;
}

const tesmiran::ProjectPlace kDrop{2, {0, 4, 7}};

// The sizing alone: the same edit through a model without a view, for the window's share to be seen.
void EditTheModelAlone(benchmark::State& state) {
    tesmiran::ProjectDocument document;
    tesmiran::ProjectModel model(document);
    document.Reset(Plant());
    for (auto _ : state) {
        const tesmiran::ProjectEdit undo =
            document.Apply(tesmiran::FieldEdit{kDrop, tesmiran::ProjectField::StraightLength, 12.5});
        document.Apply(undo);
    }
}
BENCHMARK(EditTheModelAlone)->Unit(benchmark::kMillisecond);

// Typed into the tree's cell, as its editor hands it on, and undone, as "Geri Al" does.
void EditInTheWindow(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plant.tesmiran"));
    if (!tesmiran::WriteProjectFile(Plant(), path).Succeeded()) {
        state.SkipWithError("the plant could not be written");
        return;
    }
    tesmiran::ProjectWindow window(std::make_unique<QSettings>(folder.filePath(QStringLiteral("settings.ini")),
                                                               QSettings::IniFormat),
                                   folder.filePath(QStringLiteral("recovery")));
    window.show();
    if (!window.OpenProject(path)) {
        state.SkipWithError("the plant could not be opened");
        return;
    }
    QApplication::processEvents();
    QAbstractItemModel& model = *window.findChild<tesmiran::ProjectTree*>(QStringLiteral("ProjectTree"))->model();
    const QModelIndex drop = window.Model().IndexAt(kDrop, tesmiran::ProjectColumn::StraightLength);
    for (auto _ : state) {
        model.setData(drop, QStringLiteral("12,5"), Qt::EditRole);
        QApplication::processEvents();
        window.History().undo();
        QApplication::processEvents();
    }
}
BENCHMARK(EditInTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

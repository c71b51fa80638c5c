// Writes the generated plant of bench/generated_plant.h, of the given number of segments, as a project file,
// for bench/open_project.sh to open.
//   write_plant SEGMENTS PATH

#include <QCoreApplication>
#include <cstdio>

#include "bench/generated_plant.h"
#include "project/project_file.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool number = false;
    const int segments = arguments.size() == 3 ? arguments[1].toInt(&number) : 0;
    if (!number || segments < 1) {
        std::fprintf(stderr, "usage: write_plant SEGMENTS PATH\n");
        return 2;
    }
    tesmiran::Project project;
    project.Networks = tesmiran::GeneratedPlantOf(segments);
    return tesmiran::WriteProjectFile(project, arguments[2]).Succeeded() ? 0 : 1;
}

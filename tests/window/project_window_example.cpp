// Not a test: the project window with a project file, in the Turkish locale, in the Fusion style with a
// dark palette as a dark desktop theme gives it, for a screenshot of a dark desktop
// (scripts/project-screenshots.sh); with --light, the platform's own colours.
//   project_window_example FILE.tesmiran [--light]

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <cstdio>

#include "tests/window/dark_palette.h"
#include "window/project_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tesmiran"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: project_window_example FILE.tesmiran [--light]\n");
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    if (!arguments.contains(QStringLiteral("--light"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(tesmiran::DarkPalette());
    }
    tesmiran::ProjectWindow window;
    window.show();
    if (!window.OpenProject(arguments.at(1))) return 1;
    return QApplication::exec();
}

// Start-up and shut-down: creates the application and its one window, and runs until the window closes.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "window/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tesmiran"));
    QApplication::setApplicationVersion(QStringLiteral(TESMIRAN_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tesmiran.png")));

    // The interface is Turkish whatever the system's language, Qt's own texts (the context menu of the
    // inputs) included, where Qt's Turkish translation is installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    tesmiran::Form1 window;
    window.show();
    return QApplication::exec();
}

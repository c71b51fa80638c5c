// Start-up and shut-down: creates the application and its one window, and runs until the window closes.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "window/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tesmiran"));
    QApplication::setApplicationVersion(QStringLiteral(TESMIRAN_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tesmiran.png")));
    // Ties the window to its desktop entry (and so to the installed icon) where the window system asks.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESMIRAN_APP_ID));

    tesmiran::Form1 window;
    window.show();

    // The interface is Turkish whatever the system's language, Qt's own texts (the context menu of the
    // inputs) included, where Qt's Turkish translation is installed. Loaded once the window is up: no text
    // of Qt's is on screen before the user opens a menu, and the window appears sooner.
    QTranslator qtTexts;
    QTimer::singleShot(0, &application, [&qtTexts] {
        if (qtTexts.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QApplication::installTranslator(&qtTexts);
        }
    });
    return QApplication::exec();
}

// Start-up and shut-down: answers --help and --version, creates the application and its one window,
// and runs until the window closes.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "app/application_icon.h"
#include "app/command_line.h"
#include "app/missing_display.h"
#include "window/main_window.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// A window program on Windows has no console of its own: an answer to --help or --version goes to the
// console it was started from, unless its output was redirected already.
void WriteToTheUser(const QString& text) {
#ifdef Q_OS_WIN
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
    }
#endif
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// Qt's own texts (the context menus) in Turkish, whatever the system's language: built into the
// program where there is no system Qt (Windows), else Qt's installed translation where there is one.
void LoadQtTurkishTexts(QTranslator& translator) {
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    for (const QString& folder : {QStringLiteral(":/i18n"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator.load(turkish, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QApplication::installTranslator(&translator);
            return;
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    switch (tesmiran::ReadCommandLine(Arguments(argc, argv))) {
        case tesmiran::CommandLineRequest::ShowHelp:
            WriteToTheUser(tesmiran::UsageText());
            return 0;
        case tesmiran::CommandLineRequest::ShowVersion:
            WriteToTheUser(tesmiran::VersionText() + QLatin1Char('\n'));
            return 0;
        case tesmiran::CommandLineRequest::OpenWindow:
            break;
    }

    const auto application = tesmiran::StartApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tesmiran"));
    QApplication::setApplicationVersion(QStringLiteral(TESMIRAN_VERSION));
    QApplication::setWindowIcon(tesmiran::ApplicationIcon());
    // Ties the window to its desktop entry (and so to the installed icon) where the window system asks.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESMIRAN_APP_ID));

    tesmiran::Form1 window;
    window.show();

    // Loaded once the window is up: no text of Qt's is on screen before the user opens a menu, and the
    // window appears sooner.
    QTranslator qtTexts;
    QTimer::singleShot(0, application.get(), [&qtTexts] { LoadQtTurkishTexts(qtTexts); });
    return QApplication::exec();
}

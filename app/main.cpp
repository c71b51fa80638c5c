// Start-up and shut-down: answers --help and --version, creates the application and its one window,
// and runs until the window closes.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <cstdio>

#include "app/application_icon.h"
#include "app/command_line.h"
#include "app/missing_display.h"
#include "window/main_window.h"
#include "window/program_version.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Writes an answer to --help or --version to the standard output, as UTF-8. A window program on Windows has
// no console of its own: there the answer goes to the console it was started from, written as Unicode so
// that the Turkish letters show whatever the console's code page, unless its output was redirected.
void WriteToTheUser(const QString& text) {
#ifdef Q_OS_WIN
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (output != nullptr && output != INVALID_HANDLE_VALUE && GetConsoleMode(output, &mode)) {
        DWORD written = 0;
        WriteConsoleW(output, reinterpret_cast<const wchar_t*>(text.utf16()), static_cast<DWORD>(text.size()),
                      &written, nullptr);
        return;
    }
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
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
            WriteToTheUser(QLatin1String(tesmiran::kProgramNameAndVersion) + QLatin1Char('\n'));
            return 0;
        case tesmiran::CommandLineRequest::OpenWindow:
            break;
    }

    const auto application = tesmiran::StartApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tesmiran"));
    QApplication::setApplicationVersion(QLatin1String(tesmiran::kProgramVersion));
    QApplication::setWindowIcon(tesmiran::ApplicationIcon());
    // Ties the window to its desktop entry (and so to the installed icon) where the window system asks.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESMIRAN_APP_ID));
    QTranslator qtTexts;
    LoadQtTurkishTexts(qtTexts);

    tesmiran::Form1 window;
    window.show();
    return QApplication::exec();
}

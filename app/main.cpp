// Start-up and shut-down: answers --help and --version or refuses an argument it does not know, creates the
// application and its one window, and runs until the window closes.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "app/application_icon.h"
#include "app/command_line.h"
#include "app/missing_display.h"
#include "window/main_window.h"
#include "texts/program_version.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Writes `text` for the user to `stream` (the standard output or the error output), as UTF-8; false when it
// could not be written, with errno saying why where the C library knows it. A window program on Windows has
// no console of its own: there the text goes to the console it was started from, written as Unicode so that
// the Turkish letters show whatever the console's code page, unless the stream was redirected.
bool WriteToTheUser(std::FILE* stream, const QString& text) {
    errno = 0;
#ifdef Q_OS_WIN
    const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr) {
        AttachConsole(ATTACH_PARENT_PROCESS);
        handle = GetStdHandle(which);
    }
    DWORD mode = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        DWORD written = 0;
        return WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()), static_cast<DWORD>(text.size()),
                             &written, nullptr) != 0 &&
               written == static_cast<DWORD>(text.size());
    }
#endif
    const QByteArray bytes = text.toUtf8();
    const auto size = static_cast<std::size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size;
    return std::fflush(stream) == 0 && written;
}

// Answers --help or --version: status 0 once the answer is written, 1 with a line on the error output when
// it cannot be (a full disk), so that a script never takes a missing answer for one.
int Answer(const QString& text) {
    if (WriteToTheUser(stdout, text)) return 0;
    const int reason = errno;
    QString line = QStringLiteral("tesmiran: Yanıt standart çıktıya yazılamadı");
    if (reason != 0) line += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(reason));
    WriteToTheUser(stderr, line + QLatin1Char('\n'));
    return 1;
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
    const tesmiran::CommandLine commandLine = tesmiran::ReadCommandLine(Arguments(argc, argv));
    switch (commandLine.Request) {
        case tesmiran::CommandLineRequest::Refuse:
            WriteToTheUser(stderr, commandLine.Refusal + QLatin1Char('\n'));
            return tesmiran::kUsageErrorStatus;
        case tesmiran::CommandLineRequest::ShowHelp:
            return Answer(tesmiran::UsageText());
        case tesmiran::CommandLineRequest::ShowVersion:
            return Answer(QLatin1String(tesmiran::kProgramNameAndVersion) + QLatin1Char('\n'));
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

// Start-up and shut-down: answers --help and --version or refuses an argument it does not know, writes a
// project's results table or report without a window, or creates the application and its window (the
// calculation window, or the project window of a project file given), offers what a crash left unsaved,
// and runs until the last window closes.

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/application_icon.h"
#include "app/command_line.h"
#include "app/missing_display.h"
#include "project/project_file.h"
#include "project/results_csv.h"
#include "report/project_report.h"
#include "window/main_window.h"
#include "window/project_window.h"
#include "window/recovery_offer.h"
#include "texts/program_version.h"

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>
#endif

namespace {

// The command line as the user gave it. On Windows argv holds it in the ANSI code page, which loses every
// letter outside that page ("Ω" on any, "ş" on a Western one: "Şantiye.csv" became "Santiye.csv"): there
// the wide command line, split by the system's own rules (as Qt reads it for QCoreApplication::arguments()),
// before any application object exists.
QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
#ifdef Q_OS_WIN
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
        return arguments;
    }
#endif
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

// What could not be done, as one line on the error output, its lines joined as a path and its reason are
// ("tesmiran: Proje dosyası açılamadı: /home/ayse/a.tesmiran: No such file or directory"); status 1. Every
// message comes to the one shape, whichever way its lines are laid out for a message box: the report's
// "Rapor kaydedilemedi:\n/home/ayse/rapor.pdf\n\nNo such file or directory" as the table's
// "Tablo kaydedilemedi: /home/ayse/tablo.csv\nNo such file or directory" is.
int Fail(const QString& message) {
    QString line = QStringLiteral("tesmiran:");
    for (const QString& part : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.endsWith(QLatin1Char(':'))) line += QLatin1Char(':');
        line += QLatin1Char(' ') + part;
    }
    WriteToTheUser(stderr, tesmiran::OnOneLine(line) + QLatin1Char('\n'));
    return 1;
}

// Whether `output` is the project file itself (by another name too: through a link, or a path that leads
// there another way).
bool IsTheProjectFile(const QString& output, const QString& project) {
    const QFileInfo written(output);
    return written.exists() && written.canonicalFilePath() == QFileInfo(project).canonicalFilePath();
}

// What Qt notes of itself while a table or a report is written without a window (a DPI setting Wine does not
// know, "XDG_RUNTIME_DIR not set, defaulting to…" where the session has no runtime folder) is nothing a user
// of the command line can act on, and a script reads the error output as the failure: there the one line of
// a failure stays the only one. Qt's critical messages, and a fatal one, still go where they went.
QtMessageHandler qtMessages = nullptr;

void KeepQtNotesOffTheErrorOutput() {
    qtMessages = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) qtMessages(type, context, text);
    });
}

// tesmiran --csv FILE [OUT]: the project's results table in the conventions of the user's locale, to OUT
// (with a byte order mark, wholly or not at all) or to the standard output (without one). No window system:
// an application object for the user's language in the system's reasons, no more. The project is read
// before anything is written, so that OUT stays as it was when it cannot be.
int WriteResultsTable(const tesmiran::CommandLine& commandLine, int& argc, char* argv[]) {
    KeepQtNotesOffTheErrorOutput();
    const QCoreApplication application(argc, argv);
    const tesmiran::ProjectReading reading = tesmiran::ReadProjectFile(commandLine.ProjectPath);
    if (!reading.Read) return Fail(reading.Failure);
    const QString& output = commandLine.OutputPath;
    if (output.isEmpty()) {
#ifdef Q_OS_WIN
        // The table's own CR LF, not one more CR for each LF.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        if (WriteToTheUser(stdout, QString::fromUtf8(tesmiran::ResultsCsv(*reading.Read, QLocale(), false)))) return 0;
        const int reason = errno;
        return Fail(QStringLiteral("Tablo standart çıktıya yazılamadı\n") +
                    (reason != 0 ? QString::fromLocal8Bit(std::strerror(reason)) : QStringLiteral("yazma hatası")));
    }
    // The table in place of the project it was made from would lose the project.
    if (IsTheProjectFile(output, commandLine.ProjectPath)) {
        return Fail(QStringLiteral("Tablo kaydedilemedi: %1\nbu, tablonun yapıldığı proje dosyasının kendisi.")
                        .arg(QDir::toNativeSeparators(output)));
    }
    const tesmiran::OutputOutcome outcome = tesmiran::WriteResultsCsv(*reading.Read, output, QLocale());
    return outcome.Succeeded() ? 0 : Fail(outcome.Message());
}

// tesmiran --pdf FILE OUT: the project's report as a PDF, with no window system: the fonts the report is set
// in come from a platform that needs no display, which the program chooses itself (where Qt has it; a
// Windows program takes its own, which needs none either). The project is read before anything is
// written; OUT is written wholly or not at all.
int WriteProjectReport(const tesmiran::CommandLine& commandLine, int& argc, char* argv[]) {
    // The project first, before the window system's platform starts (and says anything of its own): a
    // project that cannot be read is one line on the error output. The system's reasons in the user's
    // language, as an application object would set it.
    std::setlocale(LC_ALL, "");
    const tesmiran::ProjectReading reading = tesmiran::ReadProjectFile(commandLine.ProjectPath);
    if (!reading.Read) return Fail(reading.Failure);
    if (IsTheProjectFile(commandLine.OutputPath, commandLine.ProjectPath)) {
        return Fail(QStringLiteral("Rapor kaydedilemedi: %1\nbu, raporun yapıldığı proje dosyasının kendisi.")
                        .arg(QDir::toNativeSeparators(commandLine.OutputPath)));
    }
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    KeepQtNotesOffTheErrorOutput();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tesmiran"));
    const tesmiran::OutputOutcome outcome = tesmiran::WriteProjectReportPdf(*reading.Read, commandLine.OutputPath);
    return outcome.Succeeded() ? 0 : Fail(outcome.Message());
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
#ifdef Q_OS_UNIX
    // A write beyond the file size limit (ulimit -f) then fails with EFBIG and is said so, as on a full disk,
    // instead of the signal ending the program with the file half written.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const tesmiran::CommandLine commandLine = tesmiran::ReadCommandLine(Arguments(argc, argv));
    switch (commandLine.Request) {
        case tesmiran::CommandLineRequest::Refuse:
            WriteToTheUser(stderr, commandLine.Refusal + QLatin1Char('\n'));
            return tesmiran::kUsageErrorStatus;
        case tesmiran::CommandLineRequest::ShowHelp:
            return Answer(tesmiran::UsageText());
        case tesmiran::CommandLineRequest::ShowVersion:
            return Answer(QLatin1String(tesmiran::kProgramNameAndVersion) + QLatin1Char('\n'));
        case tesmiran::CommandLineRequest::ExportCsv:
            return WriteResultsTable(commandLine, argc, argv);
        case tesmiran::CommandLineRequest::ExportPdf:
            return WriteProjectReport(commandLine, argc, argv);
        case tesmiran::CommandLineRequest::OpenProject:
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

    // A project file given (from a terminal, the file manager or a double click) opens the project window
    // alone; else the calculation window, which opens a project window when asked.
    std::unique_ptr<QWidget> window;
    if (commandLine.Request == tesmiran::CommandLineRequest::OpenProject) {
        auto project = std::make_unique<tesmiran::ProjectWindow>();
        project->OpenAndShow(commandLine.ProjectPath);
        window = std::move(project);
    } else {
        window = std::make_unique<tesmiran::Form1>();
        window->show();
    }
    // Once the window is up: looking for what a crash left costs the window's first appearance nothing.
    QTimer::singleShot(0, window.get(), [&window] { tesmiran::OfferRecoveredProjects(window.get()); });
    return QApplication::exec();
}

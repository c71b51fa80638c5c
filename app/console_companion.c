// tesmiran.com, the program as a console starts it. tesmiran.exe is a window program: started from cmd it
// gives the prompt back at once, prints after it, and leaves %errorlevel% at 0 whatever happened. A console
// takes tesmiran.com before tesmiran.exe for the command "tesmiran" (PATHEXT lists .COM first): this starts
// the tesmiran.exe beside it with the same command line, in UTF-16 as it was given, and with the console's
// standard input, output and error (or the files and pipes they were redirected to), waits for it and ends
// with its exit status. So "tesmiran --csv Fabrika.tesmiran Fabrika.csv" prints before the prompt and sets
// %errorlevel%, in cmd, PowerShell and batch files alike.
// Ctrl+C (or Ctrl+Break) asks the program to stop as a user would: its windows are asked to close, which
// asks about unsaved changes first, and this goes on waiting; a run without a window (--csv, --pdf, which
// write their files wholly or not at all) is ended, with the status of a console program ended by Ctrl+C.
// A few Windows calls, no Qt: it must start at once and stay small.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <stdlib.h>
#include <wchar.h>

// The running tesmiran.exe, for the Ctrl+C handler, which runs on a thread of its own.
static PROCESS_INFORMATION program;

// The arguments of a command line after the program's name, as they stand: the name ends at its closing
// quote where it begins with one, else at the first blank (the rule by which Windows and the C run time
// split the first argument), and the blanks after it are skipped.
//   "\"C:\\Program Files\\Tesmiran\\tesmiran.com\" --csv \"Ş Ω.tesmiran\"" -> "--csv \"Ş Ω.tesmiran\""
//   "tesmiran  --version" -> "--version"
static const wchar_t* ArgumentsOf(const wchar_t* line) {
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"') ++line;
        if (*line == L'"') ++line;
    } else {
        while (*line != L'\0' && *line != L' ' && *line != L'\t') ++line;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

// This program's own path, however long (a long path where the system allows them); NULL without memory.
static wchar_t* OwnPath(void) {
    for (DWORD size = MAX_PATH;; size *= 2) {
        wchar_t* path = malloc(size * sizeof *path);
        if (path == NULL) return NULL;
        const DWORD length = GetModuleFileNameW(NULL, path, size);
        if (length > 0 && length < size) return path;
        free(path);
        if (length == 0 || size >= 32768) return NULL;
    }
}

// Writes `text` to the error output: as Unicode to a console, whatever its code page; as UTF-8 elsewhere.
static void WriteError(const wchar_t* text) {
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error == NULL || error == INVALID_HANDLE_VALUE) return;
    const DWORD length = (DWORD)wcslen(text);
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(error, &mode)) {
        WriteConsoleW(error, text, length, &written, NULL);
        return;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, (int)length, NULL, 0, NULL, NULL);
    char* bytes = size > 0 ? malloc((size_t)size) : NULL;
    if (bytes == NULL) return;
    WideCharToMultiByte(CP_UTF8, 0, text, (int)length, bytes, size, NULL, NULL);
    WriteFile(error, bytes, (DWORD)size, &written, NULL);
    free(bytes);
}

// The one line said when tesmiran.exe cannot be started, with the system's reason in the system's
// language: "tesmiran: Program başlatılamadı: C:\Program Files\Tesmiran\tesmiran.exe: <reason>"; status 1.
static int CannotStart(const wchar_t* path, DWORD reason) {
    wchar_t* words = NULL;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL,
                   reason, 0, (wchar_t*)&words, 0, NULL);
    // The system's words end with a line break of their own: the line ends with one break.
    if (words != NULL) {
        size_t length = wcslen(words);
        while (length > 0 && (words[length - 1] == L'\r' || words[length - 1] == L'\n' || words[length - 1] == L' ')) {
            words[--length] = L'\0';
        }
    }
    WriteError(L"tesmiran: Program ba\u015flat\u0131lamad\u0131: ");
    WriteError(path);
    if (words != NULL && words[0] != L'\0') {
        WriteError(L": ");
        WriteError(words);
    }
    WriteError(L"\r\n");
    LocalFree(words);
    return 1;
}

// Asks each top-level window of the program (not a dialog over one, which its window answers for) to close.
static BOOL CALLBACK AskToClose(HWND window, LPARAM asked) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == program.dwProcessId && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == NULL) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        *(BOOL*)asked = TRUE;
    }
    return TRUE;
}

// Ctrl+C and Ctrl+Break, which the console sends to this program and not to the window program: its windows
// asked to close, or a run without one ended. Anything else (the console closed, a log-off) ends this
// program as it ends any; the window program stays, with its window.
static BOOL WINAPI OnConsoleControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    BOOL asked = FALSE;
    EnumWindows(AskToClose, (LPARAM)&asked);
    if (!asked) TerminateProcess(program.hProcess, (UINT)STATUS_CONTROL_C_EXIT);
    return TRUE;
}

// A standard handle, inheritable so that the program gets it; NULL where there is none.
static HANDLE Inherited(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    if (handle == INVALID_HANDLE_VALUE) return NULL;
    if (handle != NULL) SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

int main(void) {
    wchar_t* path = OwnPath();
    if (path == NULL) return CannotStart(L"tesmiran.exe", GetLastError());
    // tesmiran.exe in this program's folder, never one found elsewhere.
    wchar_t* name = wcsrchr(path, L'\\');
    name = name != NULL ? name + 1 : path;
    const wchar_t program_name[] = L"tesmiran.exe";
    const size_t folder = (size_t)(name - path);
    wchar_t* executable = malloc((folder + wcslen(program_name) + 1) * sizeof *executable);
    const wchar_t* arguments = ArgumentsOf(GetCommandLineW());
    // "C:\…\tesmiran.exe" ARGUMENTS: the program's name quoted as Windows quotes it, the arguments unchanged.
    const size_t line_size = folder + wcslen(program_name) + wcslen(arguments) + 4;
    wchar_t* line = malloc(line_size * sizeof *line);
    if (executable == NULL || line == NULL) return CannotStart(program_name, ERROR_NOT_ENOUGH_MEMORY);
    wmemcpy(executable, path, folder);
    wcscpy(executable + folder, program_name);
    wcscpy(line, L"\"");
    wcscat(line, executable);
    wcscat(line, L"\" ");
    wcscat(line, arguments);

    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = Inherited(STD_INPUT_HANDLE);
    startup.hStdOutput = Inherited(STD_OUTPUT_HANDLE);
    startup.hStdError = Inherited(STD_ERROR_HANDLE);
    // Set before the program starts, so that a Ctrl+C from then on reaches it as above.
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
    if (!CreateProcessW(executable, line, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &program)) {
        return CannotStart(executable, GetLastError());
    }
    CloseHandle(program.hThread);
    WaitForSingleObject(program.hProcess, INFINITE);
    DWORD status = 1;
    if (!GetExitCodeProcess(program.hProcess, &status)) status = 1;
    ExitProcess(status);
}

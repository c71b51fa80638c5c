#pragma once

#include <QString>
#include <QStringList>

namespace tesmiran {

// What the command line asks the program to do. The program takes no arguments of its own but the two
// conventional ones; Qt's own options (-platform NAME, -style NAME, -reverse…) are left to Qt. Anything else
// is refused, so that a mistyped option is never silently ignored.
enum class CommandLineRequest { OpenWindow, ShowHelp, ShowVersion, Refuse };

struct CommandLine {
    CommandLineRequest Request = CommandLineRequest::OpenWindow;
    // For Refuse: the one line for the error output, naming the argument and pointing to --help.
    QString Refusal;
};

//   {"tesmiran"} -> OpenWindow     {"tesmiran", "--version"} -> ShowVersion
//   {"tesmiran", "-h"} -> ShowHelp  {"tesmiran", "-platform", "offscreen"} -> OpenWindow
//   {"tesmiran", "--bogus"} -> Refuse: "tesmiran: bilinmeyen seçenek “--bogus”; kullanım için: tesmiran --help"
// The first argument is the program. Needs no application object and no display, so that it can be
// answered before either exists.
CommandLine ReadCommandLine(const QStringList& arguments);

// The exit status of a refused command line (the GNU convention for a usage error).
constexpr int kUsageErrorStatus = 2;

// The short Turkish usage text that --help prints.
QString UsageText();

}  // namespace tesmiran

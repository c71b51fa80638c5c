#pragma once

#include <QString>
#include <QStringList>

namespace tesmiran {

// What the command line asks the program to do. The program takes no arguments of its own but the two
// conventional ones; anything else (Qt's own options, such as -platform or -style) is left to Qt.
enum class CommandLineRequest { OpenWindow, ShowHelp, ShowVersion };

//   {"tesmiran"} -> OpenWindow     {"tesmiran", "--version"} -> ShowVersion
//   {"tesmiran", "-h"} -> ShowHelp  {"tesmiran", "-platform", "offscreen"} -> OpenWindow
// Needs no application object and no display, so that it can be answered before either exists.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

// The short Turkish usage text that --help prints.
QString UsageText();

}  // namespace tesmiran

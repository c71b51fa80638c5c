#pragma once

#include <QApplication>
#include <memory>

namespace tesmiran {

// Creates the application object. Where no window system can be reached (no display, or one that
// refuses the connection), Qt would stop the process with an abort and several lines about plugins;
// instead this prints one line that says no graphical display was found and ends the program with
// status 1. Qt's messages while it starts are written to the error output once it has started.
std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[]);

}  // namespace tesmiran

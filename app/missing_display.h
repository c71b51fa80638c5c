#pragma once

#include <QApplication>
#include <memory>

namespace tesmiran {

// Creates the application object. Where the window system cannot be started, Qt would stop the process
// with an abort and several lines about plugins; instead this prints one line and ends the program with
// status 1: where no display can be reached (none set, or one that refuses the connection), that no
// graphical display was found; otherwise (a platform that does not exist, a platform plugin that cannot
// start) Qt's own reason, naming the platform and the platforms there are. Qt's messages while it starts
// are written to the error output once it has started.
std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[]);

}  // namespace tesmiran

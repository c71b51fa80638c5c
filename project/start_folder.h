#pragma once

// The folder a file dialog starts in: the first of the candidates that is a folder there now, else the
// user's home. Never one that does not exist (the dialog would propose a path that no save can take) nor
// the program's working folder (an empty or relative candidate counts for none):
//   FirstExistingFolder({"", "/home/ayse/Documents", "/home/ayse/Projeler"}) -> "/home/ayse/Projeler"
//     where /home/ayse/Documents is not there

#include <QString>
#include <QStringList>

namespace tesmiran {

QString FirstExistingFolder(const QStringList& candidates);

// The documents folder as the system names it, there or not: a candidate for FirstExistingFolder.
QString DocumentsFolder();

}  // namespace tesmiran

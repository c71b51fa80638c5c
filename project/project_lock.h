#pragma once

// The lock beside an open project file, by which a program that opens the project learns that another
// window (of this program or another instance) has it open. A hidden file in the project's folder:
//   /plant/Fabrika.tesmiran -> /plant/.~Fabrika.tesmiran#
// hidden (a leading dot; on Windows the hidden attribute), never taken for a project (it does not end in
// .tesmiran) and, as the name of a temporary file, left alone by the usual file synchronisers. Held as a
// HeldLock (project/held_lock.h) while the window has the project open, removed when it closes it. A link
// to the project leads to the lock beside the file it names, so that both paths meet at one lock.

#include <QString>

namespace tesmiran {

QString ProjectLockPath(const QString& projectPath);

}  // namespace tesmiran

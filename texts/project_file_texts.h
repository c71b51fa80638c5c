#pragma once

// The words of a project file's and a written file's messages that are said of the file itself: where in a
// project file a value stands, which encoding a file that is no UTF-8 has, a name too long to be written
// over, and what the reading changed in the names of a project.

#include <QString>

namespace tesmiran {

// Why a file could not be written over: its name leaves no room for the temporary file beside it, whose
// name is the file's and 7 characters more, within the `most` bytes a name may have.
//   "dosyanın adı çok uzun: üzerine yazmak için adı en çok 248 bayt olabilir."
QString NameTooLongToWriteOver(int most);

}  // namespace tesmiran

#pragma once

// The writing of a file that a user keeps (a project, a table, a report), wholly or not at all.

#include <QByteArray>
#include <QString>
#include <optional>

namespace tesmiran {

// Writes `bytes` to `path`. A plain file (or none yet) is written through QSaveFile: to a temporary file
// beside it, which takes the name only once every byte is written, so that a failure (no such folder, no
// right to write, a full disk) leaves a file already there as it was and nothing beside it. What exists and
// is no plain file (a device such as /dev/null, a named pipe), and this process's own streams by their names
// (/dev/stdout, /dev/fd/1, /proc/self/fd/1), are written in place, as any tool writes them: a rename would
// put a plain file in place of the device, or take the file from the shell that redirected the stream.
// nullopt when written; else why not, in the system's words ("Permission denied", "File too large",
// "No space left on device"), or, where a file's name is too long for the temporary file beside it,
// NameTooLongToWriteOver (texts/project_file_texts.h).
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tesmiran

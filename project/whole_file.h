#pragma once

// The writing of a file that a user keeps (a project, a table), wholly or not at all.

#include <QByteArray>
#include <QString>
#include <optional>

namespace tesmiran {

// Writes `bytes` to `path` through QSaveFile: to a temporary file beside it, which takes the name only once
// every byte is written, so that a failure (no such folder, no right to write, a full disk) leaves a file
// already there as it was and nothing beside it. nullopt when written; else why not, in the system's words:
//   "Permission denied"    "File too large"    "No space left on device"
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tesmiran

#pragma once

// The projects opened or saved last, newest first, kept in the program's settings (QSettings, the key
// "RecentProjects") for the menu "Son Açılanlar", with the folder a project was last opened from or saved
// in ("LastProjectFolder").

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace tesmiran {

inline constexpr qsizetype kMostRecentProjects = 8;

// The program's own settings: an INI file of the organisation and the application "Tesmiran" in the user's
// settings folder (~/.config/Tesmiran/Tesmiran.ini, %APPDATA%\Tesmiran\Tesmiran.ini), a file on every
// system, which QSettings::setPath moves for a test.
std::unique_ptr<QSettings> ProgramSettings();

// The paths, newest first, at most kMostRecentProjects, none twice.
QStringList RecentProjects(const QSettings& settings);

// Puts `path` first (an absolute path, as the user sees it: not resolved through links), drops it from
// further down and the oldest beyond kMostRecentProjects; the folder it is in becomes the last folder.
void RememberProject(QSettings& settings, const QString& path);

// Drops `path` from the list (a file that is no longer there).
void ForgetProject(QSettings& settings, const QString& path);

// The folder a project was last opened from or saved in; empty before the first.
QString LastProjectFolder(const QSettings& settings);

}  // namespace tesmiran

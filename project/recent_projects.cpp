/*
 * Keeps a list of project paths and one folder in the QSettings object that the caller passes in,
 * with no state of its own. Both functions that change the list read it through RecentProjects,
 * edit that copy and store it whole. Entries dropped by that reading therefore leave the stored
 * list at the next change.
 */
#include "project/recent_projects.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tesmiran {
namespace {

constexpr QLatin1StringView kRecentKey("RecentProjects");
constexpr QLatin1StringView kFolderKey("LastProjectFolder");

}  // namespace

std::unique_ptr<QSettings> ProgramSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tesmiran"),
                                       QStringLiteral("Tesmiran"));
}

QStringList RecentProjects(const QSettings& settings) {
    QStringList paths;
    for (const QString& path : settings.value(kRecentKey).toStringList()) {
        if (!path.isEmpty() && !paths.contains(path)) paths << path;
        if (paths.size() == kMostRecentProjects) break;
    }
    return paths;
}

void RememberProject(QSettings& settings, const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = RecentProjects(settings);
    paths.removeAll(absolute);
    paths.prepend(absolute);
    // With eight paths stored, a new one makes nine and the cut drops the oldest.
    settings.setValue(kRecentKey, paths.mid(0, kMostRecentProjects));
    settings.setValue(kFolderKey, QFileInfo(absolute).absolutePath());
}

void ForgetProject(QSettings& settings, const QString& path) {
    QStringList paths = RecentProjects(settings);
    // Compared as text, without making it absolute first.
    paths.removeAll(path);
    settings.setValue(kRecentKey, paths);
}

QString LastProjectFolder(const QSettings& settings) { return settings.value(kFolderKey).toString(); }

}  // namespace tesmiran

#include "project/project_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <variant>

#include "project/project_parsing.h"
#include "project/whole_file.h"

namespace tesmiran {
namespace {

// Every message of a project file has one shape: what did not happen and the file, then why.
QString NotOpened(const QString& path, const QString& why) {
    return QStringLiteral("Proje dosyası açılamadı: %1\n%2").arg(QDir::toNativeSeparators(path), why);
}

OutputOutcome NotSaved(const QString& path, const QString& why) {
    return OutputOutcome::Failed(QStringLiteral("Proje kaydedilemedi: %1\n%2").arg(QDir::toNativeSeparators(path), why));
}

ProjectReading Refused(const QString& path, const QString& why) { return {std::nullopt, NotOpened(path, why)}; }

}  // namespace

ProjectReading ReadProjectJson(const QByteArray& bytes, const QString& fileName) {
    std::variant<Project, QString> parsed = ParseProject(bytes);
    if (auto* project = std::get_if<Project>(&parsed)) return {std::move(*project), {}};
    return Refused(fileName, std::get<QString>(parsed));
}

ProjectReading ReadProjectFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return Refused(path, QStringLiteral("bu bir klasör, dosya değil."));
    // A device or a named pipe could be read without end, or wait for a writer that never comes.
    if (info.exists() && !info.isFile()) {
        return Refused(path, QStringLiteral("düz bir dosya değil (bir aygıt, soket ya da adlandırılmış boru)."));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Refused(path, file.errorString());
    // One byte more than a project may have, so that ParseProject tells a file that is too large.
    const QByteArray bytes = file.read(kMostProjectFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return Refused(path, file.errorString());
    return ReadProjectJson(bytes, path);
}

OutputOutcome WriteProjectFile(const Project& project, const QString& path) {
    const QByteArray bytes = ProjectJson(project);
    // What is written is what will be read: a project that would not open again as itself is not written.
    const std::variant<Project, QString> back = ParseProject(bytes);
    if (const auto* why = std::get_if<QString>(&back)) return NotSaved(path, *why);
    if (std::get<Project>(back) != project) {
        return NotSaved(path, QStringLiteral("bir metni UTF-8 olarak yazılamıyor; proje değişmeden kaydedilemez."));
    }
    if (const std::optional<QString> why = WriteWholeFile(path, bytes)) return NotSaved(path, *why);
    return OutputOutcome::Done();
}

}  // namespace tesmiran

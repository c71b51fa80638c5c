#include "project/project_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <utility>
#include <vector>
#include <variant>

#include "project/project_parsing.h"
#include "project/whole_file.h"
#include "texts/one_line_text.h"
#include "texts/project_file_texts.h"

namespace tesmiran {
namespace {

// Every message of a project file has one shape: what did not happen and the file, then why.
QString NotOpened(const QString& path, const QString& why) {
    return QStringLiteral("Proje dosyası açılamadı: %1\n%2").arg(QDir::toNativeSeparators(path), why);
}

OutputOutcome NotSaved(const QString& path, const QString& why) {
    return OutputOutcome::Failed(QStringLiteral("Proje kaydedilemedi: %1\n%2").arg(QDir::toNativeSeparators(path), why));
}

ProjectReading Refused(const QString& path, const QString& why) { return {std::nullopt, NotOpened(path, why), {}}; }

// The place of the first text of `segments` that `back` holds otherwise, empty where none.
QString TextReadOtherwise(const std::vector<Segment>& segments, const std::vector<Segment>& back, const QString& place) {
    for (std::size_t i = 0; i < segments.size() && i < back.size(); ++i) {
        const QString at = QStringLiteral("%1[%2]").arg(place).arg(i);
        if (segments[i].Name != back[i].Name) return at + QStringLiteral(".name");
        const QString below = TextReadOtherwise(segments[i].Children, back[i].Children, at + QStringLiteral(".segments"));
        if (!below.isEmpty()) return below;
    }
    return {};
}

QString TextReadOtherwise(const Project& project, const Project& back) {
    const ProjectTexts& texts = project.Texts;
    if (texts.Name != back.Texts.Name) return QStringLiteral("project.name");
    if (texts.Line != back.Texts.Line) return QStringLiteral("project.line");
    if (texts.PreparedBy != back.Texts.PreparedBy) return QStringLiteral("project.preparedBy");
    if (texts.Notes != back.Texts.Notes) return QStringLiteral("project.notes");
    for (std::size_t n = 0; n < project.Networks.size() && n < back.Networks.size(); ++n) {
        const QString at = QStringLiteral("networks[%1]").arg(n);
        if (project.Networks[n].Name != back.Networks[n].Name) return at + QStringLiteral(".name");
        const QString below =
            TextReadOtherwise(project.Networks[n].Segments, back.Networks[n].Segments, at + QStringLiteral(".segments"));
        if (!below.isEmpty()) return below;
    }
    return {};
}

}  // namespace

ProjectReading ReadProjectJson(const QByteArray& bytes, const QString& fileName) {
    QStringList changed;
    std::variant<Project, QString> parsed = ParseProject(bytes, &changed);
    if (auto* project = std::get_if<Project>(&parsed)) {
        return {std::move(*project), {}, changed.isEmpty() ? QString() : NamesTakenAsTyped(changed, kMostReportTextLength)};
    }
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
    // A file too large is told so by its size, unread; one that grows while it is read, by the byte more than
    // a project may have, which ParseProject tells.
    if (file.size() > kMostProjectFileBytes) return Refused(path, TooLargeForAProject(kMostProjectFileBytes));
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
        // Only a text can come back otherwise: every number is written as the shortest text that reads back.
        const QString place = TextReadOtherwise(project, std::get<Project>(back));
        return NotSaved(path, (place.isEmpty() ? QString() : PlaceForPeople(place) + QStringLiteral(": ")) +
                                  TextNotWrittenAsItIs());
    }
    if (const std::optional<QString> why = WriteWholeFile(path, bytes)) return NotSaved(path, *why);
    return OutputOutcome::Done();
}

}  // namespace tesmiran

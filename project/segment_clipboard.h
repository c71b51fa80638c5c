#pragma once

// Segments on the clipboard or in a drag, with everything below them: under a type of our own,
// application/x-tesmiran-segments, the segments as a project file holds them (project/project_file.h: a
// project of one network whose segments they are), and as text, the tree's rows of them in tab-separated
// columns under the tree's headings, which a spreadsheet pastes as a table. Segments are taken back from our
// own type alone, and read by the project file's reader with all its rules: what another program put on the
// clipboard is outside input.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "project/project_edit.h"
#include "texts/outcome.h"

class QMimeData;

namespace tesmiran {

class ProjectModel;

inline constexpr char kSegmentsMimeType[] = "application/x-tesmiran-segments";

// The bytes of our own type for `segments`: a project file of one network at `inletPressure` (bar gauge,
// above 0, as the file needs it; the network's they come from) holding them.
QByteArray SegmentsJson(const std::vector<Segment>& segments, double inletPressure);

// The segments that bytes of our own type hold; refused, with the message to show, where the project file's
// reader refuses them, where they are more than a project file may be or hold no network.
//   SegmentsJson({pres1}, 7) -> Done({pres1})
//   "{}" -> Refused("Panodaki hatlar okunamadı: format: bir proje dosyasında olması gereken anahtar yok.")
Outcome<std::vector<Segment>> SegmentsFromJson(const QByteArray& bytes);

// The data put on the clipboard (or dragged) for the rows of `model` at `places` (segments', in tree order,
// none below another): our own type and the text, each row followed by the rows below it.
std::unique_ptr<QMimeData> SegmentsMimeData(const ProjectModel& model, const std::vector<ProjectPlace>& places);

// The rows of `model` at `places` and below them as tab-separated text under a line of headings; every
// cell as the tree shows it, a tab or line break in it as a blank.
QString RowsAsTabSeparatedText(const ProjectModel& model, const std::vector<ProjectPlace>& places);

}  // namespace tesmiran

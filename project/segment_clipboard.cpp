#include "project/segment_clipboard.h"

#include <QMimeData>
#include <QStringList>
#include <functional>
#include <variant>

#include "project/project_file.h"
#include "project/project_model.h"
#include "project/project_parsing.h"
#include "texts/project_window_texts.h"

namespace tesmiran {

QByteArray SegmentsJson(const std::vector<Segment>& segments, double inletPressure) {
    Project holder;
    holder.Networks.push_back(Network{{}, inletPressure, segments});
    return ProjectJson(holder);
}

Outcome<std::vector<Segment>> SegmentsFromJson(const QByteArray& bytes) {
    std::variant<Project, QString> parsed = ParseProject(bytes);
    if (const QString* refusal = std::get_if<QString>(&parsed)) {
        return Outcome<std::vector<Segment>>::Refused(UnreadableClipboard(*refusal));
    }
    Project& project = std::get<Project>(parsed);
    if (project.Networks.size() != 1) return Outcome<std::vector<Segment>>::Refused(UnreadableClipboard({}));
    return Outcome<std::vector<Segment>>::Done(std::move(project.Networks.front().Segments));
}

QString RowsAsTabSeparatedText(const ProjectModel& model, const std::vector<ProjectPlace>& places) {
    const auto cell = [](QString text) {
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    };
    const int columns = model.columnCount();
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < columns; ++column) cells << cell(model.headerData(column, Qt::Horizontal).toString());
    lines << cells.join(QLatin1Char('\t'));
    const std::function<void(const QModelIndex&)> row = [&](const QModelIndex& index) {
        cells.clear();
        for (int column = 0; column < columns; ++column) cells << cell(index.siblingAtColumn(column).data().toString());
        lines << cells.join(QLatin1Char('\t'));
        for (int child = 0; child < model.rowCount(index); ++child) row(model.index(child, 0, index));
    };
    for (const ProjectPlace& place : places) row(model.IndexAt(place));
    // A line break after the last row too, as a spreadsheet gives its rows.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::unique_ptr<QMimeData> SegmentsMimeData(const ProjectModel& model, const std::vector<ProjectPlace>& places) {
    const ProjectDocument& document = model.Document();
    std::vector<Segment> segments;
    double inletPressure = 0;
    for (const ProjectPlace& place : places) {
        if (const Segment* segment = document.SegmentAtPlace(place)) {
            segments.push_back(*segment);
            inletPressure = document.Contents().Networks[place.Network].InletPressure;
        }
    }
    auto data = std::make_unique<QMimeData>();
    if (segments.empty()) return data;
    data->setData(QString::fromLatin1(kSegmentsMimeType), SegmentsJson(segments, inletPressure));
    data->setText(RowsAsTabSeparatedText(model, places));
    return data;
}

}  // namespace tesmiran

#include "project/results_csv.h"

#include <QDir>
#include <QLocale>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "project/pipe_catalogue.h"
#include "sizing/network_sizing.h"
#include "texts/network_texts.h"
#include "project/whole_file.h"
#include "texts/network_figures.h"
#include "texts/number_texts.h"
#include "texts/project_columns.h"

namespace tesmiran {
namespace {

// The header row: the tree's captions (texts/project_columns.h), the network's and the segment's names
// apart, since the table has each segment's network on its row.
QStringList Header() {
    QStringList header{ColumnCaption(ProjectColumn::Number), QStringLiteral("Şebeke"), QStringLiteral("Hat")};
    for (ProjectColumn column : {ProjectColumn::Kind, ProjectColumn::Ring, ProjectColumn::Consumption,
                                 ProjectColumn::Flow, ProjectColumn::EffectiveLength, ProjectColumn::Share,
                                 ProjectColumn::MinimumDiameter, ProjectColumn::Pipe, ProjectColumn::InnerDiameter,
                                 ProjectColumn::PressureLoss, ProjectColumn::InletPressure,
                                 ProjectColumn::OutletPressure, ProjectColumn::AirVelocity}) {
        header << ColumnCaption(column);
    }
    // The columns of the series and the method, always there, before the note.
    header << SeriesCaption() << ExistingCaption() << MethodCaption() << OtherMethodLossCaption()
           << ColumnCaption(ProjectColumn::Note);
    return header;
}

// A name the user typed, as a cell: one that begins as a formula does would be run by a spreadsheet.
QString NameCell(const std::string& name) {
    QString text = QString::fromStdString(name);
    // The test for an empty name comes first because front() needs a character. "=A1" becomes
    // "'=A1", while "Ana hat" is left alone.
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front())) text.prepend(QLatin1Char('\''));
    return text;
}

// The cells of one segment's row, in the order of Header().
QStringList RowCells(const QString& number, const Network& network, const Segment& segment,
                     const SegmentResult& result, const Settings& settings, const std::vector<PipeSeries>& series,
                     const QLocale& locale) {
    const PipeSeries* own = SeriesOfSegment(result, series);
    const SegmentFigures figures = FiguresOfSegment(result, segment.Kind, settings, locale, own);
    return {number,
            NameCell(network.Name),
            NameCell(segment.Name),
            SegmentKindName(segment.Kind),
            RingMark(segment.Ring),
            ShortestFixedText(segment.Consumption, locale),
            figures.Flow,
            figures.EffectiveLength,
            figures.Share,
            figures.MinimumDiameter,
            figures.Pipe,
            figures.InnerDiameter,
            figures.PressureLoss,
            figures.InletPressure,
            figures.OutletPressure,
            figures.AirVelocity,
            own != nullptr ? NameCell(own->Name) : QString(),
            ExistingMark(segment.Existing.has_value()),
            MethodName(settings.LossMethod),
            result.HasOtherMethodLoss ? FixedDecimalsText(result.OtherMethodLoss, 4, locale) : QString(),
            figures.Note};
}

// One row: RFC 4180, ended by CR LF.
QString Row(const QStringList& cells, QChar separator) {
    QStringList fields;
    for (const QString& cell : cells) {
        // Only the separator in use forces quotes: "71,1" stays bare between semicolons.
        if (cell.contains(separator) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\r')) ||
            cell.contains(QLatin1Char('\n'))) {
            // The cell is copied first because replace() changes the string it is called on: a"b
            // goes out as "a""b".
            fields << QLatin1Char('"') + QString(cell).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        } else {
            fields << cell;
        }
    }
    return fields.join(separator) + QStringLiteral("\r\n");
}

}  // namespace

QByteArray ResultsCsv(const Project& project, const QLocale& locale, bool withByteOrderMark) {
    const QChar separator = DisplayDecimalSeparator(locale) == ',' ? QLatin1Char(';') : QLatin1Char(',');
    QString text = Row(Header(), separator);
    const std::vector<PipeSeries> series = SeriesOfProject(project);
    std::vector<NetworkSizing> sizings = SizeNetworks(project.Networks, project.Sizing, series);
    for (std::size_t n = 0; n < sizings.size(); ++n) {
        AddOtherMethodLosses(project.Networks[n], project.Sizing, series, sizings[n]);
    }
    for (std::size_t n = 0; n < project.Networks.size(); ++n) {
        const Network& network = project.Networks[n];
        for (const SegmentResult& result : sizings[n].Segments) {
            const QString number = QString::number(n + 1) + QLatin1Char('.') +
                                   QString::fromStdString(OutlineNumber(result.Path)) + QLatin1Char(')');
            text += Row(RowCells(number, network, *SegmentAt(network, result.Path), result, project.Sizing, series,
                                 locale),
                        separator);
        }
    }
    QByteArray bytes = withByteOrderMark ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
    return bytes + text.toUtf8();
}

OutputOutcome WriteResultsCsv(const Project& project, const QString& path, const QLocale& locale) {
    // A value is the reason of a failure; nullopt means the file is written.
    if (const std::optional<QString> why = WriteWholeFile(path, ResultsCsv(project, locale, true))) {
        return OutputOutcome::Failed(
            QStringLiteral("Tablo kaydedilemedi: %1\n%2").arg(QDir::toNativeSeparators(path), *why));
    }
    return OutputOutcome::Done();
}

}  // namespace tesmiran

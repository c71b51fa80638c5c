#include "project/results_csv.h"

#include <QDir>
#include <QLocale>
#include <QStringList>
#include <charconv>
#include <cstddef>
#include <vector>

#include "sizing/network_sizing.h"
#include "texts/network_texts.h"
#include "project/whole_file.h"
#include "texts/number_texts.h"

namespace tesmiran {
namespace {

const QStringList kHeader{
    QStringLiteral("No"),
    QStringLiteral("Şebeke"),
    QStringLiteral("Hat"),
    QStringLiteral("Tür"),
    QStringLiteral("Halka"),
    QStringLiteral("Tüketim (m³/dk)"),
    QStringLiteral("Debi (m³/dk)"),
    QStringLiteral("Efektif Uzunluk (m)"),
    QStringLiteral("Kayıp Payı (bar)"),
    QStringLiteral("En Az İç Çap (mm)"),
    QStringLiteral("Boru"),
    QStringLiteral("İç Çap (mm)"),
    QStringLiteral("Basınç Kaybı (bar)"),
    QStringLiteral("Giriş Basıncı (bar)"),
    QStringLiteral("Çıkış Basıncı (bar)"),
    QStringLiteral("Hava Hızı (m/s)"),
    QStringLiteral("Not"),
};

// The shortest text in fixed notation that reads back as `value`, with the separator of `locale`; a
// spreadsheet reads it as the number it is. Either zero is "0".
template <typename Number>
QString ShortestText(Number value, const QLocale& locale) {
    if (value == 0) return QStringLiteral("0");
    char buffer[400];  // a double's longest fixed form: 309 digits, or 324 decimals after "0."
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    text.replace(QLatin1Char('.'), QLatin1Char(DisplayDecimalSeparator(locale)));
    return text;
}

// A name the user typed, as a cell: one that begins as a formula does would be run by a spreadsheet.
QString NameCell(const std::string& name) {
    QString text = QString::fromStdString(name);
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front())) text.prepend(QLatin1Char('\''));
    return text;
}

// The cells of one segment's row, in the order of kHeader.
QStringList RowCells(const QString& number, const Network& network, const Segment& segment,
                     const SegmentResult& result, const Settings& settings, const QLocale& locale) {
    const bool sized = result.Problem == SegmentProblem::None;
    // The figures a segment has without a size: what it would need one for.
    const bool needsASize = sized || result.Problem == SegmentProblem::NoSizeForLoss ||
                            result.Problem == SegmentProblem::NoSizeForVelocity;
    const auto bar = [&locale](double value) { return FixedDecimalsText(value, 4, locale); };
    QStringList cells{number, NameCell(network.Name), NameCell(segment.Name), SegmentKindName(segment.Kind),
                      RingMark(segment.Ring), ShortestText(segment.Consumption, locale)};
    if (needsASize) {
        cells << ShortestText(static_cast<float>(result.Flow), locale)
              << FixedDecimalsText(result.EffectiveLength, 1, locale) << bar(result.Share)
              << DiameterText(result.MinimumDiameter, locale);
    } else {
        cells << QString() << QString() << QString() << QString();
    }
    if (sized) {
        cells << QString::fromStdString(PipeSizeText(*result.Size)) << DiameterText(result.InnerDiameter, locale)
              << FigureAgainstLimit(result.PressureLoss, 4, result.Share, Verdict::WithinLimit, locale)
              << bar(result.InletPressure) << bar(result.OutletPressure)
              << FigureAgainstLimit(result.AirVelocity, 2, VelocityLimit(settings, segment.Kind), Verdict::WithinLimit,
                                    locale);
    } else {
        cells << QString() << QString() << QString() << (needsASize ? bar(result.InletPressure) : QString())
              << QString() << QString();
    }
    cells << SegmentNote(result);
    return cells;
}

// One row: RFC 4180, ended by CR LF.
QString Row(const QStringList& cells, QChar separator) {
    QStringList fields;
    for (const QString& cell : cells) {
        if (cell.contains(separator) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\r')) ||
            cell.contains(QLatin1Char('\n'))) {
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
    QString text = Row(kHeader, separator);
    const std::vector<NetworkSizing> sizings = SizeNetworks(project.Networks, project.Sizing);
    for (std::size_t n = 0; n < project.Networks.size(); ++n) {
        const Network& network = project.Networks[n];
        for (const SegmentResult& result : sizings[n].Segments) {
            const QString number =
                QString::number(n + 1) + QLatin1Char('.') + QString::fromStdString(OutlineNumber(result.Path));
            text += Row(RowCells(number, network, *SegmentAt(network, result.Path), result, project.Sizing, locale),
                        separator);
        }
    }
    QByteArray bytes = withByteOrderMark ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
    return bytes + text.toUtf8();
}

OutputOutcome WriteResultsCsv(const Project& project, const QString& path, const QLocale& locale) {
    if (const std::optional<QString> why = WriteWholeFile(path, ResultsCsv(project, locale, true))) {
        return OutputOutcome::Failed(
            QStringLiteral("Tablo kaydedilemedi: %1\n%2").arg(QDir::toNativeSeparators(path), *why));
    }
    return OutputOutcome::Done();
}

}  // namespace tesmiran

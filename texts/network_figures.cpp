#include "texts/network_figures.h"

#include <QCoreApplication>
#include <QStringList>
#include <charconv>
#include <cmath>

#include "texts/fitting_names.h"
#include "texts/network_texts.h"
#include "texts/number_texts.h"
#include "texts/one_line_text.h"

namespace tesmiran {
namespace {

// Stays generic so that std::to_chars sees the value's own type: 0.1f gives "0.1", while the same
// value widened to double would give "0.10000000149011612".
template <typename Number>
QString Shortest(Number value, const QLocale& locale) {
    // Negative zero compares equal to 0 too; std::to_chars would write it as "-0".
    if (value == 0) return QStringLiteral("0");
    char buffer[400];  // a double's longest fixed form: 309 digits, or 324 decimals after "0."
    // No terminating null is written, so the text's length comes from the returned end pointer.
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    text.replace(QLatin1Char('.'), QLatin1Char(DisplayDecimalSeparator(locale)));
    return text;
}

}  // namespace

QString ShortestFixedText(double value, const QLocale& locale) { return Shortest(value, locale); }

QString ShortestFixedText(float value, const QLocale& locale) { return Shortest(value, locale); }

SegmentFigures FiguresOfSegment(const SegmentResult& result, SegmentKind kind, const Settings& settings,
                                const QLocale& locale, const PipeSeries* series) {
    SegmentFigures figures;
    const bool sized = result.Problem == SegmentProblem::None;
    // The figures a segment has without a size: what it would need one for.
    const bool needsASize = sized || result.Problem == SegmentProblem::NoSizeForLoss ||
                            result.Problem == SegmentProblem::NoSizeForVelocity ||
                            result.Problem == SegmentProblem::NoOutletPressure;
    const auto bar = [&locale](double value) { return FixedDecimalsText(value, 4, locale); };
    if (needsASize) {
        figures.Flow = ShortestFixedText(static_cast<float>(result.Flow), locale);
        figures.EffectiveLength = FixedDecimalsText(result.EffectiveLength, 1, locale);
        figures.Share = bar(result.Share);
        // An existing line is not sized: it has no diameter of its own to meet its share.
        if (!result.Existing) figures.MinimumDiameter = DiameterText(result.MinimumDiameter, locale);
        figures.InletPressure = bar(result.InletPressure);
    }
    if (sized) {
        // A size of another series, or an existing line's typed bore, is named by the series' data.
        if (result.Size != nullptr) {
            figures.Pipe = QString::fromStdString(PipeSizeText(*result.Size));
        } else if (series != nullptr && result.SeriesSize < series->Sizes.size()) {
            figures.Pipe = QString::fromStdString(series->Sizes[result.SeriesSize].Name);
        }
        figures.InnerDiameter = DiameterText(result.InnerDiameter, locale);
        figures.PressureLoss = FigureAgainstLimit(result.PressureLoss, 4, result.Share, Verdict::WithinLimit, locale);
        figures.OutletPressure = bar(result.OutletPressure);
        figures.AirVelocity =
            FigureAgainstLimit(result.AirVelocity, 2, VelocityLimit(settings, kind), Verdict::WithinLimit, locale);
    }
    figures.DecidedBy = DecidedByText(result.DecidedBy);
    figures.Note = SegmentNote(result, VelocityLimit(settings, kind), locale, series);
    return figures;
}

QString FittingsSummary(const FittingCounts& counts) {
    QStringList parts;
    for (std::size_t i = 0; i < kFittings.size(); ++i) {
        // The counts and kFittings share one index, so both must keep the same order.
        if (counts[i] == 0) continue;
        parts << QStringLiteral("%1 × %2").arg(counts[i]).arg(FittingName(kFittings[i].Kind));
    }
    return parts.join(QStringLiteral(", "));
}

namespace {

QString Tr(const char* text, int count = -1) {
    return QCoreApplication::translate("NetworkFigures", text, nullptr, count);
}

// A name the user gave, as a line of the summary names it.
QString MachineName(const std::string& name) {
    return OneLineOfPlainText(QString::fromStdString(name), kMostReportTextLength);
}
QString MachineName(const Segment* segment) { return segment != nullptr ? MachineName(segment->Name) : QString(); }

// Why a network has no figures at all (NetworkSizing::Problem), in the default locale.
QString NetworkProblemNote(const Network& network, const NetworkSizing& sizing, const Settings& settings) {
    const QLocale locale;
    switch (sizing.Problem) {
        case SegmentProblem::InletNotAboveLoss:
            return Tr("giriş basıncı %1 bar, izin verilen kayıptan (%2 bar) büyük değil")
                .arg(ShortestFixedText(network.InletPressure, locale), ShortestFixedText(settings.PermittedLoss, locale));
        case SegmentProblem::NoInletPressure: return Tr("giriş basıncı 0 bar ya da daha az");
        case SegmentProblem::InvalidValue: return Tr("giriş basıncı sonlu bir sayı değil");
        default: return SegmentProblemNote(sizing.Problem);
    }
}

}  // namespace

QString MissingFiguresLine(const Network& network, const NetworkSizing& sizing, const Settings& settings) {
    if (sizing.Problem != SegmentProblem::None) {
        return Tr("Şebekede sonuç yok: %1").arg(NetworkProblemNote(network, sizing, settings));
    }
    constexpr qsizetype kMostNamed = 3;  // enough to find them by; the tree and the report show every one
    QStringList named;
    qsizetype missing = 0;
    for (const SegmentResult& result : sizing.Segments) {
        if (result.Problem == SegmentProblem::None) continue;
        if (++missing <= kMostNamed) {
            named << Tr("%1 (%2)").arg(MachineName(SegmentAt(network, result.Path)), SegmentProblemNote(result.Problem));
        }
    }
    if (missing == 0) return {};
    QString line = Tr("%n hatta sonuç yok: ", static_cast<int>(missing)) + named.join(QStringLiteral(", "));
    if (missing > kMostNamed) line += Tr(" ve %n hat daha", static_cast<int>(missing - kMostNamed));
    return line;
}

QString LowestPressureLine(const Network& network, const NetworkSizing& sizing, const Settings& settings) {
    const QString missing = MissingFiguresLine(network, sizing, settings);
    const QLocale locale;
    if (sizing.Problem != SegmentProblem::None) return missing;  // the reason for all of them
    if (!sizing.LowestPressureSegment) {
        const QString none = Tr("Hiçbir makinenin basıncı hesaplanamadı.");
        return missing.isEmpty() ? none : Tr("%1; %2").arg(missing, none.left(1).toLower() + none.mid(1));
    }
    const SegmentResult& lowest = sizing.Segments[*sizing.LowestPressureSegment];
    const QString machine = MachineName(SegmentAt(network, lowest.Path));
    if (!missing.isEmpty()) {
        // The machines without figures may have a lower pressure: what is known is a bound, not a verdict.
        return Tr("%1; hesaplanabilen makinelerde basınç en az %2 bar (%3)")
            .arg(missing, FixedDecimalsText(sizing.LowestPressure, 4), machine);
    }
    return Tr("En düşük basınç %1 bar (%2): kayıp %3 bar ≤ %4 bar")
        .arg(FixedDecimalsText(sizing.LowestPressure, 4), machine,
             FigureAgainstLimit(sizing.LossToLowest, 4, settings.PermittedLoss, Verdict::WithinLimit),
             ShortestFixedText(settings.PermittedLoss, locale));
}

QString LossNotBelowInletsWarning(std::span<const Network> networks, double permittedLoss) {
    constexpr qsizetype kMostNamed = 3;
    const QLocale locale;
    QStringList named;
    qsizetype above = 0;
    for (const Network& network : networks) {
        // As the sizing decides it; a pressure that is not a number is its own problem.
        if (!std::isfinite(network.InletPressure) || network.InletPressure > permittedLoss) continue;
        if (++above <= kMostNamed) {
            named << Tr("%1 (%2 bar)").arg(MachineName(network.Name), ShortestFixedText(network.InletPressure, locale));
        }
    }
    if (above == 0) return {};
    QString list = named.join(QStringLiteral(", "));
    if (above > kMostNamed) list += Tr(" ve %n şebeke daha", static_cast<int>(above - kMostNamed));
    return Tr("İzin verilen kayıp (%1 bar) şu şebekelerin giriş basıncından küçük değil: %2. Bu şebekeler "
              "boyutlandırılamaz.")
        .arg(ShortestFixedText(permittedLoss, locale), list);
}

}  // namespace tesmiran

/*
 * Turns the numbers of a network's sizing into display texts in a given locale, leaving a text
 * empty where the figure does not exist. FiguresOfSegment first works out from the segment's
 * problem which groups of figures exist, then formats those groups. LowestPressureLine goes from
 * the sizing's lowest segment back to the network for the machine's name. Nothing is kept between
 * calls.
 */
#include "texts/network_figures.h"

#include <QStringList>
#include <charconv>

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
                                const QLocale& locale) {
    SegmentFigures figures;
    const bool sized = result.Problem == SegmentProblem::None;
    // The figures a segment has without a size: what it would need one for.
    const bool needsASize = sized || result.Problem == SegmentProblem::NoSizeForLoss ||
                            result.Problem == SegmentProblem::NoSizeForVelocity;
    const auto bar = [&locale](double value) { return FixedDecimalsText(value, 4, locale); };
    if (needsASize) {
        // Narrowed to single before formatting, which picks the float overload and with it the
        // shorter digits.
        figures.Flow = ShortestFixedText(static_cast<float>(result.Flow), locale);
        figures.EffectiveLength = FixedDecimalsText(result.EffectiveLength, 1, locale);
        figures.Share = bar(result.Share);
        figures.MinimumDiameter = DiameterText(result.MinimumDiameter, locale);
        figures.InletPressure = bar(result.InletPressure);
    }
    if (sized) {
        // The size is read without a check of its own: a segment with no problem must carry one.
        figures.Pipe = QString::fromStdString(PipeSizeText(*result.Size));
        figures.InnerDiameter = DiameterText(result.InnerDiameter, locale);
        figures.PressureLoss = FigureAgainstLimit(result.PressureLoss, 4, result.Share, Verdict::WithinLimit, locale);
        figures.OutletPressure = bar(result.OutletPressure);
        figures.AirVelocity =
            FigureAgainstLimit(result.AirVelocity, 2, VelocityLimit(settings, kind), Verdict::WithinLimit, locale);
    }
    // Set for every segment, so that one without figures still shows its reason in the note.
    figures.DecidedBy = DecidedByText(result.DecidedBy);
    figures.Note = SegmentNote(result);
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

QString LowestPressureLine(const Network& network, const NetworkSizing& sizing, const Settings& settings) {
    if (!sizing.LowestPressureSegment) return QStringLiteral("Hiçbir makinenin basıncı hesaplanamadı.");
    // The optional holds an index into the sizing's segments, and that result's path finds the
    // segment in the network. Both arguments must therefore belong together; a path that finds
    // nothing leaves the name empty.
    const SegmentResult& lowest = sizing.Segments[*sizing.LowestPressureSegment];
    const Segment* machine = SegmentAt(network, lowest.Path);
    const QLocale locale;
    // All four texts go in with one call, so a machine name that contains "%3" is not taken for a
    // place to fill.
    return QStringLiteral("En düşük basınç %1 bar (%2): kayıp %3 bar ≤ %4 bar")
        .arg(FixedDecimalsText(sizing.LowestPressure, 4),
             machine != nullptr ? OneLineOfPlainText(QString::fromStdString(machine->Name), kMostReportTextLength)
                                : QString(),
             FigureAgainstLimit(sizing.LossToLowest, 4, settings.PermittedLoss, Verdict::WithinLimit),
             ShortestFixedText(settings.PermittedLoss, locale));
}

}  // namespace tesmiran

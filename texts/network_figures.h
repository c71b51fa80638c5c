#pragma once

// The figures of a network and of its sizing (sizing/network_sizing.h) as the project window, the
// project's report and its results table (project/results_csv.h) all show them, in the conventions of a
// locale, so that none of them disagrees with another on a figure.

#include <QLocale>
#include <QString>
#include <span>

#include "sizing/network.h"
#include "sizing/network_sizing.h"

namespace tesmiran {

// The shortest text in fixed notation that reads back as `value`, with the separator of `locale`, no
// digit grouping: a value as the user gave it (a length, a consumption, an inlet pressure), or a single as
// the sizing took it. Either zero is "0".
//   60 -> "60"    2.5 -> "2,5" (Turkish)    0.1 -> "0.1" (C)    9.0f -> "9"
QString ShortestFixedText(double value, const QLocale& locale);
QString ShortestFixedText(float value, const QLocale& locale);

// What the sizing gives a segment, each figure a text, empty where the segment has no such figure
// (SegmentResult): the flow, the effective length, the share and the minimum diameter for a sized segment
// and for one no size is enough for; the inlet pressure for those too; the rest for a sized one alone.
//   Ana hat of the worked example (Turkish): "9", "71,1", "0,0452", "64,0", "2 1/2\" (DN 65)", "68,8",
//   "0,0315", "7,0000", "6,9685", "5,10", "kayıp", ""
struct SegmentFigures {
    QString Flow;             // m³/min: the shortest text of the single the sizing took
    QString EffectiveLength;  // m, 1 decimal
    QString Share;            // bar, 4 decimals
    QString MinimumDiameter;  // mm, 1 decimal, as the window shows a diameter
    QString Pipe;             // the standard size: "2 1/2\" (DN 65)"
    QString InnerDiameter;    // mm, 1 decimal
    QString PressureLoss;     // bar, 4 decimals, more where it takes them to stand below the share
    QString InletPressure;    // bar, 4 decimals
    QString OutletPressure;   // bar, 4 decimals
    QString AirVelocity;      // m/s, 2 decimals, more where it takes them to stand below the kind's limit
    QString DecidedBy;        // DecidedByText: "kayıp", "hız"
    QString Note;             // SegmentNote: why it has no figures, the ring rule, why the size is larger
};
// `series`, where given, is the segment's pipe series (SegmentResult::Series among those it was sized with),
// which names a size that is not a row of the DIN 2440 table, and the size the note of an existing line
// names.
SegmentFigures FiguresOfSegment(const SegmentResult& result, SegmentKind kind, const Settings& settings,
                                const QLocale& locale, const PipeSeries* series = nullptr);

// The fittings of a segment in a few words, as its cell shows them: each fitting counted, in the order of
// kFittings, its count before its name (always, since a name may hold a comma). Empty without fittings.
//   {4, 0, 0, 2, 0, 0, 0} -> "4 × 90° Dirsek, 2 × T Parça, Düz Geçiş"
//   {0, 0, 0, 0, 1, 1, 0} -> "1 × T Parça, Branşman, 1 × Küresel Vana"
QString FittingsSummary(const FittingCounts& counts);

// The lines of a network that have no figures (SegmentResult::Problem, an end without consumption among
// them), how many and which with the reason, in tree order, the first three by name, in the default locale;
// empty where every line has its figures. Where the network itself could not be sized (NetworkSizing::Problem),
// that reason alone:
//   "2 hatta sonuç yok: Torna 1 (düz uzunluğu 0), Pres 3 (hattan hava geçmiyor: uçtaki hatların tüketimi 0)"
//   "5 hatta sonuç yok: A (…), B (…), C (…) ve 2 hat daha"
//   "Şebekede sonuç yok: giriş basıncı 0,05 bar, izin verilen kayıptan (0,1 bar) büyük değil"
QString MissingFiguresLine(const Network& network, const NetworkSizing& sizing, const Settings& settings);

// The network's lowest pressure at a machine, where, and its loss against the permitted loss, as the
// project window's summary line and the report say it, in the default locale, the machine's name on one
// line:
//   the worked example -> "En düşük basınç 6,9004 bar (Pres 1): kayıp 0,0996 bar ≤ 0,1 bar"
// Where a line has no figures, MissingFiguresLine first, and then what is known of the rest, a bound and no
// verdict: "1 hatta sonuç yok: Torna 1 (düz uzunluğu 0); hesaplanabilen makinelerde basınç en az 6,9004 bar
// (Pres 1)". Where no machine's pressure is known (no segments, none sized): "Hiçbir makinenin basıncı
// hesaplanamadı.", after MissingFiguresLine and "; " where there is one; where the network itself could not
// be sized, MissingFiguresLine alone.
QString LowestPressureLine(const Network& network, const NetworkSizing& sizing, const Settings& settings);

// What the settings dialog says while the permitted loss it is given, `permittedLoss` bar, is not below the
// inlet pressure of every network (no such network is sized: SegmentProblem::InletNotAboveLoss), the first
// three by name, in the default locale; empty where it is below all of them.
//   0,1 bar and "Düşük" at 0,05 bar -> "İzin verilen kayıp (0,1 bar) şu şebekelerin giriş basıncından küçük
//   değil: Düşük (0,05 bar). Bu şebekeler boyutlandırılamaz."
QString LossNotBelowInletsWarning(std::span<const Network> networks, double permittedLoss);

}  // namespace tesmiran

#pragma once

// The sizing of a network (sizing/network.h): a pipe for every segment such that no path from the
// compressor room to a machine loses more than the permitted loss, with the pressure at the start and the end
// of each segment. Each segment is sized by the relation, the table, the velocity and the effective length of
// the one-line sizing (ComputeInnerDiameter, ChosenStandardSize, the pipe check's loss and velocity,
// EffectiveLengthInSize), in this order:
//   1. Flow Q: a segment's consumption plus the flows of its children (in double, in the children's order).
//   2. Effective length Lₑ: the straight length plus the fittings in the segment's size, rounded up to a tenth
//      of a metre, as the fittings dialog takes it (EffectiveLengthInSize); before the segment has a size,
//      the straight length as stored.
//   3. Share, from the top down. The segments at the compressor room start with the permitted loss as
//      their budget. A segment's share is its budget × L / P, L its length as sized (Lₑ, or Lₑ / 2 for a
//      ring main) and P the longest path from its inlet through it to an end below it (L plus the longest P
//      of its children); an end segment's share is its whole budget.
//   4. Size: the minimum inner diameter from ComputeInnerDiameter with Q, Lₑ, the inlet pressure p (gauge,
//      as the window takes it) and the share as the permitted loss, all stored as singles; the smallest
//      standard size that meets it (ChosenStandardSize, the smallest size for a diameter that rounds to 0),
//      and the next while the loss in it is above the share (which only the rounding of the diameter to
//      single can make so); then raised, size by size, while the air runs faster at p than the limit of the
//      segment's kind (SmallestSizeForVelocity). DecidedBy says which of the two decided.
//   5. Loss and pressures: the loss in the size's inner diameter (LossInBore); outlet = inlet − loss; each
//      child's inlet is that outlet, and its budget is the budget less that loss. So no path from the
//      compressor room to a machine loses more than the permitted loss, and, since a network is sized only
//      where its inlet pressure is above the permitted loss, every outlet keeps a pressure above 0; a
//      segment whose outlet would not (which the rounding of a figure alone could make so) has no size.
//   6. A ring main (Segment::Ring) is sized and checked with half its flow over half its effective length,
//      the usual rule for a ring: each half carries half the air. Its length counts in the longest path of
//      step 3 as the half it is sized with, so that its share stands to its loss as any other segment's.
//   7. The effective lengths follow the sizes, so steps 2 to 5 are repeated, pass after pass, each on the
//      sizes of the pass before (the first on the straight lengths, so that the result is the same every
//      time), until a pass gives every segment the size it already had: a fixed point, where each segment
//      has the smallest standard size that meets its share and its limit on its final length, pressure and
//      share, and one more pass changes nothing. A pass may give a smaller size than the pass before. A
//      segment for which no size is enough in a pass has none in it and keeps, for its effective length, the
//      last size it had. Where the passes come back to sizes they have given before, they would go round
//      for ever (the fittings of one segment in one size leave another a share that asks for another size,
//      and back): each segment whose size changes within that round takes the largest size it had in it as
//      its smallest, and the passes go on from there. Each round raises a smallest size, and there are
//      fourteen, so this ends; a segment whose smallest size is above what its share and its limit ask says
//      so (AlternatingSizes), with the limit that decided that size when it was given. A plant's network
//      takes two or three passes.
//
// Worked example: 7 bar at the compressor room, permitted loss 0.1 bar, the default velocity limits.
//   1   "Ana hat", main, 60 m, 4 × 90° elbow, 2 × tee through the run
//   1.1   "A holü", distribution, 40 m, 1 × tee through the branch, 2 × 90° elbow
//   1.1.1   "Pres 1", connection, 8 m, 2.5 m³/min, 1 × tee through the branch, 1 × ball valve
//   1.1.2   "Pres 2", the same with 12 m
//   1.2   "B holü", distribution, 70 m, 1 × tee through the branch, 3 × 90° elbow
//   1.2.1   "Boya kabini", connection, 6 m, 4 m³/min, 1 × tee through the branch, 1 × ball valve
// gives, in two passes (the sizes of the straight lengths already hold for the effective lengths):
//   segment      Q (m³/min)  Lₑ (m)  share (bar)  d (mm)  size            loss (bar)  outlet (bar)  v (m/s)
//   Ana hat          9        71.1     0.0452     64.03   2 1/2" (DN 65)    0.0315      6.9685       5.10
//   A holü           5        46.4     0.0523     45.97   2" (DN 50)        0.0257      6.9428       4.80
//   Pres 1           2.5       9.8     0.0428     27.15   1" (DN 25)        0.0424      6.9004       9.13
//   Pres 2           2.5      14.3     0.0428     29.28   1 1/4" (DN 32)    0.0155      6.9273       5.24
//   B holü           4        78.0     0.0619     45.41   2" (DN 50)        0.0286      6.9399       3.84
//   Boya kabini      4         8.3     0.0399     31.70   1 1/4" (DN 32)    0.0214      6.9185       8.39
// every size decided by the loss; the lowest pressure at a machine is 6.9004 bar, at Pres 1, 0.0996 bar below
// the inlet. (Ana hat: 0.1 × 71.1 / (71.1 + 78.0 + 8.3) = 0.0452 bar.)

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "sizing/network.h"
#include "sizing/pipe_series.h"
#include "sizing/pipe_sizing.h"

namespace tesmiran {

// Why a segment has no size, or no figures at all. A segment's own values are looked at first, then what
// the segments below it and above it leave it, then its sizing:
enum class SegmentProblem {
    None,                // sized: every figure
    InvalidValue,        // its straight length or consumption is negative or not finite (NaN, an infinity);
                         // for a segment at the compressor room also an inlet pressure that is not finite
    InvalidValueBelow,   // a segment below has an InvalidValue: the flow or the longest path here is unknown
    NoLength,            // its straight length is 0 (as stored)
    NoFlow,              // no air flows through it (as stored): an end segment without consumption, or one
                         // with only such segments below it
    InvalidSettings,     // at the compressor room: the permitted loss or a velocity limit is not a finite
                         // number above 0
    NoSizeAbove,         // the segment it starts from has no size, so it has no inlet pressure and no budget
    NoInletPressure,     // the pressure at its inlet is at or below 0 bar gauge (as stored): the network's,
                         // or what the losses above leave of it
    InletNotAboveLoss,   // at the compressor room: the network's inlet pressure is not above the permitted
                         // loss, so a path could lose all of it
    OutOfRange,          // a figure of its sizing leaves the single range: a flow or a length beyond about
                         // 3.4 × 10³⁸, or a share or diameter that no single holds
    NoSizeForLoss,       // even the largest size (6", 155.4 mm) loses more than its share
    NoSizeForVelocity,   // a size keeps to the share, but in it and in every larger one the air runs faster
                         // than the limit of the segment's kind
    NoOutletPressure,    // the loss in its size leaves no pressure above 0 bar gauge at its outlet
    UnknownSeries,       // its series is none of those it is sized with, or holds no size that can be sized
                         // in (sizing/pipe_series.h IsUsableSeries), or, for an existing line, its size is not
                         // in its series or its typed bore is not above 0 and at most 10000 mm
    NothingLeft,         // the existing lines above it have lost all of the permitted loss and more
    NoFiguresInBore,     // an existing line whose flow has no solution in its bore, or runs faster than
                         // Mach 0.3 (Darcy–Weisbach)
};

enum class SizeDecidedBy {
    Nothing,       // no size
    PressureLoss,  // the smallest size that keeps to the share
    Velocity,      // larger than the loss needs, for the velocity limit
};

// No size of a pipe series.
inline constexpr std::size_t kNoSeriesSize = static_cast<std::size_t>(-1);

// The figures of one segment. Which are there depends on the problem: all of them for None; for
// NoSizeForLoss, NoSizeForVelocity and NoOutletPressure, Flow, EffectiveLength, Share, MinimumDiameter and
// InletPressure (Size nullptr, the rest 0); for every other problem none (0, Size nullptr). Path and Ring
// always.
// For a ring, Flow and EffectiveLength are the whole segment's; the diameter, the size, the loss and the
// velocity are those of half the flow over half the length.
struct SegmentResult {
    std::vector<std::size_t> Path;  // where the segment stands (sizing/network.h): OutlineNumber(Path) "1.1.2"
    SegmentProblem Problem = SegmentProblem::None;
    bool Ring = false;             // sized as a ring main: half the flow over half the effective length
    double Flow = 0.0;             // m³/min of free air, step 1
    double EffectiveLength = 0.0;  // m, step 2, with Size (a tenth of a metre: 71.1)
    double Share = 0.0;            // bar, step 3: the part of the permitted loss it was sized for
    float MinimumDiameter = 0.0f;  // mm, as ComputeInnerDiameter stored it for the share
    const StandardPipeSize* Size = nullptr;  // a row of StandardPipeSizes
    float InnerDiameter = 0.0f;    // mm, the size's bound, in which the loss and the velocity are taken
    SizeDecidedBy DecidedBy = SizeDecidedBy::Nothing;
    // Step 7: the passes alternated between sizes for it, and it has the largest of them, above what its
    // share and its limit ask; DecidedBy is the limit that decided that size when a pass gave it.
    bool AlternatingSizes = false;
    double PressureLoss = 0.0;     // bar, in the size: at most the share
    double InletPressure = 0.0;    // bar, gauge
    double OutletPressure = 0.0;   // bar, gauge: InletPressure − PressureLoss, above 0
    double AirVelocity = 0.0;      // m/s, at the inlet pressure: at most the kind's limit
    // The pipe series: the index of the segment's series among those it was sized with, and of its size in
    // it (kNoSeriesSize where it has none, or an existing line's bore is typed). Size is the row of
    // StandardPipeSizes where the series' sizes are those of the table (DIN 2440), else nullptr.
    std::size_t Series = 0;
    std::size_t SeriesSize = kNoSeriesSize;
    bool AboveRating = false;     // its inlet pressure is above the size's maximum working pressure
    // An existing line: checked in its bore, not sized; its loss may be above its share (and then AirVelocity
    // above the limit, the path below it above the permitted loss), which OverShare and TooFast say.
    bool Existing = false;
    bool OverShare = false;
    bool TooFast = false;
    std::size_t SizeForShare = kNoSeriesSize;  // where OverShare: the smallest size that would keep to the share
    // The loss in the same bore by the other method, for the margin between them, where it has one: not
    // reckoned by the sizing, but by AddOtherMethodLosses for what shows it.
    bool HasOtherMethodLoss = false;
    double OtherMethodLoss = 0.0;

    bool operator==(const SegmentResult&) const = default;
};

struct NetworkSizing {
    // What the network and the settings leave every segment at the compressor room: None, InvalidSettings,
    // InvalidValue (an inlet pressure that is not finite), NoInletPressure or InletNotAboveLoss. Where it
    // is not None no segment has figures.
    SegmentProblem Problem = SegmentProblem::None;
    // One for each segment, in tree order: a segment, then its children each with everything below it, so
    // Segments[i] is the i-th segment met going down the outline (1, 1.1, 1.1.1, 1.1.2, 1.2, …, 2, …).
    std::vector<SegmentResult> Segments;
    // The machine with the lowest pressure: the index in Segments of the sized end segment (one without
    // children) with the lowest outlet pressure, the first of equals; nullopt where no end segment is sized.
    std::optional<std::size_t> LowestPressureSegment;
    double LowestPressure = 0.0;  // bar, gauge: its outlet pressure
    double LossToLowest = 0.0;    // bar: the losses on the path from the compressor room to it, added from the top
    std::size_t Passes = 0;       // step 7: how many passes it took, the last one changing no size
    // Sized by the relation in a series that is not of steel, for which the relation was not made.
    bool RelationOutsideSteel = false;

    bool operator==(const NetworkSizing&) const = default;
};

// The sizing of `network` under `settings`, steps 1 to 7 above. A pure function of its arguments: it keeps
// nothing, and the result points into nothing but StandardPipeSizes. A problem of one segment is a result
// (SegmentResult::Problem), never an exception, and leaves the segments beside it sized; nothing here
// throws but std::bad_alloc.
//   the worked example above -> the table above, LowestPressureSegment 2 (Pres 1), LowestPressure 6.9004,
//   LossToLowest 0.0996, Passes 2
//   no segments -> Segments empty, LowestPressureSegment nullopt, Passes 1
NetworkSizing SizeNetwork(const Network& network, const Settings& settings);

// The same with the pipe series `series` (the first is the network's where it names none; a segment's or
// network's series by its id), by the method of `settings`: each size picked by SizeInSeries
// (sizing/series_sizing.h), each existing line checked by CheckExistingLine and its real loss taken from the
// budget, so that the lines below it get what it leaves (NothingLeft where that is nothing). The fittings'
// lengths are taken in the size's inner diameter. With no series given, the DIN 2440 sizes of
// StandardPipeSizes; for the relation on them the figures are SizeNetwork's to the bit.
NetworkSizing SizeNetwork(const Network& network, const Settings& settings, std::span<const PipeSeries> series);

// The loss of each segment with figures of `sizing` (SizeNetwork of `network` under `settings` with `series`)
// by the other method in the same bore: Darcy–Weisbach at the project's altitude and temperature beside the
// relation (none where those are not valid), the relation beside Darcy–Weisbach. Kept apart from the
// sizing, which the window runs on every change, since only the results table shows it.
void AddOtherMethodLosses(const Network& network, const Settings& settings, std::span<const PipeSeries> series,
                          NetworkSizing& sizing);

// Whether a series is of steel, for which the relation was made: the program's DIN 2440 and EN 10312 series.
bool IsSteelSeries(const PipeSeries& series);

// SizeNetwork, then one more pass from where it ended (its sizes, and the smallest sizes it came to): for a
// check of the fixed point, whose Segments are SizeNetwork's to the bit, Passes one more. Nothing shows it.
NetworkSizing SizeNetworkWithOneMorePass(const Network& network, const Settings& settings,
                                         std::span<const PipeSeries> series = {});

// The sizing of each of a project's networks, in their order, under the project's settings.
std::vector<NetworkSizing> SizeNetworks(std::span<const Network> networks, const Settings& settings,
                                        std::span<const PipeSeries> series = {});

}  // namespace tesmiran

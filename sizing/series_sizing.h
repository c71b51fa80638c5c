#pragma once

// The pipe of one line from a pipe series (sizing/pipe_series.h) by a loss method (sizing/loss_method.h):
// the smallest size that keeps to the share, raised while the air runs faster than the limit; and the check
// of a line that exists, which is not sized.

#include <cstddef>

#include "sizing/loss_method.h"
#include "sizing/network_sizing.h"
#include "sizing/pipe_series.h"

namespace tesmiran {

// No size of a series.
inline constexpr std::size_t kNoSize = kNoSeriesSize;

struct SeriesLine {
    LineFlow Line;
    double Share = 0.0;          // bar: the loss it may have
    double VelocityLimit = 0.0;  // m/s
    std::size_t Smallest = kNoSize;  // the smallest size it may take (the passes alternated), or none
};

struct SeriesPipe {
    // None, NoInletPressure, OutOfRange, NoSizeForLoss or NoSizeForVelocity; MinimumDiameter is there for
    // None and the last two, the size and its figures only for None.
    SegmentProblem Problem = SegmentProblem::None;
    double MinimumDiameter = 0.0;  // mm
    std::size_t Size = kNoSize;    // index in the series' sizes
    SizeDecidedBy DecidedBy = SizeDecidedBy::Nothing;
    bool RaisedToSmallest = false;
    double Loss = 0.0;      // bar, in the size
    double Velocity = 0.0;  // m/s, at the inlet
};

// The method's minimum diameter for the share; the first size from there whose figures exist and keep to
// the share (for the relation, the first whose bound as a single is at least the diameter, and the next
// while the loss is above the share, as the one-line sizing chooses); then the first from there whose
// velocity keeps to the limit; then Smallest where that is larger. A size whose flow has no solution is
// simply too small. For the relation on the DIN 2440 series this is SizeSegmentPipe to the bit.
//   relation, Q 9, L 71.1, p 7, share 0.0452, limit 6, DIN 2440 -> d 64.03, 2 1/2" (DN 65), 0.0315 bar
// Never throws.
SeriesPipe SizeInSeries(const LossMethod& method, const PipeSeries& series, const SeriesLine& line);

// Whether the line's flow, length, pressure and share are stored as finite singles, the share above 0: what
// the relation can compute with, and what SizeInSeries asks of every method (OutOfRange otherwise).
bool IsInSingleRange(const SeriesLine& line);

// What a line that exists does in its bore.
struct ExistingLineCheck {
    bool Solved = false;     // the flow has figures in the bore
    double Loss = 0.0;       // bar
    double Velocity = 0.0;   // m/s
    bool OverShare = false;  // loses more than its share
    bool TooFast = false;    // faster than the limit
    // The smallest size of the series that would keep to the share, where it loses more (kNoSize: none).
    std::size_t SizeForShare = kNoSize;
};

// `line` through the bore `innerDiameter` mm (a size of `series`, or typed) of the series' roughness.
//   relation, Q 9, L 71.1, p 7 in 53.0 mm, share 0.0452 -> 0.116 bar, over the share; 2 1/2" (DN 65) meets it
// Never throws.
ExistingLineCheck CheckExistingLine(const LossMethod& method, const PipeSeries& series, const SeriesLine& line,
                                    double innerDiameter);

}  // namespace tesmiran

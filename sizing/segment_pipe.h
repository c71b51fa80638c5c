#pragma once

// The pipe of one segment of a network (steps 4 and 5 of sizing/network_sizing.h): the one-line sizing
// with the segment's share as its permitted loss, then raised for the velocity.

#include "sizing/network_sizing.h"
#include "sizing/pipe_sizing.h"

namespace tesmiran {

// What the sizing of one segment takes, as doubles; it stores them into singles, as a press does. For a
// ring main, Flow and Length are the halves it is sized with.
struct SegmentLine {
    double Flow = 0.0;           // m³/min of free air
    double Length = 0.0;         // m, effective
    double InletPressure = 0.0;  // bar, gauge
    double Share = 0.0;          // bar: the loss it may have
    double VelocityLimit = 0.0;  // m/s
    // The smallest size it may take, where the passes alternated between sizes for it (step 7); or none.
    const StandardPipeSize* Smallest = nullptr;
};

struct SegmentPipe {
    // None, NoInletPressure, OutOfRange, NoSizeForLoss or NoSizeForVelocity. MinimumDiameter is there for
    // None and the last two; the size and the figures in it only for None.
    SegmentProblem Problem = SegmentProblem::None;
    float MinimumDiameter = 0.0f;  // mm, as ComputeInnerDiameter stored it
    const StandardPipeSize* Size = nullptr;
    SizeDecidedBy DecidedBy = SizeDecidedBy::Nothing;  // of the size the loss and the velocity ask for
    bool RaisedToSmallest = false;  // Smallest was above that size, and is the size
    double PressureLoss = 0.0;  // bar, in the size's bound (LossInBore)
    double AirVelocity = 0.0;   // m/s (VelocityInBore)
};

// The minimum diameter from ComputeInnerDiameter on the stored singles of Flow, Length, InletPressure and
// Share; the size ChosenStandardSize gives for it (the smallest for a diameter that rounds to 0), and the next
// while the loss in it is above Share; then SmallestSizeForVelocity from there; then Smallest where that is
// larger. A RuntimeError of the core, which only a figure beyond the single range raises, is OutOfRange.
//   Q 9, L 71.1, p 7, share 0.0452, limit 6 -> d 64.03, 2 1/2" (DN 65) by the loss, 0.0315 bar, 5.10 m/s
//   Q 10, L 10, p 7, share 0.1, limit 6 -> d 38.3, 1 1/2" for the loss, 2 1/2" (DN 65) by the velocity
//   Q 100, L 1000, p 3, share 0.1 -> d 267.6, NoSizeForLoss
// Never throws.
SegmentPipe SizeSegmentPipe(const SegmentLine& line);

}  // namespace tesmiran

#include "sizing/segment_pipe.h"

#include <cmath>

#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"
#include "sizing/chosen_pipe_check.h"

namespace tesmiran {
namespace {

const StandardPipeSize* const kPastLargestSize = StandardPipeSizes.data() + StandardPipeSizes.size();

SegmentPipe WithProblem(SegmentProblem problem, float minimumDiameter = 0.0f) {
    SegmentPipe pipe;
    pipe.Problem = problem;
    pipe.MinimumDiameter = minimumDiameter;
    return pipe;
}

// The first size from ChosenStandardSize's on that keeps the loss to the share; nullptr for none.
const StandardPipeSize* SizeForLoss(const PipeSizing& sizing, double share) {
    // Below the smallest single the diameter is 0, and any size is wide enough for it.
    const StandardPipeSize* size =
        sizing.InnerDiameter > 0.0f ? ChosenStandardSize(sizing.InnerDiameter) : &StandardPipeSizes.front();
    if (size == nullptr) return nullptr;
    // The bound is at least the diameter as a single; the diameter rounded down to single can leave the loss
    // in a bore equal to it above the share by a hair, and the share is what the path below counts on.
    while (size != kPastLargestSize && LossInBore(sizing, size->UpperBound) > share) ++size;
    return size != kPastLargestSize ? size : nullptr;
}

SegmentPipe SizeInRange(const SegmentLine& line, PipeSizing& sizing) {
    ComputeInnerDiameter(sizing);
    // A diameter beyond the single range is stored as an infinity: no figure can be given for it.
    if (!std::isfinite(sizing.InnerDiameter)) return WithProblem(SegmentProblem::OutOfRange);
    const StandardPipeSize* forLoss = SizeForLoss(sizing, line.Share);
    if (forLoss == nullptr) return WithProblem(SegmentProblem::NoSizeForLoss, sizing.InnerDiameter);
    const StandardPipeSize* size = SmallestSizeForVelocity(sizing, line.VelocityLimit, *forLoss);
    if (size == nullptr) return WithProblem(SegmentProblem::NoSizeForVelocity, sizing.InnerDiameter);

    SegmentPipe pipe;
    pipe.MinimumDiameter = sizing.InnerDiameter;
    pipe.DecidedBy = size == forLoss ? SizeDecidedBy::PressureLoss : SizeDecidedBy::Velocity;
    if (line.Smallest != nullptr && line.Smallest > size) {
        size = line.Smallest;
        pipe.RaisedToSmallest = true;
    }
    pipe.Size = size;
    pipe.PressureLoss = LossInBore(sizing, size->UpperBound);
    pipe.AirVelocity = VelocityInBore(sizing, size->UpperBound);
    return pipe;
}

}  // namespace

SegmentPipe SizeSegmentPipe(const SegmentLine& line) {
    PipeSizing sizing;
    sizing.FreeAirFlow = StoreSingle(line.Flow);
    sizing.PipeLength = StoreSingle(line.Length);
    sizing.InletPressure = StoreSingle(line.InletPressure);
    sizing.PressureLoss = StoreSingle(line.Share);
    // ComputeInnerDiameter gives 0 without a pressure above 0, and the loss would divide by it.
    if (!(sizing.InletPressure > 0.0f)) return WithProblem(SegmentProblem::NoInletPressure);
    try {
        return SizeInRange(line, sizing);
    } catch (const RuntimeError&) {
        // The flow, the length or the pressure stored as an infinity, or a share so small that it is stored
        // as 0 (the diameter would be infinite): ComputeInnerDiameter's floating-point error.
        return WithProblem(SegmentProblem::OutOfRange);
    }
}

}  // namespace tesmiran

#include "sizing/series_sizing.h"

#include <cmath>

#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"

namespace tesmiran {
namespace {

SeriesPipe WithProblem(SegmentProblem problem, double minimumDiameter = 0.0) {
    SeriesPipe pipe;
    pipe.Problem = problem;
    pipe.MinimumDiameter = minimumDiameter;
    return pipe;
}

bool KeepsTo(const BoreFigures& figures, double share) { return figures.Solved && figures.Loss <= share; }

// The first size from `from` on that keeps to the share; kNoSize for none.
std::size_t SizeForLoss(const LossMethod& method, const PipeSeries& series, const LineFlow& line, double share,
                        double from) {
    std::size_t size = 0;
    while (size < series.Sizes.size() && method.Bore(series.Sizes[size].Inner) < from) ++size;
    while (size < series.Sizes.size() &&
           !KeepsTo(method.InBore(line, method.Bore(series.Sizes[size].Inner), series.Roughness), share)) {
        ++size;
    }
    return size < series.Sizes.size() ? size : kNoSize;
}

SeriesPipe SizeInRange(const LossMethod& method, const PipeSeries& series, const SeriesLine& line) {
    const MinimumBore minimum = method.MinimumDiameter(line.Line, line.Share, series.Roughness);
    if (!minimum.Found) return WithProblem(SegmentProblem::NoSizeForLoss);
    // A diameter beyond the single range is stored as an infinity: no figure can be given for it.
    if (!std::isfinite(minimum.Diameter)) return WithProblem(SegmentProblem::OutOfRange);
    const std::size_t forLoss = SizeForLoss(method, series, line.Line, line.Share, minimum.From);
    if (forLoss == kNoSize) return WithProblem(SegmentProblem::NoSizeForLoss, minimum.Diameter);
    std::size_t size = forLoss;
    BoreFigures figures;
    for (; size < series.Sizes.size(); ++size) {
        figures = method.InBore(line.Line, method.Bore(series.Sizes[size].Inner), series.Roughness);
        if (figures.Solved && figures.Velocity <= line.VelocityLimit) break;
    }
    if (size == series.Sizes.size()) return WithProblem(SegmentProblem::NoSizeForVelocity, minimum.Diameter);

    SeriesPipe pipe;
    pipe.MinimumDiameter = minimum.Diameter;
    pipe.DecidedBy = size == forLoss ? SizeDecidedBy::PressureLoss : SizeDecidedBy::Velocity;
    if (line.Smallest != kNoSize && line.Smallest < series.Sizes.size() && line.Smallest > size) {
        size = line.Smallest;
        pipe.RaisedToSmallest = true;
        figures = method.InBore(line.Line, method.Bore(series.Sizes[size].Inner), series.Roughness);
    }
    pipe.Size = size;
    pipe.Loss = figures.Loss;
    pipe.Velocity = figures.Velocity;
    return pipe;
}

}  // namespace

bool IsInSingleRange(const SeriesLine& line) {
    const float share = StoreSingle(line.Share);
    return std::isfinite(StoreSingle(line.Line.Flow)) && std::isfinite(StoreSingle(line.Line.Length)) &&
           std::isfinite(StoreSingle(line.Line.InletPressure)) && std::isfinite(share) && share > 0.0f;
}

SeriesPipe SizeInSeries(const LossMethod& method, const PipeSeries& series, const SeriesLine& line) {
    // As the one-line sizing stores it: without a pressure above 0 the relation would divide by it.
    if (!(StoreSingle(line.Line.InletPressure) > 0.0f)) return WithProblem(SegmentProblem::NoInletPressure);
    // What the relation's floating-point check refuses, refused alike by every method.
    if (!IsInSingleRange(line)) return WithProblem(SegmentProblem::OutOfRange);
    try {
        return SizeInRange(method, series, line);
    } catch (const RuntimeError&) {
        // The relation's floating-point error: a figure stored as an infinity, or a share stored as 0.
        return WithProblem(SegmentProblem::OutOfRange);
    }
}

ExistingLineCheck CheckExistingLine(const LossMethod& method, const PipeSeries& series, const SeriesLine& line,
                                    double innerDiameter) {
    ExistingLineCheck check;
    const BoreFigures figures = method.InBore(line.Line, method.Bore(innerDiameter), series.Roughness);
    check.Solved = figures.Solved;
    if (!figures.Solved) return check;
    check.Loss = figures.Loss;
    check.Velocity = figures.Velocity;
    check.OverShare = figures.Loss > line.Share;
    check.TooFast = figures.Velocity > line.VelocityLimit;
    if (check.OverShare) check.SizeForShare = SizeForLoss(method, series, line.Line, line.Share, 0.0);
    return check;
}

}  // namespace tesmiran

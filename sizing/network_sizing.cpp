#include "sizing/network_sizing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"
#include "sizing/effective_length.h"
#include "sizing/loss_method.h"
#include "sizing/series_sizing.h"

namespace tesmiran {
namespace {

constexpr std::size_t kNoParent = SIZE_MAX;

// One segment, at its place in tree order, with what does not change from pass to pass.
struct Node {
    const Segment* Input = nullptr;
    std::size_t Parent = kNoParent;     // index in tree order; kNoParent at the compressor room
    std::vector<std::size_t> Children;  // indices in tree order
    std::size_t Position = 0;           // among its parent's children, or the network's segments
    float StraightLength = 0.0f;        // m, as stored
    double Flow = 0.0;                  // m³/min, step 1
    SegmentProblem OwnProblem = SegmentProblem::None;  // what its values and those below it leave it
    std::size_t Series = 0;             // index among the series it is sized with
    bool Existing = false;              // checked in ExistingBore, not sized
    double ExistingBore = 0.0;          // mm
    double ExistingLength = 0.0;        // m, Lₑ in ExistingBore (step 2), which no pass changes
    std::size_t ExistingSize = kNoSize; // its size in its series, where it names one
    bool ExistingAbove = false;         // an existing line stands on its path from the compressor room
};

// What one pass hands the next: for each segment in tree order, the size its effective length is taken in,
// the last size a pass gave it; none before the first.
using Sizes = std::vector<std::size_t>;

// The smallest size a segment may take (step 7), with the limit that decided it when a pass gave it.
struct SmallestSize {
    std::size_t Size = kNoSize;  // none: any size
    SizeDecidedBy DecidedBy = SizeDecidedBy::Nothing;
};

// The series a network is sized with, and the methods.
struct SeriesContext {
    std::span<const PipeSeries> Series;
    std::vector<bool> Usable;    // IsUsableSeries
    std::vector<bool> Standard;  // its sizes are the rows of StandardPipeSizes
    const LossMethod* Method = nullptr;
    const LossMethod* Other = nullptr;  // nullptr where the other method cannot be reckoned (its settings)
};

// The DIN 2440 sizes of the table, for a sizing that is given no series.
const PipeSeries& TableSeries() {
    static const PipeSeries series = [] {
        PipeSeries table;
        table.Id = "din2440";
        table.Roughness = 0.045;
        for (const StandardPipeSize& size : StandardPipeSizes) {
            table.Sizes.push_back({PipeSizeText(size), 0.0, static_cast<double>(size.UpperBound), 0.0});
        }
        return table;
    }();
    return series;
}

bool HasTheTablesSizes(const PipeSeries& series) {
    if (series.Sizes.size() != StandardPipeSizes.size()) return false;
    for (std::size_t i = 0; i < StandardPipeSizes.size(); ++i) {
        if (StoreSingle(series.Sizes[i].Inner) != StandardPipeSizes[i].UpperBound) return false;
    }
    return true;
}

constexpr double kWidestTypedBore = 10000.0;  // mm

// What one pass works out for a segment beside its result.
struct Reach {
    double EffectiveLength = 0.0;  // m, step 2
    double SizedLength = 0.0;      // m: Lₑ, or half of it for a ring
    double LongestPath = 0.0;      // m: from its inlet through it to an end below it, in sized lengths
    double BudgetLeft = 0.0;       // bar: what its children may lose, its budget less its loss
};

bool IsValidValue(double value) { return std::isfinite(value) && value >= 0.0; }

// The segments in tree order: a segment, then each of its children with everything below it. Walked with
// a stack of our own, so that a deep tree needs no deep recursion.
std::size_t SeriesIndex(std::span<const PipeSeries> series, const std::string& id, std::size_t otherwise) {
    if (id.empty()) return otherwise;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i].Id == id) return i;
    }
    return series.size();
}

std::vector<Node> InTreeOrder(const Network& network) {
    struct Pending {
        const Segment* Input;
        std::size_t Parent, Position;
    };
    std::vector<Node> nodes;
    std::vector<Pending> pending;
    const auto pushChildren = [&pending](const std::vector<Segment>& children, std::size_t parent) {
        for (std::size_t i = children.size(); i-- > 0;) pending.push_back({&children[i], parent, i});
    };
    pushChildren(network.Segments, kNoParent);
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        const std::size_t index = nodes.size();
        Node node;
        node.Input = next.Input;
        node.Parent = next.Parent;
        node.Position = next.Position;
        if (next.Parent != kNoParent) nodes[next.Parent].Children.push_back(index);
        node.StraightLength = StoreSingle(next.Input->StraightLength);
        nodes.push_back(std::move(node));
        pushChildren(next.Input->Children, index);
    }
    return nodes;
}

// The series of each segment, and the bores of the existing lines, from the top down; UnknownSeries where
// they cannot be. Before AddFlowsAndOwnProblems, which leaves its own values' problems before this one.
void PlaceInSeries(const Network& network, const SeriesContext& context, std::vector<Node>& nodes,
                   std::vector<SegmentProblem>& seriesProblems) {
    const std::size_t networkSeries = SeriesIndex(context.Series, network.Series, 0);
    seriesProblems.assign(nodes.size(), SegmentProblem::None);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node& node = nodes[i];
        const bool atRoom = node.Parent == kNoParent;
        node.ExistingAbove = !atRoom && (nodes[node.Parent].Existing || nodes[node.Parent].ExistingAbove);
        node.Series = SeriesIndex(context.Series, node.Input->Series, networkSeries);
        if (node.Series >= context.Series.size() || !context.Usable[node.Series]) {
            seriesProblems[i] = SegmentProblem::UnknownSeries;
            node.Series = 0;
            continue;
        }
        if (!node.Input->Existing) continue;
        node.Existing = true;
        const PipeSeries& series = context.Series[node.Series];
        const ExistingLine& existing = *node.Input->Existing;
        if (!existing.Size.empty()) {
            for (std::size_t size = 0; size < series.Sizes.size(); ++size) {
                if (series.Sizes[size].Name == existing.Size) node.ExistingSize = size;
            }
            if (node.ExistingSize == kNoSize) {
                seriesProblems[i] = SegmentProblem::UnknownSeries;
                continue;
            }
            node.ExistingBore = series.Sizes[node.ExistingSize].Inner;
        } else {
            node.ExistingBore = existing.InnerDiameter;
        }
        if (!(node.ExistingBore > 0.0) || !(node.ExistingBore <= kWidestTypedBore)) {
            seriesProblems[i] = SegmentProblem::UnknownSeries;
        }
    }
}

// Step 1, and what the values of a segment and of those below it rule out, from the ends up (children stand
// after their parent in tree order).
void AddFlowsAndOwnProblems(std::vector<Node>& nodes, const std::vector<SegmentProblem>& seriesProblems) {
    for (std::size_t i = nodes.size(); i-- > 0;) {
        Node& node = nodes[i];
        node.Flow = node.Input->Consumption;
        bool invalidBelow = false;
        for (std::size_t child : node.Children) {
            node.Flow += nodes[child].Flow;
            invalidBelow = invalidBelow || nodes[child].OwnProblem == SegmentProblem::InvalidValue ||
                           nodes[child].OwnProblem == SegmentProblem::InvalidValueBelow;
        }
        if (!IsValidValue(node.Input->StraightLength) || !IsValidValue(node.Input->Consumption)) {
            node.OwnProblem = SegmentProblem::InvalidValue;
        } else if (invalidBelow) {
            node.OwnProblem = SegmentProblem::InvalidValueBelow;
        } else if (!(node.StraightLength > 0.0f)) {
            node.OwnProblem = SegmentProblem::NoLength;
        } else if (!(StoreSingle(node.Flow) > 0.0f)) {
            node.OwnProblem = SegmentProblem::NoFlow;
        } else {
            node.OwnProblem = seriesProblems[i];
        }
    }
}

bool IsValidSetting(double value) { return std::isfinite(value) && value > 0.0; }

// m: the standard atmosphere's pressure reaches 0 at 44 330.8 m; °C: absolute zero.
constexpr double kHighestAltitude = 44000.0;
constexpr double kLowestTemperature = -kCelsiusZero;

// What the network and the settings leave the segments at the compressor room.
// Whether the line conditions give an atmosphere and a temperature above absolute zero.
bool AreValidConditions(const Settings& settings) {
    return std::isfinite(settings.Altitude) && settings.Altitude < kHighestAltitude &&
           std::isfinite(settings.Temperature) && settings.Temperature > kLowestTemperature;
}

SegmentProblem ProblemAtCompressorRoom(const Network& network, const Settings& settings) {
    if (!IsValidSetting(settings.PermittedLoss) || !IsValidSetting(settings.MainVelocityLimit) ||
        !IsValidSetting(settings.DistributionVelocityLimit) || !IsValidSetting(settings.ConnectionVelocityLimit)) {
        return SegmentProblem::InvalidSettings;
    }
    if (settings.LossMethod == Method::DarcyWeisbach && !AreValidConditions(settings)) {
        return SegmentProblem::InvalidSettings;
    }
    if (!std::isfinite(network.InletPressure)) return SegmentProblem::InvalidValue;
    // As the sizing stores it, as SizeSegmentPipe would find it.
    if (!(StoreSingle(network.InletPressure) > 0.0f)) return SegmentProblem::NoInletPressure;
    // The losses of a path add up to the permitted loss at most, and may come to all of it.
    if (!(network.InletPressure > settings.PermittedLoss)) return SegmentProblem::InletNotAboveLoss;
    return SegmentProblem::None;
}

// Lₑ in a bore: a tenth of a metre, as the fittings dialog writes it, as the double its text reads as.
double EffectiveLengthIn(const Node& node, double bore) {
    return EffectiveLengthValueInBore(node.StraightLength, node.Input->Fittings, bore);
}

// Step 2 for the existing lines, once: their bore is known from the start. A length that leaves the single
// range with its fittings has no figure (the reading's RuntimeError).
void MeasureExistingLines(std::vector<Node>& nodes) {
    for (Node& node : nodes) {
        if (!node.Existing || node.OwnProblem != SegmentProblem::None) continue;
        try {
            node.ExistingLength = EffectiveLengthIn(node, node.ExistingBore);
            if (!std::isfinite(node.ExistingLength)) node.OwnProblem = SegmentProblem::OutOfRange;
        } catch (const RuntimeError&) {
            node.OwnProblem = SegmentProblem::OutOfRange;
        }
    }
}

// Step 2: Lₑ in `size` (an existing line's in its bore), the straight length without one.
double EffectiveLength(const Node& node, std::size_t size, const SeriesContext& context) {
    if (node.Existing && node.OwnProblem == SegmentProblem::None) return node.ExistingLength;
    if (node.Existing || size == kNoSize) return node.StraightLength;
    return EffectiveLengthIn(node, context.Series[node.Series].Sizes[size].Inner);
}

// Step 2, and the longest paths of step 3, from the ends up.
std::vector<Reach> MeasurePaths(const std::vector<Node>& nodes, const Sizes& sizes, const SeriesContext& context) {
    std::vector<Reach> reaches(nodes.size());
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const Node& node = nodes[i];
        Reach& reach = reaches[i];
        reach.EffectiveLength = EffectiveLength(node, sizes[i], context);
        reach.SizedLength = node.Input->Ring ? reach.EffectiveLength / 2.0 : reach.EffectiveLength;
        double longestBelow = 0.0;
        for (std::size_t child : node.Children) longestBelow = std::max(longestBelow, reaches[child].LongestPath);
        reach.LongestPath = reach.SizedLength + longestBelow;
    }
    return reaches;
}

// The result of a segment without figures, and without its path: the passes need none.
SegmentResult Unsized(const Node& node, SegmentProblem problem) {
    SegmentResult result;
    result.Problem = problem;
    result.Ring = node.Input->Ring;
    result.Series = node.Series;
    return result;
}

// The figures of a segment in its size or bore, from a size's or an existing line's loss and velocity.
void StoreFigures(const Node& node, const SeriesContext& context, std::size_t size, double bore, double loss,
                  double velocity, SegmentResult& result) {
    const PipeSeries& series = context.Series[node.Series];
    result.SeriesSize = size;
    result.Size = size != kNoSize && context.Standard[node.Series] ? &StandardPipeSizes[size] : nullptr;
    result.InnerDiameter = StoreSingle(bore);
    result.PressureLoss = loss;
    result.OutletPressure = result.InletPressure - loss;
    result.AirVelocity = velocity;
    const double rating = size != kNoSize ? MaxPressureOf(series, size) : 0.0;
    result.AboveRating = rating > 0.0 && result.InletPressure > rating;
}

// Steps 3 to 5 for an existing line: its real loss in its bore, whatever its share.
SegmentResult CheckExisting(const Node& node, const SeriesContext& context, const SeriesLine& line,
                            SegmentResult result, Reach& reach, double budget) {
    const ExistingLineCheck check =
        CheckExistingLine(*context.Method, context.Series[node.Series], line, node.ExistingBore);
    if (!check.Solved) {
        result.Problem = SegmentProblem::NoFiguresInBore;
        return result;
    }
    if (!(result.InletPressure - check.Loss > 0.0)) {
        result.Problem = SegmentProblem::NoOutletPressure;
        return result;
    }
    StoreFigures(node, context, node.ExistingSize, node.ExistingBore, check.Loss, check.Velocity, result);
    result.OverShare = check.OverShare;
    result.TooFast = check.TooFast;
    result.SizeForShare = check.SizeForShare;
    reach.BudgetLeft = budget - check.Loss;
    return result;
}

// Steps 3 to 5 for a segment whose inlet has a pressure and a budget.
SegmentResult SizeSegment(const Node& node, const Settings& settings, const SeriesContext& context,
                          double inletPressure, double budget, const SmallestSize& smallest, Reach& reach) {
    // Divided first: the ratio is at most 1, so the share never overflows, whatever the budget.
    const double share = node.Children.empty() ? budget : budget * (reach.SizedLength / reach.LongestPath);
    SeriesLine line;
    line.Line.Flow = node.Input->Ring ? node.Flow / 2.0 : node.Flow;
    line.Line.Length = reach.SizedLength;
    line.Line.InletPressure = inletPressure;
    line.Share = share;
    line.VelocityLimit = VelocityLimit(settings, node.Input->Kind);
    line.Smallest = smallest.Size;

    SegmentResult result = Unsized(node, SegmentProblem::None);
    result.Flow = node.Flow;
    result.EffectiveLength = reach.EffectiveLength;
    result.Share = share;
    result.InletPressure = inletPressure;
    if (node.Existing) {
        if (!IsInSingleRange(line)) return Unsized(node, SegmentProblem::OutOfRange);
        result.Existing = true;
        return CheckExisting(node, context, line, result, reach, budget);
    }
    const PipeSeries& series = context.Series[node.Series];
    const SeriesPipe pipe = SizeInSeries(*context.Method, series, line);
    if (pipe.Problem != SegmentProblem::None && pipe.Problem != SegmentProblem::NoSizeForLoss &&
        pipe.Problem != SegmentProblem::NoSizeForVelocity) {
        return Unsized(node, pipe.Problem);
    }
    result.Problem = pipe.Problem;
    result.MinimumDiameter = StoreSingle(pipe.MinimumDiameter);
    if (pipe.Size == kNoSize) return result;
    // A figure that cannot be: the air would leave below the atmosphere's pressure.
    if (!(inletPressure - pipe.Loss > 0.0)) {
        result.Problem = SegmentProblem::NoOutletPressure;
        return result;
    }
    StoreFigures(node, context, pipe.Size, series.Sizes[pipe.Size].Inner, pipe.Loss, pipe.Velocity, result);
    result.DecidedBy = pipe.RaisedToSmallest ? smallest.DecidedBy : pipe.DecidedBy;
    result.AlternatingSizes = pipe.RaisedToSmallest;
    reach.BudgetLeft = budget - pipe.Loss;
    return result;
}

// One pass of steps 2 to 5 over the whole network, on `sizes`.
void SizeOnePass(const std::vector<Node>& nodes, const Sizes& sizes, const std::vector<SmallestSize>& smallest,
                 const Network& network, const Settings& settings, const SeriesContext& context,
                 SegmentProblem atCompressorRoom, std::vector<SegmentResult>& results) {
    std::vector<Reach> reaches = MeasurePaths(nodes, sizes, context);
    results.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        const bool atRoom = node.Parent == kNoParent;
        SegmentProblem problem = node.OwnProblem;
        if (problem == SegmentProblem::None) {
            problem = atRoom ? atCompressorRoom
                      : results[node.Parent].Problem != SegmentProblem::None ? SegmentProblem::NoSizeAbove
                                                                              : SegmentProblem::None;
        }
        // What the existing lines above overdrew leaves nothing to size with. (Without them a budget is
        // never below 0, and one of 0 is the sizing's OutOfRange, as it always was.)
        if (problem == SegmentProblem::None && !atRoom && node.ExistingAbove &&
            !(reaches[node.Parent].BudgetLeft > 0.0)) {
            problem = SegmentProblem::NothingLeft;
        }
        if (problem != SegmentProblem::None) {
            results.push_back(Unsized(node, problem));
            continue;
        }
        const double inletPressure = atRoom ? network.InletPressure : results[node.Parent].OutletPressure;
        const double budget = atRoom ? settings.PermittedLoss : reaches[node.Parent].BudgetLeft;
        results.push_back(SizeSegment(node, settings, context, inletPressure, budget, smallest[i], reaches[i]));
    }
}

// The sizes the next pass works on: what this one gave, the last size for a segment it gave none.
Sizes SizesAfter(const std::vector<SegmentResult>& results, const Sizes& before) {
    Sizes after = before;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].SeriesSize != kNoSize) after[i] = results[i].SeriesSize;
    }
    return after;
}

// A pass as step 7 looks back on it: the sizes it worked on, and what it gave each segment.
struct PassTaken {
    Sizes From;
    std::vector<SmallestSize> Given;  // the size a segment got in it (none where it got none), and why
};

// Step 7 where the passes came back to sizes they had worked on: `round` holds the passes from there on.
// A segment whose size changes within them takes the largest it had as its smallest (the first pass that
// gave it decides why).
void TakeLargestAsSmallest(std::span<const PassTaken> round, std::vector<SmallestSize>& smallest) {
    for (std::size_t i = 0; i < smallest.size(); ++i) {
        const bool changes = std::any_of(round.begin(), round.end(),
                                         [&](const PassTaken& pass) { return pass.From[i] != round.front().From[i]; });
        if (!changes) continue;
        SmallestSize largest;
        for (const PassTaken& pass : round) {
            if (pass.Given[i].Size != kNoSize && (largest.Size == kNoSize || pass.Given[i].Size > largest.Size)) {
                largest = pass.Given[i];
            }
        }
        smallest[i] = largest;
    }
}

// The sized end segment with the lowest outlet pressure, and the losses on the path to it.
void FindLowestPressure(const std::vector<Node>& nodes, NetworkSizing& sizing) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const SegmentResult& result = sizing.Segments[i];
        if (!nodes[i].Children.empty() || result.Problem != SegmentProblem::None) continue;
        if (!sizing.LowestPressureSegment || result.OutletPressure < sizing.LowestPressure) {
            sizing.LowestPressureSegment = i;
            sizing.LowestPressure = result.OutletPressure;
        }
    }
    if (!sizing.LowestPressureSegment) return;
    std::vector<std::size_t> path;
    for (std::size_t i = *sizing.LowestPressureSegment; i != kNoParent; i = nodes[i].Parent) path.push_back(i);
    for (auto i = path.rbegin(); i != path.rend(); ++i) sizing.LossToLowest += sizing.Segments[*i].PressureLoss;
}

// Each result's path, once the passes are done: its parent's and its position (parents stand first), so that
// no pass copies the paths of a deep tree again.
void StorePaths(const std::vector<Node>& nodes, NetworkSizing& sizing) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        std::vector<std::size_t>& path = sizing.Segments[i].Path;
        if (nodes[i].Parent != kNoParent) {
            const std::vector<std::size_t>& above = sizing.Segments[nodes[i].Parent].Path;
            path.reserve(above.size() + 1);
            path = above;
        }
        path.push_back(nodes[i].Position);
    }
}

// The sizing to its fixed point, with what a pass from there works on.
struct FixedPoint {
    std::vector<Node> Nodes;
    Sizes Last;                          // the sizes the last pass worked on, and gave
    std::vector<SmallestSize> Smallest;  // step 7
    SegmentProblem AtCompressorRoom = SegmentProblem::None;
    NetworkSizing Sizing;                // without the lowest pressure
};

FixedPoint SizeToFixedPoint(const Network& network, const Settings& settings, const SeriesContext& context) {
    FixedPoint point;
    point.Nodes = InTreeOrder(network);
    std::vector<SegmentProblem> seriesProblems;
    PlaceInSeries(network, context, point.Nodes, seriesProblems);
    AddFlowsAndOwnProblems(point.Nodes, seriesProblems);
    MeasureExistingLines(point.Nodes);
    point.AtCompressorRoom = ProblemAtCompressorRoom(network, settings);
    point.Sizing.Problem = point.AtCompressorRoom;
    point.Last.assign(point.Nodes.size(), kNoSize);
    point.Smallest.assign(point.Nodes.size(), SmallestSize{});
    std::vector<SegmentResult>& results = point.Sizing.Segments;
    std::vector<PassTaken> passes;  // since a smallest size last changed
    // Ends: with the smallest sizes fixed, the sizes a pass can give are finitely many, so the passes come to
    // a fixed point or back to sizes they had; each time they come back a smallest size grows, of fourteen.
    while (true) {
        ++point.Sizing.Passes;
        SizeOnePass(point.Nodes, point.Last, point.Smallest, network, settings, context, point.AtCompressorRoom,
                    results);
        Sizes after = SizesAfter(results, point.Last);
        if (after == point.Last) break;
        PassTaken& taken = passes.emplace_back(PassTaken{std::move(point.Last), {}});
        for (const SegmentResult& result : results) {
            // An existing line keeps its size; only a sized one's can go round.
            taken.Given.push_back({result.Existing ? kNoSize : result.SeriesSize, result.DecidedBy});
        }
        const auto again = std::find_if(passes.begin(), passes.end(),
                                        [&after](const PassTaken& pass) { return pass.From == after; });
        if (again != passes.end()) {
            TakeLargestAsSmallest({again, passes.end()}, point.Smallest);
            passes.clear();
        }
        point.Last = std::move(after);
    }
    return point;
}

bool UsesOtherThanSteel(const std::vector<Node>& nodes, const SeriesContext& context, const NetworkSizing& sizing) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (sizing.Segments[i].Problem == SegmentProblem::UnknownSeries) continue;
        if (!IsSteelSeries(context.Series[nodes[i].Series])) return true;
    }
    return false;
}

// The methods and the series' facts for one sizing, alive while it runs.
struct Methods {
    RelationMethod Relation;
    DarcyWeisbachMethod DarcyWeisbach;
    SeriesContext Context;

    Methods(const Settings& settings, std::span<const PipeSeries> series)
        : DarcyWeisbach(LineConditions{settings.Altitude, settings.Temperature}) {
        Context.Series = series.empty() ? std::span<const PipeSeries>(&TableSeries(), 1) : series;
        for (const PipeSeries& one : Context.Series) {
            Context.Usable.push_back(IsUsableSeries(one) || &one == &TableSeries());
            Context.Standard.push_back(HasTheTablesSizes(one));
        }
        const bool darcyWeisbach = settings.LossMethod == Method::DarcyWeisbach;
        Context.Method = darcyWeisbach ? static_cast<const LossMethod*>(&DarcyWeisbach) : &Relation;
        Context.Other = darcyWeisbach ? static_cast<const LossMethod*>(&Relation)
                        : AreValidConditions(settings) ? &DarcyWeisbach
                                                       : nullptr;
    }
    Methods(const Methods&) = delete;
    Methods& operator=(const Methods&) = delete;
};

NetworkSizing Finished(FixedPoint& point, const Settings& settings, const SeriesContext& context) {
    FindLowestPressure(point.Nodes, point.Sizing);
    StorePaths(point.Nodes, point.Sizing);
    point.Sizing.RelationOutsideSteel =
        settings.LossMethod == Method::Relation && UsesOtherThanSteel(point.Nodes, context, point.Sizing);
    return std::move(point.Sizing);
}

}  // namespace

bool IsSteelSeries(const PipeSeries& series) {
    return series.Id == "din2440" || series.Id == "din2440-galvanised" || series.Id == "en10312-2";
}

NetworkSizing SizeNetwork(const Network& network, const Settings& settings, std::span<const PipeSeries> series) {
    const Methods methods(settings, series);
    FixedPoint point = SizeToFixedPoint(network, settings, methods.Context);
    return Finished(point, settings, methods.Context);
}

NetworkSizing SizeNetwork(const Network& network, const Settings& settings) { return SizeNetwork(network, settings, {}); }

NetworkSizing SizeNetworkWithOneMorePass(const Network& network, const Settings& settings,
                                         std::span<const PipeSeries> series) {
    const Methods methods(settings, series);
    FixedPoint point = SizeToFixedPoint(network, settings, methods.Context);
    ++point.Sizing.Passes;
    SizeOnePass(point.Nodes, point.Last, point.Smallest, network, settings, methods.Context, point.AtCompressorRoom,
                point.Sizing.Segments);
    return Finished(point, settings, methods.Context);
}

void AddOtherMethodLosses(const Network& network, const Settings& settings, std::span<const PipeSeries> series,
                          NetworkSizing& sizing) {
    const Methods methods(settings, series);
    const LossMethod* other = methods.Context.Other;
    if (other == nullptr) return;
    for (SegmentResult& result : sizing.Segments) {
        if (result.Problem != SegmentProblem::None || result.Series >= methods.Context.Series.size()) continue;
        const Segment* segment = SegmentAt(network, result.Path);
        const PipeSeries& own = methods.Context.Series[result.Series];
        double bore = 0.0;
        if (result.SeriesSize < own.Sizes.size()) {
            bore = own.Sizes[result.SeriesSize].Inner;
        } else if (segment != nullptr && segment->Existing) {
            bore = segment->Existing->InnerDiameter;
        } else {
            continue;
        }
        LineFlow line;
        line.Flow = result.Ring ? result.Flow / 2.0 : result.Flow;
        line.Length = result.Ring ? result.EffectiveLength / 2.0 : result.EffectiveLength;
        line.InletPressure = result.InletPressure;
        const BoreFigures figures = other->InBore(line, other->Bore(bore), own.Roughness);
        result.HasOtherMethodLoss = figures.Solved;
        result.OtherMethodLoss = figures.Solved ? figures.Loss : 0.0;
    }
}

std::vector<NetworkSizing> SizeNetworks(std::span<const Network> networks, const Settings& settings,
                                        std::span<const PipeSeries> series) {
    std::vector<NetworkSizing> sizings;
    sizings.reserve(networks.size());
    for (const Network& network : networks) sizings.push_back(SizeNetwork(network, settings, series));
    return sizings;
}

}  // namespace tesmiran

#include "sizing/network_sizing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/number_reading.h"
#include "runtime/single_precision.h"
#include "sizing/effective_length.h"
#include "sizing/segment_pipe.h"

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
};

// What one pass hands the next: for each segment in tree order, the size its effective length is taken in,
// the last size a pass gave it; none before the first.
using Sizes = std::vector<const StandardPipeSize*>;

// The smallest size a segment may take (step 7), with the limit that decided it when a pass gave it.
struct SmallestSize {
    const StandardPipeSize* Size = nullptr;  // none: any size
    SizeDecidedBy DecidedBy = SizeDecidedBy::Nothing;
};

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

// Step 1, and what the values of a segment and of those below it rule out, from the ends up (children stand
// after their parent in tree order).
void AddFlowsAndOwnProblems(std::vector<Node>& nodes) {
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
        }
    }
}

bool IsValidSetting(double value) { return std::isfinite(value) && value > 0.0; }

// What the network and the settings leave the segments at the compressor room.
SegmentProblem ProblemAtCompressorRoom(const Network& network, const Settings& settings) {
    if (!IsValidSetting(settings.PermittedLoss) || !IsValidSetting(settings.MainVelocityLimit) ||
        !IsValidSetting(settings.DistributionVelocityLimit) || !IsValidSetting(settings.ConnectionVelocityLimit)) {
        return SegmentProblem::InvalidSettings;
    }
    if (!std::isfinite(network.InletPressure)) return SegmentProblem::InvalidValue;
    // As the sizing stores it, as SizeSegmentPipe would find it.
    if (!(StoreSingle(network.InletPressure) > 0.0f)) return SegmentProblem::NoInletPressure;
    // The losses of a path add up to the permitted loss at most, and may come to all of it.
    if (!(network.InletPressure > settings.PermittedLoss)) return SegmentProblem::InletNotAboveLoss;
    return SegmentProblem::None;
}

// Step 2: Lₑ in `size`, the straight length without one.
double EffectiveLength(const Node& node, const StandardPipeSize* size) {
    if (size == nullptr) return node.StraightLength;
    // A tenth of a metre, as the fittings dialog writes it: the reading gives the double nearest it.
    return EffectiveLengthValueInSize(node.StraightLength, node.Input->Fittings, *size);
}

// Step 2, and the longest paths of step 3, from the ends up.
std::vector<Reach> MeasurePaths(const std::vector<Node>& nodes, const Sizes& sizes) {
    std::vector<Reach> reaches(nodes.size());
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const Node& node = nodes[i];
        Reach& reach = reaches[i];
        reach.EffectiveLength = EffectiveLength(node, sizes[i]);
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
    return result;
}

// Steps 3 to 5 for a segment whose inlet has a pressure and a budget.
SegmentResult SizeSegment(const Node& node, const Settings& settings, double inletPressure, double budget,
                          const SmallestSize& smallest, Reach& reach) {
    // Divided first: the ratio is at most 1, so the share never overflows, whatever the budget.
    const double share = node.Children.empty() ? budget : budget * (reach.SizedLength / reach.LongestPath);
    SegmentLine line;
    line.Flow = node.Input->Ring ? node.Flow / 2.0 : node.Flow;
    line.Length = reach.SizedLength;
    line.InletPressure = inletPressure;
    line.Share = share;
    line.VelocityLimit = VelocityLimit(settings, node.Input->Kind);
    line.Smallest = smallest.Size;
    const SegmentPipe pipe = SizeSegmentPipe(line);

    SegmentResult result = Unsized(node, pipe.Problem);
    if (pipe.Problem != SegmentProblem::None && pipe.Problem != SegmentProblem::NoSizeForLoss &&
        pipe.Problem != SegmentProblem::NoSizeForVelocity) {
        return result;
    }
    result.Flow = node.Flow;
    result.EffectiveLength = reach.EffectiveLength;
    result.Share = share;
    result.MinimumDiameter = pipe.MinimumDiameter;
    result.InletPressure = inletPressure;
    if (pipe.Size == nullptr) return result;
    // A figure that cannot be: the air would leave below the atmosphere's pressure.
    if (!(inletPressure - pipe.PressureLoss > 0.0)) {
        result.Problem = SegmentProblem::NoOutletPressure;
        return result;
    }
    result.Size = pipe.Size;
    result.InnerDiameter = pipe.Size->UpperBound;
    result.DecidedBy = pipe.RaisedToSmallest ? smallest.DecidedBy : pipe.DecidedBy;
    result.AlternatingSizes = pipe.RaisedToSmallest;
    result.PressureLoss = pipe.PressureLoss;
    result.OutletPressure = inletPressure - pipe.PressureLoss;
    result.AirVelocity = pipe.AirVelocity;
    reach.BudgetLeft = budget - pipe.PressureLoss;
    return result;
}

// One pass of steps 2 to 5 over the whole network, on `sizes`.
void SizeOnePass(const std::vector<Node>& nodes, const Sizes& sizes, const std::vector<SmallestSize>& smallest,
                 const Network& network, const Settings& settings, SegmentProblem atCompressorRoom,
                 std::vector<SegmentResult>& results) {
    std::vector<Reach> reaches = MeasurePaths(nodes, sizes);
    results.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        const bool atRoom = node.Parent == kNoParent;
        SegmentProblem problem = node.OwnProblem;
        if (problem == SegmentProblem::None) {
            problem = atRoom ? atCompressorRoom
                      : results[node.Parent].Size == nullptr ? SegmentProblem::NoSizeAbove
                                                             : SegmentProblem::None;
        }
        if (problem != SegmentProblem::None) {
            results.push_back(Unsized(node, problem));
            continue;
        }
        const double inletPressure = atRoom ? network.InletPressure : results[node.Parent].OutletPressure;
        const double budget = atRoom ? settings.PermittedLoss : reaches[node.Parent].BudgetLeft;
        results.push_back(SizeSegment(node, settings, inletPressure, budget, smallest[i], reaches[i]));
    }
}

// The sizes the next pass works on: what this one gave, the last size for a segment it gave none.
Sizes SizesAfter(const std::vector<SegmentResult>& results, const Sizes& before) {
    Sizes after = before;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].Size != nullptr) after[i] = results[i].Size;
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
            if (pass.Given[i].Size != nullptr && (largest.Size == nullptr || pass.Given[i].Size > largest.Size)) {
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

FixedPoint SizeToFixedPoint(const Network& network, const Settings& settings) {
    FixedPoint point;
    point.Nodes = InTreeOrder(network);
    AddFlowsAndOwnProblems(point.Nodes);
    point.AtCompressorRoom = ProblemAtCompressorRoom(network, settings);
    point.Sizing.Problem = point.AtCompressorRoom;
    point.Last.assign(point.Nodes.size(), nullptr);
    point.Smallest.assign(point.Nodes.size(), SmallestSize{});
    std::vector<SegmentResult>& results = point.Sizing.Segments;
    std::vector<PassTaken> passes;  // since a smallest size last changed
    // Ends: with the smallest sizes fixed, the sizes a pass can give are finitely many, so the passes come to
    // a fixed point or back to sizes they had; each time they come back a smallest size grows, of fourteen.
    while (true) {
        ++point.Sizing.Passes;
        SizeOnePass(point.Nodes, point.Last, point.Smallest, network, settings, point.AtCompressorRoom, results);
        Sizes after = SizesAfter(results, point.Last);
        if (after == point.Last) break;
        PassTaken& taken = passes.emplace_back(PassTaken{std::move(point.Last), {}});
        for (const SegmentResult& result : results) taken.Given.push_back({result.Size, result.DecidedBy});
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

}  // namespace

NetworkSizing SizeNetwork(const Network& network, const Settings& settings) {
    FixedPoint point = SizeToFixedPoint(network, settings);
    FindLowestPressure(point.Nodes, point.Sizing);
    StorePaths(point.Nodes, point.Sizing);
    return std::move(point.Sizing);
}

NetworkSizing SizeNetworkWithOneMorePass(const Network& network, const Settings& settings) {
    FixedPoint point = SizeToFixedPoint(network, settings);
    ++point.Sizing.Passes;
    SizeOnePass(point.Nodes, point.Last, point.Smallest, network, settings, point.AtCompressorRoom,
                point.Sizing.Segments);
    FindLowestPressure(point.Nodes, point.Sizing);
    StorePaths(point.Nodes, point.Sizing);
    return std::move(point.Sizing);
}

std::vector<NetworkSizing> SizeNetworks(std::span<const Network> networks, const Settings& settings) {
    std::vector<NetworkSizing> sizings;
    sizings.reserve(networks.size());
    for (const Network& network : networks) sizings.push_back(SizeNetwork(network, settings));
    return sizings;
}

}  // namespace tesmiran

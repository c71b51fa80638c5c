// A network of up to 64 segments made from the bytes (each hung from an earlier one or from the compressor
// room, with lengths, consumptions, fittings, an inlet pressure and settings of any kind: a plant's, 0,
// negative, NaN, infinite, beyond the single range) through the sizing of a network. Every figure is finite;
// the results stand in tree order, one for each segment; a sized segment has a size whose bound is its inner
// diameter, a loss within its share, air no faster than its kind's limit, an outlet above 0 that is its inlet
// less its loss, and children whose inlet is that outlet; a segment below one without a size has none; a
// network whose inlet is not above the permitted loss has no sized segment; no path from the compressor room
// to a sized machine loses more than the permitted loss; no size is below, nor any minimum diameter other
// than, what the one-line sizing (ComputeInnerDiameter and ChosenStandardSize) gives for the same line alone
// with the segment's share; and the sizing is a fixed point: one more pass changes nothing, and no sized
// segment could take the next smaller size under its final share and limit, but one that says it keeps the
// largest of sizes the passes alternated between.
// Then the same network again, in random pipe series (some unusable) by either method, with some of its
// segments existing lines (a size of their series, or a typed bore): every figure finite; a sized segment in
// a size of its series (or its typed bore), its outlet its inlet less its loss and above 0; a new line within
// its share and its limit; an existing line saying whether it is over its share and too fast; nothing left
// only below an existing line; no path over the permitted loss but through an existing line that says it
// loses more than its share; the other method's loss finite and not negative; the same fixed point and the
// same sizing again.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"
#include "sizing/chosen_pipe_check.h"
#include "sizing/network_sizing.h"
#include "sizing/pipe_series.h"

namespace {

using tesmiran::NetworkSizing;
using tesmiran::Segment;
using tesmiran::SegmentProblem;
using tesmiran::SegmentResult;

constexpr std::size_t kMostSegments = 64;

[[noreturn]] void Fail(const char* what, const SegmentResult* result = nullptr) {
    if (result != nullptr) {
        std::fprintf(stderr, "%s at segment %s: problem %d, Q %g, Le %g, share %g, d %g, di %g, loss %g, in %g, out %g, v %g, "
                     "other %g\n", what, tesmiran::OutlineNumber(result->Path).c_str(), static_cast<int>(result->Problem),
                     result->Flow, result->EffectiveLength, result->Share, static_cast<double>(result->MinimumDiameter),
                     static_cast<double>(result->InnerDiameter), result->PressureLoss, result->InletPressure,
                     result->OutletPressure, result->AirVelocity, result->OtherMethodLoss);
    } else {
        std::fprintf(stderr, "%s\n", what);
    }
    std::abort();
}

// A value from the range a plant has, most of the time, or one of the values that the sizing must turn
// into a problem rather than a figure.
double ConsumeValue(FuzzedDataProvider& provider, double least, double most) {
    switch (provider.ConsumeIntegralInRange(0, 15)) {
        case 0: return 0.0;
        case 1: return std::numeric_limits<double>::quiet_NaN();
        case 2: return std::numeric_limits<double>::infinity();
        case 3: return -provider.ConsumeFloatingPointInRange(0.0, most);
        case 4: return provider.ConsumeFloatingPointInRange(1e38, 1e40);  // about the end of the single range
        case 5: return provider.ConsumeFloatingPointInRange(0.0, 1e-30);  // about the smallest singles
        case 6: return provider.ConsumeFloatingPoint<double>();
        default: return provider.ConsumeFloatingPointInRange(least, most);
    }
}

tesmiran::Network ConsumeNetwork(FuzzedDataProvider& provider) {
    tesmiran::Network network;
    network.InletPressure = ConsumeValue(provider, 0.0, 16.0);
    const std::size_t count = provider.ConsumeIntegralInRange<std::size_t>(0, kMostSegments);
    // Made flat, each with the index of the segment it hangs from (kRoom for the compressor room), then
    // hung into place from the last: a parent always comes before its children.
    constexpr std::size_t kRoom = SIZE_MAX;
    std::vector<Segment> segments(count);
    std::vector<std::size_t> parents(count, kRoom);
    for (std::size_t i = 0; i < count; ++i) {
        Segment& segment = segments[i];
        if (i > 0 && provider.ConsumeIntegralInRange(0, 7) != 0) parents[i] = provider.ConsumeIntegralInRange<std::size_t>(0, i - 1);
        segment.Kind = static_cast<tesmiran::SegmentKind>(provider.ConsumeIntegralInRange(0, 2));
        segment.Ring = provider.ConsumeIntegralInRange(0, 7) == 0;
        segment.StraightLength = ConsumeValue(provider, 0.1, 500.0);
        segment.Consumption = provider.ConsumeBool() ? 0.0 : ConsumeValue(provider, 0.01, 50.0);
        for (unsigned& fittings : segment.Fittings) fittings = provider.ConsumeIntegralInRange(0u, 12u);
    }
    for (std::size_t i = count; i-- > 0;) {
        std::vector<Segment>& level = parents[i] == kRoom ? network.Segments : segments[parents[i]].Children;
        level.push_back(std::move(segments[i]));
    }
    // Hung from the last, so each level stands in reverse.
    const auto reverse = [](auto& self, std::vector<Segment>& level) -> void {
        std::reverse(level.begin(), level.end());
        for (Segment& segment : level) self(self, segment.Children);
    };
    reverse(reverse, network.Segments);
    return network;
}

tesmiran::Settings ConsumeSettings(FuzzedDataProvider& provider) {
    tesmiran::Settings settings;
    if (provider.ConsumeIntegralInRange(0, 3) == 0) {
        settings.PermittedLoss = ConsumeValue(provider, 0.001, 1.0);
        settings.MainVelocityLimit = ConsumeValue(provider, 1.0, 30.0);
        settings.DistributionVelocityLimit = ConsumeValue(provider, 1.0, 30.0);
        settings.ConnectionVelocityLimit = ConsumeValue(provider, 1.0, 30.0);
    }
    return settings;
}

// The segments in tree order, each with the index of its parent (SIZE_MAX for none), walked apart from
// the code under test.
struct Placed {
    const Segment* Input;
    std::size_t Parent;
};
void PlaceInTreeOrder(const std::vector<Segment>& level, std::size_t parent, std::vector<Placed>& placed) {
    for (const Segment& segment : level) {
        placed.push_back({&segment, parent});
        PlaceInTreeOrder(segment.Children, placed.size() - 1, placed);
    }
}

bool AllFinite(const SegmentResult& r) {
    for (double figure : {r.Flow, r.EffectiveLength, r.Share, static_cast<double>(r.MinimumDiameter),
                          static_cast<double>(r.InnerDiameter), r.PressureLoss, r.InletPressure, r.OutletPressure,
                          r.AirVelocity}) {
        if (!std::isfinite(figure)) return false;
    }
    return true;
}

// The one-line sizing of the segment alone, for its share: what ComputeInnerDiameter stores and the row
// ChosenStandardSize gives (the smallest for a diameter of 0, which any size is wide enough for).
void CheckAgainstOneLine(const SegmentResult& r) {
    const double flow = r.Ring ? r.Flow / 2.0 : r.Flow;
    const double length = r.Ring ? r.EffectiveLength / 2.0 : r.EffectiveLength;
    tesmiran::PipeSizing alone;
    alone.FreeAirFlow = tesmiran::StoreSingle(flow);
    alone.PipeLength = tesmiran::StoreSingle(length);
    alone.InletPressure = tesmiran::StoreSingle(r.InletPressure);
    alone.PressureLoss = tesmiran::StoreSingle(r.Share);
    try {
        tesmiran::ComputeInnerDiameter(alone);
    } catch (const tesmiran::RuntimeError&) {
        Fail("the one-line sizing fails where the network's did not", &r);
    }
    if (std::bit_cast<std::uint32_t>(alone.InnerDiameter) != std::bit_cast<std::uint32_t>(r.MinimumDiameter)) {
        Fail("the minimum diameter is not the one-line sizing's", &r);
    }
    if (r.Size == nullptr) return;
    const tesmiran::StandardPipeSize* oneLine = alone.InnerDiameter > 0.0f
                                                    ? tesmiran::ChosenStandardSize(alone.InnerDiameter)
                                                    : &tesmiran::StandardPipeSizes.front();
    if (oneLine == nullptr || r.Size < oneLine) Fail("a size is below the one-line sizing's", &r);
}

// The fixed point: in the next smaller size the loss would be above the share or the air faster than the
// limit, on the segment's final flow, length and pressure; but where it keeps the largest of alternating sizes.
void CheckNoSmallerSizeMeets(const SegmentResult& r, const Placed& placed, const tesmiran::Settings& settings) {
    if (r.AlternatingSizes || r.Size == &tesmiran::StandardPipeSizes.front()) return;
    tesmiran::PipeSizing line;
    line.FreeAirFlow = tesmiran::StoreSingle(r.Ring ? r.Flow / 2.0 : r.Flow);
    line.PipeLength = tesmiran::StoreSingle(r.Ring ? r.EffectiveLength / 2.0 : r.EffectiveLength);
    line.InletPressure = tesmiran::StoreSingle(r.InletPressure);
    const float smaller = (r.Size - 1)->UpperBound;
    if (!(tesmiran::LossInBore(line, smaller) > r.Share) &&
        !(tesmiran::VelocityInBore(line, smaller) > tesmiran::VelocityLimit(settings, placed.Input->Kind))) {
        Fail("the next smaller size meets the share and the limit", &r);
    }
}

void CheckSegment(const SegmentResult& r, const Placed& placed, const NetworkSizing& sizing,
                  const tesmiran::Settings& settings) {
    if (!AllFinite(r)) Fail("a figure is not finite", &r);
    if (r.Ring != placed.Input->Ring) Fail("the ring mark is not the segment's", &r);
    const SegmentResult* parent = placed.Parent != SIZE_MAX ? &sizing.Segments[placed.Parent] : nullptr;
    if (parent != nullptr && parent->Size == nullptr && r.Problem == SegmentProblem::None) {
        Fail("a segment below one without a size is sized", &r);
    }
    if (r.Problem == SegmentProblem::NoSizeForLoss || r.Problem == SegmentProblem::NoSizeForVelocity ||
        r.Problem == SegmentProblem::NoOutletPressure) {
        if (r.Size != nullptr) Fail("a segment without a size has one", &r);
        CheckAgainstOneLine(r);
        return;
    }
    if (r.Problem != SegmentProblem::None) {
        if (r.Size != nullptr || r.PressureLoss != 0.0 || r.Flow != 0.0) Fail("a segment with a problem has figures", &r);
        return;
    }
    if (r.Size == nullptr || r.InnerDiameter != r.Size->UpperBound || r.DecidedBy == tesmiran::SizeDecidedBy::Nothing) {
        Fail("a sized segment has no size, or not its bound", &r);
    }
    if (!(r.PressureLoss >= 0.0) || r.PressureLoss > r.Share) Fail("the loss is negative or above the share", &r);
    if (r.AirVelocity > tesmiran::VelocityLimit(settings, placed.Input->Kind)) Fail("the air runs too fast", &r);
    if (r.OutletPressure != r.InletPressure - r.PressureLoss) Fail("the outlet is not the inlet less the loss", &r);
    if (!(r.OutletPressure > 0.0)) Fail("a sized segment's outlet is not above 0 bar", &r);
    if (parent != nullptr && r.InletPressure != parent->OutletPressure) Fail("the inlet is not the outlet above", &r);
    CheckAgainstOneLine(r);
    CheckNoSmallerSizeMeets(r, placed, settings);
}

// The losses from the compressor room to a sized end segment, added from the top.
double LossOfPath(const NetworkSizing& sizing, const std::vector<Placed>& placed, std::size_t end) {
    std::vector<std::size_t> path;
    for (std::size_t i = end; i != SIZE_MAX; i = placed[i].Parent) path.push_back(i);
    double loss = 0.0;
    for (auto i = path.rbegin(); i != path.rend(); ++i) loss += sizing.Segments[*i].PressureLoss;
    return loss;
}

std::vector<tesmiran::PipeSeries> ConsumeSeries(FuzzedDataProvider& provider) {
    std::vector<tesmiran::PipeSeries> all(provider.ConsumeIntegralInRange<std::size_t>(1, 3));
    for (std::size_t n = 0; n < all.size(); ++n) {
        tesmiran::PipeSeries& series = all[n];
        series.Id = "s" + std::to_string(n);
        series.Roughness = provider.ConsumeIntegralInRange(0, 15) == 0 ? ConsumeValue(provider, 0.0, 0.5)
                                                                        : provider.ConsumeFloatingPointInRange(0.0, 0.5);
        series.MaxPressure = provider.ConsumeFloatingPointInRange(0.0, 20.0);
        double inner = provider.ConsumeFloatingPointInRange(1.0, 60.0);
        const std::size_t sizes = provider.ConsumeIntegralInRange<std::size_t>(0, 12);
        for (std::size_t i = 0; i < sizes; ++i) {
            const double outside = inner + provider.ConsumeFloatingPointInRange(-0.5, 8.0);
            series.Sizes.push_back({std::to_string(i), outside, inner, provider.ConsumeFloatingPointInRange(0.0, 20.0)});
            inner += provider.ConsumeFloatingPointInRange(0.0, 40.0);
        }
    }
    return all;
}

// Each segment in a series of `count` (or its network's, or one that is not there), some existing.
void MarkSeriesAndExisting(FuzzedDataProvider& provider, std::size_t count, std::vector<Segment>& level) {
    for (Segment& segment : level) {
        const int which = provider.ConsumeIntegralInRange(-2, static_cast<int>(count) - 1);
        segment.Series = which == -1 ? "" : which == -2 ? "unknown" : "s" + std::to_string(which);
        switch (provider.ConsumeIntegralInRange(0, 5)) {
            case 0: segment.Existing = tesmiran::ExistingLine{std::to_string(provider.ConsumeIntegralInRange(0, 12)), 0.0}; break;
            case 1: segment.Existing = tesmiran::ExistingLine{"", ConsumeValue(provider, 3.0, 200.0)}; break;
            default: break;
        }
        MarkSeriesAndExisting(provider, count, segment.Children);
    }
}

bool AllFiguresFinite(const SegmentResult& r) { return AllFinite(r) && std::isfinite(r.OtherMethodLoss); }

void CheckSeriesSegment(const SegmentResult& r, const Placed& placed, const NetworkSizing& sizing,
                        const std::vector<Placed>& all, std::span<const tesmiran::PipeSeries> series,
                        const tesmiran::Settings& settings) {
    if (!AllFiguresFinite(r)) Fail("a figure is not finite (series)", &r);
    const SegmentResult* parent = placed.Parent != SIZE_MAX ? &sizing.Segments[placed.Parent] : nullptr;
    if (parent != nullptr && parent->Problem != SegmentProblem::None && r.Problem == SegmentProblem::None) {
        Fail("a segment below one without figures has figures (series)", &r);
    }
    if (r.Problem == SegmentProblem::NothingLeft) {
        bool existingAbove = false;
        for (std::size_t i = placed.Parent; i != SIZE_MAX; i = all[i].Parent) existingAbove |= all[i].Input->Existing.has_value();
        if (!existingAbove) Fail("nothing left without an existing line above", &r);
    }
    if (r.Problem != SegmentProblem::None) return;
    if (r.Series >= series.size()) Fail("a segment's series is not one given", &r);
    const tesmiran::PipeSeries& own = series[r.Series];
    if (r.Existing != placed.Input->Existing.has_value()) Fail("the existing mark is not the segment's", &r);
    const bool typed = r.Existing && placed.Input->Existing->Size.empty();
    if (typed ? r.SeriesSize != tesmiran::kNoSeriesSize : r.SeriesSize >= own.Sizes.size()) {
        Fail("a sized segment is in no size of its series", &r);
    }
    const double bore = typed ? placed.Input->Existing->InnerDiameter : own.Sizes[r.SeriesSize].Inner;
    if (r.InnerDiameter != tesmiran::StoreSingle(bore)) Fail("the inner diameter is not the size's", &r);
    if (r.OutletPressure != r.InletPressure - r.PressureLoss || !(r.OutletPressure > 0.0)) {
        Fail("the outlet is not the inlet less the loss, above 0 (series)", &r);
    }
    if (parent != nullptr && r.InletPressure != parent->OutletPressure) Fail("the inlet is not the outlet above (series)", &r);
    const double limit = tesmiran::VelocityLimit(settings, placed.Input->Kind);
    if (r.Existing) {
        if (r.OverShare != (r.PressureLoss > r.Share) || r.TooFast != (r.AirVelocity > limit)) {
            Fail("an existing line does not say what it does", &r);
        }
        return;
    }
    if (r.OverShare || r.TooFast) Fail("a new line says it is over its share or too fast", &r);
    if (!(r.PressureLoss >= 0.0) || r.PressureLoss > r.Share) Fail("the loss is negative or above the share (series)", &r);
    if (r.AirVelocity > limit) Fail("the air runs too fast (series)", &r);
}

void CheckInSeries(FuzzedDataProvider& provider, const tesmiran::Network& plain, tesmiran::Settings settings) {
    const std::vector<tesmiran::PipeSeries> series = ConsumeSeries(provider);
    settings.LossMethod = provider.ConsumeBool() ? tesmiran::Method::DarcyWeisbach : tesmiran::Method::Relation;
    settings.Altitude = provider.ConsumeIntegralInRange(0, 7) == 0 ? ConsumeValue(provider, 0.0, 5000.0)
                                                                   : provider.ConsumeFloatingPointInRange(-100.0, 3000.0);
    settings.Temperature = provider.ConsumeIntegralInRange(0, 7) == 0 ? ConsumeValue(provider, 0.0, 60.0)
                                                                      : provider.ConsumeFloatingPointInRange(-20.0, 60.0);
    tesmiran::Network network = plain;
    network.Series = provider.ConsumeBool() ? "" : "s" + std::to_string(provider.ConsumeIntegralInRange<std::size_t>(0, series.size() - 1));
    MarkSeriesAndExisting(provider, series.size(), network.Segments);
    const NetworkSizing sizing = tesmiran::SizeNetwork(network, settings, series);

    std::vector<Placed> placed;
    PlaceInTreeOrder(network.Segments, SIZE_MAX, placed);
    if (sizing.Segments.size() != placed.size()) Fail("not one result for each segment (series)");
    const double mostLoss = settings.PermittedLoss * (1.0 + 1e-12);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const SegmentResult& r = sizing.Segments[i];
        CheckSeriesSegment(r, placed[i], sizing, placed, series, settings);
        if (r.Problem != SegmentProblem::None || !placed[i].Input->Children.empty()) continue;
        bool overdrawn = false;
        for (std::size_t j = i; j != SIZE_MAX; j = placed[j].Parent) overdrawn |= sizing.Segments[j].OverShare;
        if (!overdrawn && !(LossOfPath(sizing, placed, i) <= mostLoss)) {
            Fail("a path loses more than the permitted loss, through no existing line over its share", &r);
        }
    }
    NetworkSizing other = sizing;
    tesmiran::AddOtherMethodLosses(network, settings, series, other);
    for (const SegmentResult& r : other.Segments) {
        if (!std::isfinite(r.OtherMethodLoss) || r.OtherMethodLoss < 0.0) Fail("the other method's loss is no loss", &r);
    }
    const NetworkSizing again = tesmiran::SizeNetworkWithOneMorePass(network, settings, series);
    if (again.Segments != sizing.Segments) Fail("one more pass changes a figure (series)");
    if (tesmiran::SizeNetworks({&network, 1}, settings, series).front() != sizing) Fail("a second sizing differs (series)");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const tesmiran::Settings settings = ConsumeSettings(provider);
    const tesmiran::Network network = ConsumeNetwork(provider);
    const NetworkSizing sizing = tesmiran::SizeNetwork(network, settings);

    std::vector<Placed> placed;
    PlaceInTreeOrder(network.Segments, SIZE_MAX, placed);
    if (sizing.Segments.size() != placed.size()) Fail("not one result for each segment");
    if (sizing.Passes < 1) Fail("no pass");
    // Nothing is sized where a path could lose the whole inlet pressure.
    if (sizing.Problem != SegmentProblem::None || !(network.InletPressure > settings.PermittedLoss)) {
        for (const SegmentResult& r : sizing.Segments) {
            if (r.Size != nullptr) Fail("a segment is sized in a network that cannot be", &r);
        }
    }
    // Added in double, the budgets and the losses along a path can each round up by half a unit in the last
    // place: 64 segments stay far within 1e-12 of the permitted loss.
    const double mostLoss = settings.PermittedLoss * (1.0 + 1e-12);
    std::size_t lowest = SIZE_MAX;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const SegmentResult& r = sizing.Segments[i];
        if (tesmiran::SegmentAt(network, r.Path) != placed[i].Input) Fail("a result is not in tree order", &r);
        CheckSegment(r, placed[i], sizing, settings);
        if (r.Problem != SegmentProblem::None || !placed[i].Input->Children.empty()) continue;
        if (!(LossOfPath(sizing, placed, i) <= mostLoss)) Fail("a path loses more than the permitted loss", &r);
        if (lowest == SIZE_MAX || r.OutletPressure < sizing.Segments[lowest].OutletPressure) lowest = i;
    }
    if (lowest == SIZE_MAX ? sizing.LowestPressureSegment.has_value() : sizing.LowestPressureSegment != lowest) {
        Fail("the lowest pressure is not at the sized machine with the lowest outlet");
    }
    if (lowest != SIZE_MAX && (sizing.LowestPressure != sizing.Segments[lowest].OutletPressure ||
                               sizing.LossToLowest != LossOfPath(sizing, placed, lowest))) {
        Fail("the lowest pressure or the loss to it is not that machine's");
    }
    if (!std::isfinite(sizing.LowestPressure) || !std::isfinite(sizing.LossToLowest)) Fail("a figure is not finite");
    // The fixed point: one more pass from where it ended gives the same.
    const NetworkSizing again = tesmiran::SizeNetworkWithOneMorePass(network, settings);
    if (again.Segments != sizing.Segments || again.Passes != sizing.Passes + 1) Fail("one more pass changes a figure");
    // A pure function: the same again, and the same as one network of a project.
    if (tesmiran::SizeNetworks({&network, 1}, settings).front() != sizing) Fail("a second sizing differs");
    if (provider.remaining_bytes() > 0) CheckInSeries(provider, network, settings);
    return 0;
}

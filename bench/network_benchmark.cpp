// The sizing of a whole project: the generated plant of bench/generated_plant.h, 1,000 segments. Reports the
// time of one sizing of the project, and, as counters, how many segments it sized and how many passes its
// networks took. Then a chain of segments each below the one before, 1,000 to 8,000 deep, where a plant has
// three to five levels: the time a segment should stay the same however deep the chain.

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/generated_plant.h"
#include "sizing/network_sizing.h"

namespace {

void SizeProject(benchmark::State& state) {
    const std::vector<tesmiran::Network> project = tesmiran::GeneratedPlant();
    const tesmiran::Settings settings;
    std::vector<tesmiran::NetworkSizing> sizings;
    for (auto _ : state) {
        sizings = tesmiran::SizeNetworks(project, settings);
        benchmark::DoNotOptimize(sizings.data());
    }
    double segments = 0, sized = 0, passes = 0;
    for (const tesmiran::NetworkSizing& sizing : sizings) {
        for (const tesmiran::SegmentResult& result : sizing.Segments) {
            ++segments;
            if (result.Problem == tesmiran::SegmentProblem::None) ++sized;
        }
        passes += static_cast<double>(sizing.Passes);
    }
    state.counters["segments"] = segments;
    state.counters["sized"] = sized;
    state.counters["passes"] = passes;
}
BENCHMARK(SizeProject)->Unit(benchmark::kMillisecond);

// A chain of `depth` segments of 1 m without fittings, each the only child of the one before, with a machine
// at its end: two passes, whatever the depth.
tesmiran::Network DeepChain(std::size_t depth) {
    tesmiran::Segment below{"Makine", tesmiran::SegmentKind::Connection, false, 1.0, 0.1, {}, {}};
    for (std::size_t level = 1; level < depth; ++level) {
        tesmiran::Segment above{"Hat", tesmiran::SegmentKind::Distribution, false, 1.0, 0.0, {}, {}};
        above.Children.push_back(std::move(below));
        below = std::move(above);
    }
    return {"Zincir", 7.0, {std::move(below)}};
}

void SizeDeepChain(benchmark::State& state) {
    const std::size_t depth = static_cast<std::size_t>(state.range(0));
    const tesmiran::Network chain = DeepChain(depth);
    const tesmiran::Settings settings;
    tesmiran::NetworkSizing sizing;
    for (auto _ : state) {
        sizing = tesmiran::SizeNetwork(chain, settings);
        benchmark::DoNotOptimize(sizing.Segments.data());
    }
    double sized = 0;
    for (const tesmiran::SegmentResult& result : sizing.Segments) {
        if (result.Problem == tesmiran::SegmentProblem::None) ++sized;
    }
    state.counters["sized"] = sized;
    state.counters["passes"] = static_cast<double>(sizing.Passes);
    // The time for each segment of the chain, which stays the same where the sizing is linear.
    state.counters["per segment"] = benchmark::Counter(
        static_cast<double>(depth), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SizeDeepChain)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();

// The sizing of a whole project: the generated plant of bench/generated_plant.h, 1,000 segments. Reports the
// time of one sizing of the project, and, as counters, how many segments it sized and how many passes its
// networks took.

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();

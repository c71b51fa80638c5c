// The sizing of a whole project: four networks of 250 segments each (a header, nine distribution lines,
// 240 drops), 1,000 segments in all, where a typical plant has 20 to 200. Reports the time of one sizing of
// the project, and, as counters, how many segments it sized and how many passes its networks took.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "sizing/network_sizing.h"

namespace {

constexpr int kNetworks = 4;
constexpr int kDistributionLines = 9;
constexpr int kDrops = 240;

// A plant made from a fixed seed, so that every run sizes the same: drops of small tools, few enough for
// the header to be sized (about 35 m³/min a network at 7 bar); one network has a ring main.
std::vector<tesmiran::Network> Project() {
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> header(100.0, 300.0), line(20.0, 120.0), drop(3.0, 15.0),
        consumption(0.05, 0.25);
    std::uniform_int_distribution<unsigned> elbows(0, 4);
    using tesmiran::Segment;
    using tesmiran::SegmentKind;
    std::vector<tesmiran::Network> networks;
    for (int n = 0; n < kNetworks; ++n) {
        Segment main{"Ana hat", SegmentKind::Main, n == 0, header(random), 0.0, {6, 0, 0, kDistributionLines, 0, 0, 1}, {}};
        for (int d = 0; d < kDistributionLines; ++d) {
            main.Children.push_back({"Dağıtım", SegmentKind::Distribution, false, line(random), 0.0,
                                     {elbows(random), 0, 0, 0, 1, 0, 0}, {}});
        }
        for (int c = 0; c < kDrops; ++c) {
            main.Children[c % kDistributionLines].Children.push_back(
                {"Makine", SegmentKind::Connection, false, drop(random), consumption(random), {elbows(random), 0, 0, 0, 1, 1, 0}, {}});
        }
        networks.push_back({"Tesisat", 7.0, {main}});
    }
    return networks;
}

void SizeProject(benchmark::State& state) {
    const std::vector<tesmiran::Network> project = Project();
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

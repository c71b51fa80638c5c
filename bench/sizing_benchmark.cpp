// One whole sizing (ComputeInnerDiameter and SelectStandardSize) against its floor, the three power
// operations it needs on the same operands and in the same order of dependence, measured in the same run;
// prints the ratio (goal: at most 1.5).

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "sizing/pipe_sizing.h"

namespace {

constexpr std::size_t kInputs = 1024;  // a power of two, so that the index wraps with a mask

struct Input {
    float flow, length, pressure;
    double flowPerSecond;  // the base of the first power, for the floor
    double factor;         // what turns the first two powers into the base of the last, for the floor
};

const std::vector<Input>& Inputs() {
    static const std::vector<Input> inputs = [] {
        std::mt19937 random(20261218);
        std::uniform_real_distribution<float> flow(0.1f, 200.0f), length(1.0f, 3000.0f), pressure(3.0f, 16.0f);
        std::vector<Input> made;
        for (std::size_t i = 0; i < kInputs; ++i) {
            Input in{flow(random), length(random), pressure(random), 0, 0};
            in.flowPerSecond = static_cast<double>(in.flow) / 60.0;
            in.factor = 1.6 * in.length /
                        (static_cast<double>(in.pressure) * static_cast<double>(tesmiran::PermittedPressureLoss));
            made.push_back(in);
        }
        return made;
    }();
    return inputs;
}

void WholeSizing(benchmark::State& state) {
    const std::vector<Input>& inputs = Inputs();
    tesmiran::PipeSizing sizing;
    std::size_t i = 0;
    for (auto _ : state) {
        const Input& in = inputs[i++ & (kInputs - 1)];
        sizing.FreeAirFlow = in.flow;
        sizing.PipeLength = in.length;
        sizing.InletPressure = in.pressure;
        sizing.PressureLoss = tesmiran::PermittedPressureLoss;
        tesmiran::ComputeInnerDiameter(sizing);
        tesmiran::SelectStandardSize(sizing);
        benchmark::DoNotOptimize(sizing.InnerDiameter);
        benchmark::DoNotOptimize(sizing.PipeSizeText.data());
    }
}
BENCHMARK(WholeSizing);

void ThreePowers(benchmark::State& state) {
    const std::vector<Input>& inputs = Inputs();
    double ten = 10.0, eight = 8.0;  // opaque, so that 10^8 is computed as the sizing computes it
    benchmark::DoNotOptimize(ten);
    benchmark::DoNotOptimize(eight);
    std::size_t i = 0;
    for (auto _ : state) {
        const Input& in = inputs[i++ & (kInputs - 1)];
        // The powers as the sizing needs them: the last one's base is made from the first two, so it waits
        // for them, as in the sizing; everything else is computed beforehand.
        double a = std::pow(in.flowPerSecond, 1.85);
        double k = std::pow(ten, eight);
        double d = std::pow(k * a * in.factor, 0.2);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(ThreePowers);

// Prints as usual and keeps the median time per iteration of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                nanoseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the two benchmarks in random interleaved order, compared by their medians, so that a
    // machine that speeds up or slows down during the run favours neither. Flags given override these.
    std::vector<char*> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=20";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.begin() + 1, {repetitions, interleaving, aggregatesOnly});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto sizing = reporter.nanoseconds.find("WholeSizing");
    const auto floor = reporter.nanoseconds.find("ThreePowers");
    if (sizing != reporter.nanoseconds.end() && floor != reporter.nanoseconds.end() && floor->second > 0) {
        std::printf("\nwhole sizing / three powers = %.3f (medians; goal: at most 1.5)\n",
                    sizing->second / floor->second);
    }
    benchmark::Shutdown();
    return 0;
}

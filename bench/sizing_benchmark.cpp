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

struct SizingInput {
    float Flow, Length, Pressure;
    double FlowPerSecond;  // the base of the first power, for the floor
    double Factor;         // what turns the first two powers into the base of the last, for the floor
};

const std::vector<SizingInput>& Inputs() {
    static const std::vector<SizingInput> inputs = [] {
        std::mt19937 random(20261218);
        std::uniform_real_distribution<float> flow(0.1f, 200.0f), length(1.0f, 3000.0f), pressure(3.0f, 16.0f);
        std::vector<SizingInput> made;
        for (std::size_t i = 0; i < kInputs; ++i) {
            SizingInput in{flow(random), length(random), pressure(random), 0, 0};
            in.FlowPerSecond = static_cast<double>(in.Flow) / 60.0;
            in.Factor = 1.6 * in.Length /
                        (static_cast<double>(in.Pressure) * static_cast<double>(tesmiran::kPermittedPressureLoss));
            made.push_back(in);
        }
        return made;
    }();
    return inputs;
}

// Each sizing waits for the one before, as the presses of a user do: the last result, times a zero the
// compiler cannot see through, is added to the next input. So the time measured is the time one sizing
// takes from its inputs to its results, not how many sizings could overlap. The floor waits alike.
double OpaqueZero() {
    double zero = 0.0;
    benchmark::DoNotOptimize(zero);
    return zero;
}

void WholeSizing(benchmark::State& state) {
    const std::vector<SizingInput>& inputs = Inputs();
    const double zero = OpaqueZero();
    tesmiran::PipeSizing sizing;
    double last = 0.0;
    std::size_t i = 0;
    for (auto _ : state) {
        const SizingInput& in = inputs[i++ & (kInputs - 1)];
        sizing.FreeAirFlow = static_cast<float>(in.Flow + zero * last);
        sizing.PipeLength = in.Length;
        sizing.InletPressure = in.Pressure;
        sizing.PressureLoss = tesmiran::kPermittedPressureLoss;
        tesmiran::ComputeInnerDiameter(sizing);
        tesmiran::SelectStandardSize(sizing);
        benchmark::DoNotOptimize(sizing.PipeSizeText.data());
        last = sizing.InnerDiameter + static_cast<double>(sizing.PipeSizeText.size());
    }
}
BENCHMARK(WholeSizing);

void ThreePowers(benchmark::State& state) {
    const std::vector<SizingInput>& inputs = Inputs();
    const double zero = OpaqueZero();
    double last = 0.0;
    std::size_t i = 0;
    for (auto _ : state) {
        const SizingInput& in = inputs[i++ & (kInputs - 1)];
        // The powers as the sizing needs them: the last one's base is made from the first two, so it waits
        // for them, as in the sizing; everything else is computed beforehand. 10^8 waits for nothing but is
        // computed every time (its base is made opaque from the loop's count).
        const double carried = zero * last;
        double a = std::pow(in.FlowPerSecond + carried, 1.85);
        double k = std::pow(10.0 + zero * static_cast<double>(i), 8.0);
        double d = std::pow(k * a * in.Factor, 0.2);
        benchmark::DoNotOptimize(d);
        last = d;
    }
}
BENCHMARK(ThreePowers);

// Prints as usual and keeps the median time per iteration of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                Nanoseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Nanoseconds;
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
    const auto sizing = reporter.Nanoseconds.find("WholeSizing");
    const auto floor = reporter.Nanoseconds.find("ThreePowers");
    if (sizing != reporter.Nanoseconds.end() && floor != reporter.Nanoseconds.end() && floor->second > 0) {
        std::printf("\nwhole sizing / three powers = %.3f (medians; goal: at most 1.5)\n",
                    sizing->second / floor->second);
    }
    benchmark::Shutdown();
    return 0;
}

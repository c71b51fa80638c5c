#pragma once

// A generated plant for the benchmarks: four networks of 250 segments each (a header, nine distribution
// lines, 240 drops), 1,000 segments in all, where a typical plant has 20 to 200.

#include <random>
#include <vector>

#include "sizing/network.h"

namespace tesmiran {

inline constexpr int kPlantNetworks = 4;
inline constexpr int kPlantDistributionLines = 9;
inline constexpr int kPlantDrops = 240;

// Made from a fixed seed, so that every run sizes the same: drops of small tools, few enough for the header
// to be sized (about 35 m³/min a network at 7 bar); one network has a ring main.
inline std::vector<Network> GeneratedPlant() {
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> header(100.0, 300.0), line(20.0, 120.0), drop(3.0, 15.0),
        consumption(0.05, 0.25);
    std::uniform_int_distribution<unsigned> elbows(0, 4);
    std::vector<Network> networks;
    for (int n = 0; n < kPlantNetworks; ++n) {
        Segment main{"Ana hat", SegmentKind::Main, n == 0, header(random), 0.0, {6, 0, 0, kPlantDistributionLines, 0, 0, 1}, {}};
        for (int d = 0; d < kPlantDistributionLines; ++d) {
            main.Children.push_back({"Dağıtım", SegmentKind::Distribution, false, line(random), 0.0,
                                     {elbows(random), 0, 0, 0, 1, 0, 0}, {}});
        }
        for (int c = 0; c < kPlantDrops; ++c) {
            main.Children[c % kPlantDistributionLines].Children.push_back(
                {"Makine", SegmentKind::Connection, false, drop(random), consumption(random), {elbows(random), 0, 0, 0, 1, 1, 0}, {}});
        }
        networks.push_back({"Tesisat", 7.0, {main}});
    }
    return networks;
}

}  // namespace tesmiran

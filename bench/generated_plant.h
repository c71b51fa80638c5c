#pragma once

// A generated plant for the benchmarks: four networks of 250 segments each (a header, nine distribution
// lines, 240 drops), 1,000 segments in all, where a typical plant has 20 to 200; and plants of any size made
// the same way.

#include <algorithm>
#include <random>
#include <vector>

#include "sizing/network.h"

namespace tesmiran {

inline constexpr int kPlantNetworks = 4;
inline constexpr int kPlantDistributionLines = 9;
inline constexpr int kPlantDrops = 240;

// Made from a fixed seed, so that every run sizes the same: drops of small tools, few enough for the header
// to be sized (about 35 m³/min a network at 7 bar); one network has a ring main.
// `segments` in networks of at most 250 each, the last one smaller where they do not divide: GeneratedPlant()
// is GeneratedPlantOf(1000). A network of fewer than 10 has fewer distribution lines and no drops.
inline std::vector<Network> GeneratedPlantOf(int segments) {
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> header(100.0, 300.0), line(20.0, 120.0), drop(3.0, 15.0),
        consumption(0.05, 0.25);
    std::uniform_int_distribution<unsigned> elbows(0, 4);
    std::vector<Network> networks;
    constexpr int kNetworkSegments = 1 + kPlantDistributionLines + kPlantDrops;
    for (int n = 0; n * kNetworkSegments < segments; ++n) {
        const int size = std::min(kNetworkSegments, segments - n * kNetworkSegments);
        const int lines = std::min(kPlantDistributionLines, size - 1);
        Segment main{"Ana hat", SegmentKind::Main, n == 0, header(random), 0.0,
                     {6, 0, 0, static_cast<unsigned>(lines), 0, 0, 1}, {}};
        for (int d = 0; d < lines; ++d) {
            main.Children.push_back({"Dağıtım", SegmentKind::Distribution, false, line(random), 0.0,
                                     {elbows(random), 0, 0, 0, 1, 0, 0}, {}});
        }
        for (int c = 0; c < size - 1 - lines; ++c) {
            main.Children[c % lines].Children.push_back(
                {"Makine", SegmentKind::Connection, false, drop(random), consumption(random), {elbows(random), 0, 0, 0, 1, 1, 0}, {}});
        }
        networks.push_back({"Tesisat", 7.0, {main}});
    }
    return networks;
}

inline std::vector<Network> GeneratedPlant() { return GeneratedPlantOf(kPlantNetworks * (1 + kPlantDistributionLines + kPlantDrops)); }

}  // namespace tesmiran

/*
 * Picks a segment's velocity limit by its kind, and follows or prints zero-based index paths
 * through the segment tree.
 */
#include "sizing/network.h"

namespace tesmiran {

double VelocityLimit(const Settings& settings, SegmentKind kind) {
    switch (kind) {
        case SegmentKind::Main: return settings.MainVelocityLimit;
        case SegmentKind::Distribution: return settings.DistributionVelocityLimit;
        case SegmentKind::Connection: return settings.ConnectionVelocityLimit;
    }
    return settings.MainVelocityLimit;  // not reached: every kind is named above
}

const Segment* SegmentAt(const Network& network, std::span<const std::size_t> path) {
    const std::vector<Segment>* level = &network.Segments;
    // Stays null when the path is empty, as the loop then never runs.
    const Segment* segment = nullptr;
    for (std::size_t index : path) {
        // Checked against the level reached so far: {0, 2} gives nullptr if the first segment has
        // two children.
        if (index >= level->size()) return nullptr;
        segment = &(*level)[index];
        level = &segment->Children;
    }
    // Points into the network's own vectors, so changing those can leave it dangling.
    return segment;
}

std::string OutlineNumber(std::span<const std::size_t> path) {
    std::string number;
    for (std::size_t index : path) {
        if (!number.empty()) number += '.';
        number += std::to_string(index + 1);
    }
    return number;
}

}  // namespace tesmiran

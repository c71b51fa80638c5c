#include "report/pressure_profile.h"

#include "texts/one_line_text.h"

namespace tesmiran {

std::optional<std::size_t> CriticalMachine(const NetworkSizing& sizing) { return sizing.LowestPressureSegment; }

PressureProfile ProfileTo(const Network& network, const NetworkSizing& sizing, const Settings& settings,
                          std::size_t index) {
    PressureProfile profile{network.InletPressure, network.InletPressure - settings.PermittedLoss, {}};
    if (index >= sizing.Segments.size()) return profile;
    const std::vector<std::size_t>& target = sizing.Segments[index].Path;
    // The segments on the way stand before it in tree order, each the one whose path is the next prefix.
    double distance = 0.0;
    std::size_t depth = 1;
    for (std::size_t i = 0; i <= index && depth <= target.size(); ++i) {
        const SegmentResult& result = sizing.Segments[i];
        if (result.Path.size() != depth || !std::equal(result.Path.begin(), result.Path.end(), target.begin())) continue;
        if (result.Problem != SegmentProblem::None) break;
        const Segment& segment = *SegmentAt(network, result.Path);
        const double length = result.Ring ? result.EffectiveLength / 2 : result.EffectiveLength;
        profile.Steps.push_back({i, OneLineOfPlainText(QString::fromStdString(segment.Name), kMostReportTextLength),
                                 distance, distance + length, result.InletPressure, result.OutletPressure,
                                 result.AirVelocity, VelocityLimit(settings, segment.Kind)});
        distance += length;
        ++depth;
    }
    return profile;
}

}  // namespace tesmiran

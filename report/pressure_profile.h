#pragma once

// The profile of a path through a sized network, from the compressor room to one machine: each segment on
// the way as a step over its distance from the inlet (its effective length, a ring main's counted at half,
// as the sizing counts it in the longest path), with the pressures at its ends and the air's velocity against
// its kind's limit. The window's profile and the report's draw it (report/schematic_painting.h).
//   the worked example, to Pres 1 (the lowest pressure): Ana hat 0–71.1 m 7 → 6.9685 bar, 5.10 m/s of 6;
//   A holü 71.1–117.5 m → 6.9428 bar; Pres 1 117.5–127.3 m → 6.9004 bar, 9.13 m/s of 15; the permitted
//   loss's line at 6.9 bar

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "sizing/network.h"
#include "sizing/network_sizing.h"

namespace tesmiran {

struct ProfileStep {
    std::size_t Index = 0;  // in NetworkSizing::Segments
    QString Name;           // on one line
    double From = 0.0;      // m from the inlet, effective
    double To = 0.0;
    double InletPressure = 0.0;   // bar, gauge
    double OutletPressure = 0.0;
    double Velocity = 0.0;        // m/s
    double VelocityLimit = 0.0;   // m/s, of its kind
};

struct PressureProfile {
    double InletPressure = 0.0;   // the network's
    double LowestAllowed = 0.0;   // the inlet less the permitted loss
    // From the compressor room on; it ends before the first segment without figures.
    std::vector<ProfileStep> Steps;
};

// The profile of the path to the segment at `index` of `sizing` (a machine, or any segment); empty steps for
// an index that is none.
PressureProfile ProfileTo(const Network& network, const NetworkSizing& sizing, const Settings& settings,
                          std::size_t index);

// The machine of the critical path: the one with the lowest pressure (NetworkSizing::LowestPressureSegment).
std::optional<std::size_t> CriticalMachine(const NetworkSizing& sizing);

}  // namespace tesmiran

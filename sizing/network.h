#pragma once

// A plant's compressed-air network as the engineer lays it out: from the compressor room a main header,
// distribution lines off it, connection lines (drops) to the machines; a tree of segments, each starting
// where the one above it ends. What is sized from it is in sizing/network_sizing.h. The values are doubles,
// as the user gave them; the sizing stores them into single precision where it sizes, as a press does.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sizing/fittings.h"
#include "sizing/pipe_series.h"

namespace tesmiran {

enum class SegmentKind {
    Main,          // the header from the compressor room
    Distribution,  // a line off the header, through a hall
    Connection,    // a drop to one machine
};

// A line that is in the plant already: checked, not sized, with its size from its series (by the size's name)
// or a typed inner diameter.
struct ExistingLine {
    std::string Size;           // UTF-8, a size's name in the segment's series; empty where InnerDiameter is typed
    double InnerDiameter = 0.0; // mm, where no size is named

    bool operator==(const ExistingLine&) const = default;
};

struct Segment {
    std::string Name;  // UTF-8, as the user wrote it; the sizing never reads it
    SegmentKind Kind = SegmentKind::Main;
    // A ring main: the air reaches every point along it from both ends, so it is sized with half its flow
    // over half its effective length (sizing/network_sizing.h).
    bool Ring = false;
    double StraightLength = 0.0;  // m
    double Consumption = 0.0;     // m³/min of free air taken at its end; 0 where only other segments hang from it
    FittingCounts Fittings{};     // how many of each fitting, in the order of kFittings
    std::vector<Segment> Children;  // the segments that start at its end
    std::string Series{};         // the id of its pipe series; empty: its network's
    std::optional<ExistingLine> Existing{};  // a line kept as it is, not sized

    bool operator==(const Segment&) const = default;
};

struct Network {
    std::string Name;            // UTF-8; the sizing never reads it
    double InletPressure = 0.0;  // bar, gauge, at the compressor room's outlet (no atmosphere added)
    std::vector<Segment> Segments;  // the segments that start at the compressor room
    std::string Series{};        // the id of its pipe series; empty: the first of those it is sized with

    bool operator==(const Network&) const = default;
};

// How a line's loss is reckoned (sizing/loss_method.h).
enum class Method {
    Relation,       // the relation of the one-line sizing, as Form1 computes it
    DarcyWeisbach,  // isothermal compressible flow with Colebrook–White's friction factor
};

// What the sizing keeps to, for every network of a project.
struct Settings {
    double PermittedLoss = 0.1;  // bar, from the compressor room to the farthest machine, not per segment
    // m/s, the fastest the air may run at line pressure in a segment of each kind: slow in the header, which
    // carries the water the air brings, faster in the short drops.
    double MainVelocityLimit = 6.0;
    double DistributionVelocityLimit = 9.0;
    double ConnectionVelocityLimit = 15.0;
    Method LossMethod = Method::Relation;
    double Altitude = 0.0;      // m above sea level, for the atmosphere (Darcy–Weisbach)
    double Temperature = 20.0;  // °C, of the air in the lines (Darcy–Weisbach)

    bool operator==(const Settings&) const = default;
};

// What a project says of itself: the texts its report and its file carry, UTF-8, each may be empty.
struct ProjectTexts {
    std::string Name;        // "Proje"
    std::string Line;        // "Hat / Bölüm"
    std::string PreparedBy;  // "Hazırlayan"
    std::string Notes;       // "Notlar", the one text of several lines

    bool operator==(const ProjectTexts&) const = default;
};

// A plant's networks as one piece of work, with the settings they are sized with: what a project file
// holds.
struct Project {
    ProjectTexts Texts;
    Settings Sizing;
    std::vector<Network> Networks;
    std::vector<PipeSeries> OwnSeries{};  // the series the project defines for itself, beside the program's

    bool operator==(const Project&) const = default;
};

// The velocity limit of a segment of `kind`.   VelocityLimit(Settings{}, SegmentKind::Distribution) -> 9
double VelocityLimit(const Settings& settings, SegmentKind kind);

// Where a segment stands in its network: the index among the network's segments, then among that one's
// children, and so on. {0, 1, 0} is the first child of the second child of the first segment.

// The segment at `path`; nullptr for an empty path or one that leads nowhere.
const Segment* SegmentAt(const Network& network, std::span<const std::size_t> path);

// The outline number of a path, counted from 1, with points: {0, 1, 0} -> "1.2.1", {} -> "".
std::string OutlineNumber(std::span<const std::size_t> path);

}  // namespace tesmiran

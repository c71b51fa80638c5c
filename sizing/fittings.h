#pragma once

// The fittings of a compressed-air line and the length of straight pipe each stands for. A fitting loses
// as much pressure as a straight piece of the same pipe that is L/D of its inner diameters long (Crane,
// Flow of Fluids, Technical Paper 410), so its equivalent length grows with the pipe.

#include <array>

namespace tesmiran {

// Each fitting by a kind of its own: the texts layer gives it its name, a project file its key.
enum class FittingKind {
    Elbow90,            // standard 90° elbow
    Elbow45,            // 45° elbow
    LongRadiusElbow90,  // long-radius 90° elbow
    TeeRun,             // tee, flow through the run
    TeeBranch,          // tee, flow through the branch
    BallValve,          // ball valve, full bore, open
    GateValve,          // gate valve, open
};

struct Fitting {
    FittingKind Kind;
    unsigned LengthInDiameters;  // L/D: its equivalent length in inner diameters of the pipe
};

inline constexpr std::array<Fitting, 7> kFittings{{
    {FittingKind::Elbow90, 30},
    {FittingKind::Elbow45, 16},
    {FittingKind::LongRadiusElbow90, 20},
    {FittingKind::TeeRun, 20},
    {FittingKind::TeeBranch, 60},
    {FittingKind::BallValve, 3},
    {FittingKind::GateValve, 13},
}};

// How many of each fitting a line has, in the order of kFittings.
using FittingCounts = std::array<unsigned, kFittings.size()>;

// The most of one fitting a line is taken with: a count beyond is a mistyped one, not a line.
inline constexpr unsigned kMostOfAFitting = 999;

}  // namespace tesmiran

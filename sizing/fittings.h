#pragma once

// The fittings of a compressed-air line and the length of straight pipe each stands for. A fitting loses
// as much pressure as a straight piece of the same pipe that is L/D of its inner diameters long (Crane,
// Flow of Fluids, Technical Paper 410), so its equivalent length grows with the pipe.

#include <array>
#include <string_view>

namespace tesmiran {

struct Fitting {
    std::string_view Name;        // as the user sees it
    unsigned LengthInDiameters;   // L/D: its equivalent length in inner diameters of the pipe
};

inline constexpr std::array<Fitting, 7> kFittings{{
    {"90° Dirsek", 30},                 // standard elbow
    {"45° Dirsek", 16},
    {"90° Geniş Kavisli Dirsek", 20},   // long radius
    {"T Parça, Düz Geçiş", 20},         // tee, flow through the run
    {"T Parça, Branşman", 60},          // tee, flow through the branch
    {"Küresel Vana", 3},                // ball valve, full bore, open
    {"Sürgülü Vana", 13},               // gate valve, open
}};

// How many of each fitting a line has, in the order of kFittings.
using FittingCounts = std::array<unsigned, kFittings.size()>;

}  // namespace tesmiran

#pragma once

// The words of a project file that both its reading and its writing use, so that the two never disagree:
// what the file calls itself, the version of its shape, the fittings' keys and the segments' kinds.

#include <QLatin1StringView>
#include <array>

#include "sizing/fittings.h"
#include "sizing/network.h"

namespace tesmiran {

inline constexpr QLatin1StringView kProjectFormat("tesmiran-project");
// The version of the file's shape this program writes, and the newest it reads.
// Version 2 added the method and its line conditions, the project's own pipe series, a network's and a
// segment's series and the existing lines; a version-1 file reads as a project that uses none of them.
inline constexpr int kProjectFormatVersion = 2;

// The methods by the words the file gives them, in the order of Method.
inline constexpr std::array<QLatin1StringView, 2> kMethodKeys{QLatin1StringView("relation"),
                                                              QLatin1StringView("darcyWeisbach")};

// The key of each fitting's count, in the order of kFittings.
inline constexpr std::array<QLatin1StringView, kFittings.size()> kFittingKeys{
    QLatin1StringView("elbow90"), QLatin1StringView("elbow45"),   QLatin1StringView("longRadiusElbow90"),
    QLatin1StringView("teeRun"),  QLatin1StringView("teeBranch"), QLatin1StringView("ballValve"),
    QLatin1StringView("gateValve"),
};

// Each kind of segment by the word the file gives it, in the order of SegmentKind.
inline constexpr std::array<QLatin1StringView, 3> kSegmentKindKeys{
    QLatin1StringView("main"), QLatin1StringView("distribution"), QLatin1StringView("connection")};

}  // namespace tesmiran

#pragma once

#include <QString>

#include "sizing/fittings.h"

namespace tesmiran {

// A fitting's name as the user sees it, in the fittings dialog and in the report.
//   FittingKind::Elbow90 -> "90° Dirsek"    FittingKind::TeeBranch -> "T Parça, Branşman"
QString FittingName(FittingKind kind);

}  // namespace tesmiran

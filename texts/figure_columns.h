#pragma once

// Which of a segment's figures stands in each figure column, for the tree and the report alike.

#include <QString>

#include "texts/network_figures.h"
#include "texts/project_columns.h"

namespace tesmiran {

// The figure of `figures` that `column` shows: ProjectColumn::Flow -> figures.Flow, … ProjectColumn::Note ->
// figures.Note; the empty text for a column that is not a figure (the name, the lengths typed).
QString FigureInColumn(const SegmentFigures& figures, ProjectColumn column);

}  // namespace tesmiran

#pragma once

// The pages of a network's schematic in the project's report: "Tesisat Şeması — " and the network's name, the
// legend of the colours (the pressure at each line's end), the schematic (report/schematic_layout.h) as
// vectors in black on white, and under it the profile of the critical path (report/pressure_profile.h),
// "Basınç Profili" over "Hız Profili". Landscape where the drawing is wider than it is tall. A drawing too
// tall for one page at its size goes on over as many pages as it takes, cut between its rows, each cut
// marked "devamı sonraki sayfada" and "önceki sayfadan"; the profile goes under its last part, or on a page
// of its own where the room is too little.

#include "report/report_pages.h"
#include "sizing/network.h"
#include "sizing/network_sizing.h"
#include "sizing/pipe_series.h"

namespace tesmiran {

ReportPart SchematicPart(const Network& network, const NetworkSizing& sizing, const Settings& settings,
                         std::vector<PipeSeries> series);

}  // namespace tesmiran

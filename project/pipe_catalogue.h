#pragma once

// The program's pipe series (sizing/pipe_series.h), read once from its resources, one file per series
// (project/pipe_series/*.json, each citing its source; tests/tools/pipe_series_data.py writes them), in the
// order a user is offered them: the first is a network's series where it names none, and it is the DIN 2440
// series of the calculation window's table.
//   ShippedPipeSeries()[0].Id -> "din2440", 14 sizes, "1/8\" (DN 6)" 10.2 × 6.2 … "6\" (DN 150)" 165.1 × 155.4
// A series in JSON has the keys of a project file's "pipeSeries":
//   {"id": "alu-x", "name": "...", "material": "...", "roughness": 0.0015, "maxPressure": 13, "source": "...",
//    "revision": 1, "barLength": 6, "sizes": [{"name": "Ø63", "outside": 63, "inner": 58.2}, ...]}
// ("revision" 1 and "barLength" 6 where left out; a size may have a "maxPressure" of its own).

#include <QJsonObject>
#include <optional>
#include <vector>

#include "sizing/network.h"
#include "sizing/pipe_series.h"

namespace tesmiran {

// The ids of the program's series, in their order.
inline constexpr const char* kShippedSeriesIds[] = {"din2440", "din2440-galvanised", "en10312-2", "en1057",
                                                    "pe100-sdr11"};

// The series `object` holds; nullopt where a key is missing or of the wrong kind, or the series cannot be
// sized from (IsUsableSeries).
std::optional<PipeSeries> PipeSeriesFromJson(const QJsonObject& object);

// The program's series, read at the first call. A file that does not read is left out (a fault of the build,
// which the catalogue's test catches).
const std::vector<PipeSeries>& ShippedPipeSeries();

// The series a project is sized with: the program's, then the project's own.
std::vector<PipeSeries> SeriesOfProject(const Project& project);

// The series at `index` of SeriesOfProject(project), without making the list; nullptr past its end.
const PipeSeries* SeriesOfProjectAt(const Project& project, std::size_t index);

}  // namespace tesmiran

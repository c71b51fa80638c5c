#pragma once

// A pipe series: the sizes a line may be built of, each with the name the user reads, its outside and inner
// diameter, and for the series a material, an absolute roughness, a maximum working pressure (for the series,
// or per size where its standard gives one per size) and the source of its figures. The program's own series
// are data in its resources (project/pipe_catalogue.h); a project may hold series of its own.
//
//   {"din2440", "Dişli çelik boru, DIN 2440 orta seri", "çelik", 0.045 mm, ..., sizes
//    {"1/8\" (DN 6)", 10.2, 6.2}, ..., {"6\" (DN 150)", 165.1, 155.4}}

#include <cstddef>
#include <string>
#include <vector>

namespace tesmiran {

struct SeriesSize {
    std::string Name;        // UTF-8, as the user reads it: "2 1/2\" (DN 65)", "28 × 1,2", "Ø63"
    double Outside = 0.0;    // mm
    double Inner = 0.0;      // mm, in which the loss and the velocity are taken
    double MaxPressure = 0.0;  // bar gauge, where the standard gives it per size; 0: the series' figure

    bool operator==(const SeriesSize&) const = default;
};

struct PipeSeries {
    std::string Id;             // "din2440"; a project's own series have ids of their own
    std::string Name;           // UTF-8
    std::string Material;       // UTF-8
    double Roughness = 0.0;     // mm, absolute
    double MaxPressure = 0.0;   // bar gauge; 0 where none is known
    std::string Source;         // the standard or catalogue, and what of it could not be confirmed
    int Revision = 1;           // raised when a figure of the shipped data changes
    double BarLength = 6.0;     // m, of a bar or coil
    std::vector<SeriesSize> Sizes;  // ascending by inner diameter

    bool operator==(const PipeSeries&) const = default;
};

// bar gauge: the highest working pressure of size `size` of `series`: the size's own figure, else the
// series'; 0 where neither is known.
double MaxPressureOf(const PipeSeries& series, std::size_t size);

// Whether `series` can be sized from: at least one size, every inner diameter a finite number above 0 and
// below its outside diameter, ascending strictly, and a roughness that is finite and not negative.
bool IsUsableSeries(const PipeSeries& series);

}  // namespace tesmiran

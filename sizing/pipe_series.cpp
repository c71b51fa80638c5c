#include "sizing/pipe_series.h"

#include <cmath>

namespace tesmiran {

double MaxPressureOf(const PipeSeries& series, std::size_t size) {
    if (size < series.Sizes.size() && series.Sizes[size].MaxPressure > 0.0) return series.Sizes[size].MaxPressure;
    return series.MaxPressure;
}

bool IsUsableSeries(const PipeSeries& series) {
    if (series.Sizes.empty() || !std::isfinite(series.Roughness) || series.Roughness < 0.0) return false;
    double previous = 0.0;
    for (const SeriesSize& size : series.Sizes) {
        if (!std::isfinite(size.Inner) || !(size.Inner > previous)) return false;
        if (!(size.Outside > size.Inner) || !std::isfinite(size.Outside)) return false;
        previous = size.Inner;
    }
    return true;
}

}  // namespace tesmiran

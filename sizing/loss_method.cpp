#include "sizing/loss_method.h"

#include <cmath>

#include "runtime/single_precision.h"
#include "sizing/chosen_pipe_check.h"
#include "sizing/pipe_sizing.h"

namespace tesmiran {
namespace {

// The record the one-line sizing keeps, from a line's doubles stored as singles, as a press stores them.
PipeSizing StoredSizing(const LineFlow& line, double share) {
    PipeSizing sizing;
    sizing.FreeAirFlow = StoreSingle(line.Flow);
    sizing.PipeLength = StoreSingle(line.Length);
    sizing.InletPressure = StoreSingle(line.InletPressure);
    sizing.PressureLoss = StoreSingle(share);
    return sizing;
}

// The widest bore tried for Darcy–Weisbach's diameter: ten metres, far beyond any series.
constexpr double kWidestBore = 10000.0;

}  // namespace

double RelationMethod::Bore(double innerDiameter) const { return StoreSingle(innerDiameter); }

BoreFigures RelationMethod::InBore(const LineFlow& line, double bore, double) const {
    const PipeSizing sizing = StoredSizing(line, 0.0);
    BoreFigures figures;
    const float single = StoreSingle(bore);
    if (!(sizing.InletPressure > 0.0f) || !(sizing.FreeAirFlow >= 0.0f)) return figures;
    figures.Loss = LossInBore(sizing, single);
    figures.Velocity = VelocityInBore(sizing, single);
    figures.Solved = std::isfinite(figures.Loss) && std::isfinite(figures.Velocity);
    return figures;
}

MinimumBore RelationMethod::MinimumDiameter(const LineFlow& line, double share, double) const {
    PipeSizing sizing = StoredSizing(line, share);
    ComputeInnerDiameter(sizing);
    return {sizing.InnerDiameter, sizing.InnerDiameter};
}

BoreFigures DarcyWeisbachMethod::InBore(const LineFlow& line, double bore, double roughness) const {
    const DarcyWeisbachFigures line_ =
        DarcyWeisbachLine(line.Flow, line.Length, bore, roughness, line.InletPressure, conditions_);
    BoreFigures figures;
    figures.Solved = line_.Solved && std::isfinite(line_.Loss);
    figures.Loss = line_.Loss;
    figures.Velocity = line_.InletVelocity;
    return figures;
}

MinimumBore DarcyWeisbachMethod::MinimumDiameter(const LineFlow& line, double share, double roughness) const {
    // Whether a bore keeps to the share; the loss falls as the bore grows (the friction factor only falls
    // with it too, except across the narrow laminar-to-turbulent band, where the Reynolds number falls and
    // the loss still falls with the fifth power of the bore).
    const auto keeps = [&](double bore) {
        const DarcyWeisbachFigures figures =
            DarcyWeisbachLine(line.Flow, line.Length, bore, roughness, line.InletPressure, conditions_);
        return !figures.Chokes && figures.Loss <= share;
    };
    double high = 1.0;
    while (!keeps(high)) {
        high *= 2.0;
        if (high > kWidestBore) return {0.0, 0.0, false};
    }
    // Below a millimetre nothing is known to fail.
    double low = high > 1.0 ? high / 2.0 : 0.0;
    while (high - low > kMinimumDiameterStep) {
        const double middle = low + (high - low) / 2.0;
        (keeps(middle) ? high : low) = middle;
    }
    return {high, low};
}

}  // namespace tesmiran

#pragma once

// The methods a network is sized by, as one interface: a loss for a flow, length, bore and inlet state, and
// the continuous diameter that keeps to a permitted loss. The relation of the one-line sizing
// (sizing/loss_relation.h, as Form1 computes it: the inputs stored as singles, free air at 1.01325 bar, no
// temperature) and Darcy–Weisbach (sizing/darcy_weisbach.h, in double at the line's state) are the two.
// sizing/series_sizing.h picks a size from a series by them.

#include "sizing/darcy_weisbach.h"

namespace tesmiran {

// What flows through a line, at its inlet.
struct LineFlow {
    double Flow = 0.0;           // m³/min of free air
    double Length = 0.0;         // m, effective
    double InletPressure = 0.0;  // bar, gauge
};

// What the line does in one bore.
struct BoreFigures {
    bool Solved = false;        // there are figures: the flow has a solution, below Mach 0.3 (Darcy–Weisbach)
    double Loss = 0.0;          // bar
    double Velocity = 0.0;      // m/s, at the inlet state
};

// The continuous diameter of a share: every bore below From loses more than the share, Diameter keeps to it.
// For the relation both are its closed form's diameter as a single; for Darcy–Weisbach they bracket the
// diameter to 0.01 mm. The relation's diameter beyond the single range is an infinity; Darcy–Weisbach's
// beyond ten metres is not Found.
struct MinimumBore {
    double Diameter = 0.0;  // mm, shown as the minimum inner diameter
    double From = 0.0;      // mm
    bool Found = true;
};

class LossMethod {
public:
    virtual ~LossMethod() = default;
    // The bore as the method computes with it: the relation stores a diameter as a single.
    virtual double Bore(double innerDiameter) const = 0;
    // `line` in a bore (as Bore gives it) of `roughness` mm. Never throws.
    virtual BoreFigures InBore(const LineFlow& line, double bore, double roughness) const = 0;
    // The diameter that keeps `line` to `share` bar. Throws the RuntimeError of the one-line sizing for
    // inputs it cannot compute with (only the relation does).
    virtual MinimumBore MinimumDiameter(const LineFlow& line, double share, double roughness) const = 0;
};

// The relation, exactly as the one-line sizing evaluates it; the roughness plays no part.
//   Q 10, L 100, p 7, share 0.1 -> 60.79788 mm; in 68.8 mm 0.0539 bar, 5.67 m/s
class RelationMethod final : public LossMethod {
public:
    double Bore(double innerDiameter) const override;
    BoreFigures InBore(const LineFlow& line, double bore, double roughness) const override;
    MinimumBore MinimumDiameter(const LineFlow& line, double share, double roughness) const override;
};

// Darcy–Weisbach at the line's conditions; Velocity is at the inlet's density and temperature.
//   Q 10, L 100, p 7, sea level, 20 °C, 68.8 mm of ε 0.045 -> 0.04248 bar, 5.59 m/s
class DarcyWeisbachMethod final : public LossMethod {
public:
    explicit DarcyWeisbachMethod(LineConditions conditions) : conditions_(conditions) {}
    double Bore(double innerDiameter) const override { return innerDiameter; }
    BoreFigures InBore(const LineFlow& line, double bore, double roughness) const override;
    MinimumBore MinimumDiameter(const LineFlow& line, double share, double roughness) const override;

private:
    LineConditions conditions_;
};

// The bracket of the continuous minimum diameter: to this width, in mm.
inline constexpr double kMinimumDiameterStep = 0.01;

}  // namespace tesmiran

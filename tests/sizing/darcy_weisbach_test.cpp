// Darcy–Weisbach for compressed air against tests/tools/reference_darcy_weisbach.py, which works every figure
// out in 60 digits apart from the program.

#include "sizing/darcy_weisbach.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tesmiran {
namespace {

constexpr double kRelative = 1e-11;

void ExpectClose(double expected, double actual) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * kRelative) << "expected " << expected;
}

struct FrictionCase {
    double Reynolds, RelativeRoughness, Factor;
};

TEST(DarcyWeisbachTest, ColebrookAgreesWithTheReference) {
    constexpr FrictionCase kCases[] = {
        {100000, 0.0001, 0.018513866077471644},
        {4000, 0.0001, 0.040008431233555498},
        {1000000, 0, 0.011645040997991624},
        {10000000, 0.001, 0.019667052432096762},
        {50000, 0.05, 0.072009976900519107},
    };
    for (const FrictionCase& c : kCases) {
        SCOPED_TRACE(c.Reynolds);
        ExpectClose(c.Factor, ColebrookFrictionFactor(c.Reynolds, c.RelativeRoughness));
    }
    // The published figure at Re 10⁵, ε/D 10⁻⁴, to its fifteen digits.
    EXPECT_NEAR(ColebrookFrictionFactor(1e5, 1e-4), 0.018513866077471, 1e-15);
}

TEST(DarcyWeisbachTest, FrictionFactorIsLaminarThenLinearThenColebrook) {
    constexpr FrictionCase kCases[] = {
        {100, 0.0001, 0.64},
        {1999, 0.001, 0.032016008004001999},
        {2000, 0.001, 0.032},
        {3000, 0.0001, 0.036004215616777746},
        {4000, 0.0001, 0.040008431233555498},
        {4001, 0.0001, 0.04000549231382286},
    };
    for (const FrictionCase& c : kCases) {
        SCOPED_TRACE(c.Reynolds);
        ExpectClose(c.Factor, FrictionFactor(c.Reynolds, c.RelativeRoughness));
    }
}

TEST(DarcyWeisbachTest, AtmosphereViscosityAndMassFlow) {
    constexpr double kAtmosphere[][2] = {
        {0, 101325}, {500, 95460.834028664278}, {1000, 89874.56042735427}, {2500, 74682.512282813477}};
    for (const auto& [altitude, pressure] : kAtmosphere) ExpectClose(pressure, AtmosphericPressure(altitude));
    constexpr double kViscosity[][2] = {
        {263.15, 1.6661490305746211e-05}, {293.15, 1.8134058821488234e-05}, {318.15, 1.9306516294391142e-05}};
    for (const auto& [kelvin, viscosity] : kViscosity) ExpectClose(viscosity, AirViscosity(kelvin));
    ExpectClose(0.1980620637181702, MassFlowOfFreeAir(10));
}

// The published isothermal example: ρ 11.3 kg/m³ (so R·T = p₁/ρ), f 0.00185, p₁ 10⁶ Pa, L 1000 m, D 0.5 m
// carry 145.4847572636 kg/s down to 9·10⁵ Pa.
TEST(DarcyWeisbachTest, IsothermalOutletOfThePublishedExample) {
    const std::optional<double> outlet =
        IsothermalOutletPressure(740.94778441684684, 88495.575221238934, 3.7, 1e6);
    ASSERT_TRUE(outlet.has_value());
    EXPECT_NEAR(*outlet, 900000.00000000477, 1e-4);
}

TEST(DarcyWeisbachTest, NoOutletWhereTheFlowWouldChoke) {
    EXPECT_FALSE(IsothermalOutletPressure(740.9, 88495.6, 1e4, 1e6).has_value());
    // An inlet already at the choking pressure G·√(RT).
    EXPECT_FALSE(IsothermalOutletPressure(1000.0, 1e6, 1.0, 1e6).has_value());
}

struct LineCase {
    const char* Name;
    double Flow, Length, Bore, Roughness, Pressure, Altitude, Temperature;
    double Reynolds, Factor;
    bool Solved;
    double Loss, Velocity, Mach;
};

TEST(DarcyWeisbachTest, LinesAgreeWithTheReference) {
    // clang-format off
    constexpr LineCase kCases[] = {
    {"the header's worked example", 10, 100, 68.8, 0.045, 7, 0, 20, 202128.68945870598, 0.019552109604480016, true, 0.042481336597028914, 5.594654859313601, 0.016386795892654828},
    {"a long thin line, compressible", 2, 300, 21.6, 0.045, 6, 0, 20, 128763.46143295344, 0.024981835925218892, true, 3.1468941404042909, 12.970658981746741, 0.06854752756736783},
    {"laminar", 0.01, 10, 53, 0.045, 7, 0, 20, 262.38592141054659, 0.24391552586337628, true, 1.947563836911244e-07, 0.0094275411524632861, 2.7466966934145742e-05},
    {"transition", 0.12, 10, 53, 0.045, 7, 0, 20, 3148.6310569265593, 0.03703125938859507, true, 4.2577818521698673e-06, 0.11313049382955943, 0.00032960377033152175},
    {"at altitude and warm", 10, 100, 68.8, 0.045, 7, 1500, 45, 189853.69956253402, 0.019649934290635541, true, 0.047344955259170922, 6.201547550296941, 0.017448980676433457},
    {"cold", 10, 100, 68.8, 0.045, 7, 0, -10, 219993.13848235868, 0.019426796584093971, true, 0.037877161747915368, 5.0221164121725197, 0.015516722456498192},
    {"smooth copper", 2, 30, 26, 0.0015, 8, 0, 20, 106972.72180583823, 0.018058030158422767, true, 0.054338401232783197, 6.9656355949728113, 0.02041734061513386},
    {"the loss takes all the pressure", 5, 2000, 16, 0.045, 6, 0, 20, 434576.68233621784, 0.026029299713181141, false, 0, 59.097564985583588, 0},
    {"just below Mach 0.3", 4, 1, 21.6, 0.045, 1, 0, 20, 257526.92286590688, 0.024356749061727297, true, 0.12687254441364645, 90.367787511471832, 0.2809926868941619},
    {"faster than Mach 0.3 at the outlet", 5, 1, 21.6, 0.045, 1, 0, 20, 321908.65358238359, 0.024225544238068698, false, 0.21797674834497535, 112.95973438933979, 0.36906517521297416},
    };
    // clang-format on
    for (const LineCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        const DarcyWeisbachFigures figures =
            DarcyWeisbachLine(c.Flow, c.Length, c.Bore, c.Roughness, c.Pressure, {c.Altitude, c.Temperature});
        EXPECT_EQ(figures.Solved, c.Solved);
        EXPECT_EQ(figures.Chokes, c.Loss == 0.0);
        ExpectClose(c.Reynolds, figures.Reynolds);
        ExpectClose(c.Factor, figures.FrictionFactor);
        ExpectClose(c.Velocity, figures.InletVelocity);
        ExpectClose(c.Loss, figures.Loss);
        ExpectClose(c.Mach, figures.OutletMach);
    }
}

TEST(DarcyWeisbachTest, NoFlowLosesNothing) {
    const DarcyWeisbachFigures figures = DarcyWeisbachLine(0, 100, 53, 0.045, 7, {});
    EXPECT_TRUE(figures.Solved);
    EXPECT_EQ(figures.Loss, 0.0);
    EXPECT_EQ(figures.InletVelocity, 0.0);
}

}  // namespace
}  // namespace tesmiran

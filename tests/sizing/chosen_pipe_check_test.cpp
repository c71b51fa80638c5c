#include "sizing/chosen_pipe_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"
#include "sizing/sizing_from_texts.h"

namespace tesmiran {
namespace {

// The sizing of a press of "Hesapla" with these texts.
PipeSizing Sized(const char* flow, const char* length, const char* pressure) {
    PipeSizing sizing;
    SizeFromTexts(sizing, flow, length, pressure);
    return sizing;
}

// The text of a size, or the empty text for none.
std::string TextOf(const StandardPipeSize* size) { return size != nullptr ? PipeSizeText(*size) : std::string(); }

// The figures are computed in double and need not match to the bit; 1e-12 is far below any digit shown.
void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << what;
}

struct CheckedCase {
    const char *Flow, *Length, *Pressure;  // as typed
    const char* Size;
    double PressureLoss, OutletPressure, AirVelocity;
    bool VelocityTooHigh;
    const char* SizeForVelocity;  // empty for none
};

// From tests/tools/reference_chosen_pipe.py (an independent calculation, exact to 17 digits); rerun it with
// `python3 tests/tools/reference_chosen_pipe.py` and paste its output after a change to the rule.
const CheckedCase kChecked[] = {
    // worked example: 2 1/2", no warning
    {"10", "100", "7", "2 1/2\" (DN 65)",
     0.053888964923935946, 6.9461110350760641, 5.6687835332996566, false, ""},
    // worked example, short line: too fast, a larger size helps
    {"10", "5", "7", "1 1/4\" (DN 32)",
     0.069652995520922413, 6.9303470044790776, 20.819862374844595, true, "2 1/2\" (DN 65)"},
    // each size in turn, from the smallest
    {"0.01", "100", "7", "1/8\" (DN 6)",
     0.025555461653108594, 6.9744445383468914, 0.69804500935229162, false, ""},
    {"0.05", "100", "7", "1/4\" (DN 8)",
     0.087121078210483220, 6.9128789217895168, 1.7324927908688105, false, ""},
    {"0.1", "100", "7", "3/8\" (DN 10)",
     0.054311534873462615, 6.9456884651265374, 1.7173023685215232, false, ""},
    {"0.2", "100", "7", "1/2\" (DN 15)",
     0.056983316235491569, 6.9430166837645084, 2.0963163678241249, false, ""},
    {"0.5", "100", "7", "3/4\" (DN 20)",
     0.069225777688778098, 6.9307742223112219, 2.8756052984115526, false, ""},
    {"1", "100", "7", "1\" (DN 25)",
     0.078812943599060659, 6.9211870564009393, 3.6268446695266486, false, ""},
    {"2", "100", "7", "1 1/4\" (DN 32)",
     0.070937403196851832, 6.9290625968031482, 4.1639724749689191, false, ""},
    {"3", "100", "7", "1 1/2\" (DN 40)",
     0.070183509543232267, 6.9298164904567677, 4.6071833442152288, false, ""},
    {"5", "100", "7", "2\" (DN 50)",
     0.055100721984754233, 6.9448992780152458, 4.7762280363667122, false, ""},
    // 3", too fast: the next size is enough
    {"20", "100", "7", "3\" (DN 80)",
     0.086954234376383494, 6.9130457656236165, 8.2200418713219076, true, "4\" (DN 100)"},
    // 4", too fast
    {"30", "100", "7", "4\" (DN 100)",
     0.048975009826300293, 6.9510249901736997, 7.2599106481800300, true, "5\" (DN 125)"},
    // 5", too fast: the largest size is enough
    {"50", "100", "7", "5\" (DN 125)",
     0.043935935290260093, 6.9560640647097399, 7.9387127539373341, true, "6\" (DN 150)"},
    // 6", too fast: no size is enough
    {"80", "100", "7", "6\" (DN 150)",
     0.042944111161232162, 6.9570558888387678, 8.8890383652569242, true, ""},
    // too fast even in the largest size, from a smaller one
    {"100", "10", "7", "4\" (DN 100)",
     0.045425551698896392, 6.9545744483011036, 24.199702160600100, true, ""},
    // a high pressure: the air is compressed more, so it runs slower
    {"20", "200", "16", "3\" (DN 80)",
     0.076084955079335558, 15.923915044920664, 3.8716441905791237, false, ""},
    // an inlet below the loss: the outlet is below the atmosphere's (a negative gauge pressure)
    {"3", "10", "0.05", "2 1/2\" (DN 65)",
     0.081339629968258229, -0.031339629223200169, 12.816942285365319, true, "4\" (DN 100)"},
};

TEST(CheckChosenPipe, GivesTheLossOutletAndVelocityInTheChosenSize) {
    for (const CheckedCase& c : kChecked) {
        SCOPED_TRACE(testing::Message() << "Q " << c.Flow << ", L " << c.Length << ", p " << c.Pressure);
        const PipeSizing sizing = Sized(c.Flow, c.Length, c.Pressure);
        const auto check = CheckChosenPipe(sizing);
        ASSERT_TRUE(check.has_value());
        ASSERT_NE(check->Pipe, nullptr);
        EXPECT_EQ(PipeSizeText(*check->Pipe), c.Size);
        EXPECT_EQ(sizing.PipeSizeText, c.Size) << "the size the sizing chose";
        EXPECT_EQ(check->InnerDiameter, check->Pipe->UpperBound);
        ExpectClose(check->PressureLoss, c.PressureLoss, "loss");
        ExpectClose(check->OutletPressure, c.OutletPressure, "outlet");
        ExpectClose(check->AirVelocity, c.AirVelocity, "velocity");
        EXPECT_FALSE(check->LossTooHigh) << "the chosen size is wide enough";
        EXPECT_EQ(check->VelocityTooHigh, c.VelocityTooHigh);
        EXPECT_EQ(TextOf(check->SizeForVelocity), c.SizeForVelocity);
    }
}

struct PipeCase {
    const char *Flow, *Length, *Pressure;  // as typed
    const char* Bore;  // a standard size's text, or an inner diameter as typed (mm)
    double PressureLoss, OutletPressure, AirVelocity;
    bool LossTooHigh, VelocityTooHigh;
    const char* SizeForVelocity;  // empty for none
};

// From tests/tools/reference_chosen_pipe.py, its last table.
const PipeCase kPipes[] = {
    // worked example: 2 1/2" chosen, the sizes below it too narrow
    {"10", "100", "7", "1/8\" (DN 6)",
     9067.4203375125136, -9060.4203375125136, 698.04502495481378, true, true, "2 1/2\" (DN 65)"},
    {"10", "100", "7", "1/4\" (DN 8)",
     1574.0869616346589, -1567.0869616346589, 346.49855301053130, true, true, "2 1/2\" (DN 65)"},
    {"10", "100", "7", "3/8\" (DN 10)",
     272.20247166897272, -265.20247166897272, 171.73023429317241, true, true, "2 1/2\" (DN 65)"},
    {"10", "100", "7", "1/2\" (DN 15)",
     79.221345853576414, -72.221345853576414, 104.81581682932886, true, true, "2 1/2\" (DN 65)"},
    {"10", "100", "7", "3/4\" (DN 20)",
     17.667428212187640, -10.667428212187640, 57.512105968231053, true, true, "2 1/2\" (DN 65)"},
    {"10", "100", "7", "1\" (DN 25)",
     5.5795291175859831, 1.4204708824140169, 36.268446695266486, true, true, "2 1/2\" (DN 65)"},
    {"10", "100", "7", "1 1/4\" (DN 32)",
     1.3930599104184483, 5.6069400895815517, 20.819862374844595, true, true, "2 1/2\" (DN 65)"},
    {"10", "100", "7", "1 1/2\" (DN 40)",
     0.65096967871439125, 6.3490303212856087, 15.357277814050763, true, true, "2 1/2\" (DN 65)"},
    {"10", "100", "7", "2\" (DN 50)",
     0.19863820471580200, 6.8013617952841980, 9.5524560727334245, true, true, "2 1/2\" (DN 65)"},
    {"10", "100", "7", "2 1/2\" (DN 65)",
     0.053888964923935946, 6.9461110350760641, 5.6687835332996566, false, false, ""},
    {"10", "100", "7", "3\" (DN 80)",
     0.024120440982766872, 6.9758795590172331, 4.1100209356609538, false, false, ""},
    {"10", "100", "7", "4\" (DN 100)",
     0.0064165297259893082, 6.9935834702740107, 2.4199702160600100, false, false, ""},
    {"10", "100", "7", "5\" (DN 125)",
     0.0022373058999162317, 6.9977626941000838, 1.5877425507874668, false, false, ""},
    {"10", "100", "7", "6\" (DN 150)",
     0.00091661538494966990, 6.9990833846150503, 1.1111297956571155, false, false, ""},
    // above the largest size: every size too narrow
    {"100", "1000", "3", "1/8\" (DN 6)",
     14978231.340755625, -14978228.340755625, 13937.854098845478, true, true, ""},
    {"100", "1000", "3", "1/4\" (DN 8)",
     2600192.5337343509, -2600189.5337343509, 6918.5311902115242, true, true, ""},
    {"100", "1000", "3", "3/8\" (DN 10)",
     449644.04873964803, -449641.04873964803, 3428.9349030081949, true, true, ""},
    {"100", "1000", "3", "1/2\" (DN 15)",
     130863.64160398022, -130860.64160398022, 2092.8557757618377, true, true, ""},
    {"100", "1000", "3", "3/4\" (DN 20)",
     29184.356422031134, -29181.356422031134, 1148.3433206252476, true, true, ""},
    {"100", "1000", "3", "1\" (DN 25)",
     9216.6762745016084, -9213.6762745016084, 724.17150808159015, true, true, ""},
    {"100", "1000", "3", "1 1/4\" (DN 32)",
     2301.1587456089994, -2298.1587456089994, 415.70986650525996, true, true, ""},
    {"100", "1000", "3", "1 1/2\" (DN 40)",
     1075.3195595514168, -1072.3195595514168, 306.63852599125964, true, true, ""},
    {"100", "1000", "3", "2\" (DN 50)",
     328.12518584109935, -325.12518584109935, 190.73374104486666, true, true, ""},
    {"100", "1000", "3", "2 1/2\" (DN 65)",
     89.017752933025317, -86.017752933025317, 113.18851217395745, true, true, ""},
    {"100", "1000", "3", "3\" (DN 80)",
     39.843917192884474, -36.843917192884474, 82.064723759260296, true, true, ""},
    {"100", "1000", "3", "4\" (DN 100)",
     10.599295396409158, -7.5992953964091582, 48.319507466125647, true, true, ""},
    {"100", "1000", "3", "5\" (DN 125)",
     3.6957463205213986, -0.69574632052139857, 31.702430686096477, true, true, ""},
    {"100", "1000", "3", "6\" (DN 150)",
     1.5141326612457797, 1.4858673387542203, 22.185911256586011, true, true, ""},
    // no flow: no loss, no velocity, in any size
    {"0", "100", "7", "1/8\" (DN 6)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "1/4\" (DN 8)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "3/8\" (DN 10)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "1/2\" (DN 15)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "3/4\" (DN 20)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "1\" (DN 25)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "1 1/4\" (DN 32)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "1 1/2\" (DN 40)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "2\" (DN 50)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "2 1/2\" (DN 65)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "3\" (DN 80)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "4\" (DN 100)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "5\" (DN 125)",
     0.0, 7, 0.0, false, false, ""},
    {"0", "100", "7", "6\" (DN 150)",
     0.0, 7, 0.0, false, false, ""},
    // just above the sizing's 60.79788 mm: enough
    {"10", "100", "7", "60.8",
     0.099982561814043228, 6.9000174381859568, 7.2587132589930223, false, true, "2 1/2\" (DN 65)"},
    // just below it: too narrow
    {"10", "100", "7", "60.79",
     0.10006481108805599, 6.8999351889119440, 7.2611011818850123, true, true, "2 1/2\" (DN 65)"},
    // a bore between two sizes, with a comma
    {"10", "100", "7", "62,5",
     0.087104790934071271, 6.9128952090659287, 6.8692093717268965, false, true, "2 1/2\" (DN 65)"},
    // far too narrow: too fast, too
    {"10", "100", "7", "25",
     8.5063272396553976, -1.5063272396553976, 42.932558573293103, true, true, "2 1/2\" (DN 65)"},
    // wider than the largest size
    {"10", "100", "7", "200",
     0.00025959250609299919, 6.9997404074939070, 0.67082122770770473, false, false, ""},
    // a thin tube
    {"10", "100", "7", "0.5",
     2658227262.3923117, -2658227255.3923117, 107331.39643323276, true, true, "2 1/2\" (DN 65)"},
};

// The standard size whose text is `text`, or nullptr.
const StandardPipeSize* SizeWithText(const std::string& text) {
    for (const StandardPipeSize& size : StandardPipeSizes) {
        if (PipeSizeText(size) == text) return &size;
    }
    return nullptr;
}

TEST(CheckPipe, GivesTheFiguresOfEveryStandardSizeAndOfTypedDiameters) {
    for (const PipeCase& c : kPipes) {
        SCOPED_TRACE(testing::Message() << "Q " << c.Flow << ", L " << c.Length << ", p " << c.Pressure << " in "
                                        << c.Bore);
        const PipeSizing sizing = Sized(c.Flow, c.Length, c.Pressure);
        const StandardPipeSize* size = SizeWithText(c.Bore);
        const float typed = StoreSingle(ReadNumber(size == nullptr ? c.Bore : "1"));
        const auto check = size != nullptr ? CheckPipe(sizing, *size) : CheckPipe(sizing, typed);
        ASSERT_TRUE(check.has_value());
        EXPECT_EQ(check->Pipe, size);
        EXPECT_EQ(check->InnerDiameter, size != nullptr ? size->UpperBound : typed);
        ExpectClose(check->PressureLoss, c.PressureLoss, "loss");
        ExpectClose(check->OutletPressure, c.OutletPressure, "outlet");
        ExpectClose(check->AirVelocity, c.AirVelocity, "velocity");
        EXPECT_EQ(check->LossTooHigh, c.LossTooHigh);
        EXPECT_EQ(check->VelocityTooHigh, c.VelocityTooHigh);
        EXPECT_EQ(TextOf(check->SizeForVelocity), c.SizeForVelocity);
    }
}

TEST(SmallestSizeForVelocity, IsTheFirstSizeFromTheGivenOneWithinTheLimit) {
    // The worked example's velocity in each size, in the table's order, from the reference table above.
    std::vector<double> velocities;
    for (const PipeCase& c : kPipes) {
        const bool workedExample = std::string(c.Flow) == "10" && std::string(c.Length) == "100";
        if (workedExample && SizeWithText(c.Bore) != nullptr) velocities.push_back(c.AirVelocity);
    }
    ASSERT_EQ(velocities.size(), StandardPipeSizes.size());
    const PipeSizing sizing = Sized("10", "100", "7");
    // The limits of a network's main, distribution and connection lines, one that every size keeps and one
    // that none does.
    for (double limit : {6.0, 9.0, 15.0, 1000.0, 0.1}) {
        for (std::size_t from = 0; from < StandardPipeSizes.size(); ++from) {
            std::size_t expected = from;
            while (expected < velocities.size() && velocities[expected] > limit) ++expected;
            EXPECT_EQ(SmallestSizeForVelocity(sizing, limit, StandardPipeSizes[from]),
                      expected < StandardPipeSizes.size() ? &StandardPipeSizes[expected] : nullptr)
                << "limit " << limit << " m/s from row " << from;
        }
    }
}

TEST(CheckPipe, OfTheChosenSizeIsTheCheckOfTheChosenPipe) {
    for (const auto& [flow, length, pressure] : {std::tuple{"10", "100", "7"}, std::tuple{"3", "10", "0.05"}}) {
        const PipeSizing sizing = Sized(flow, length, pressure);
        const auto chosen = CheckChosenPipe(sizing);
        ASSERT_TRUE(chosen.has_value());
        const auto picked = CheckPipe(sizing, *chosen->Pipe);
        const auto typed = CheckPipe(sizing, chosen->Pipe->UpperBound);
        ASSERT_TRUE(picked.has_value() && typed.has_value());
        for (const auto* check : {&*picked, &*typed}) {
            EXPECT_EQ(check->PressureLoss, chosen->PressureLoss);
            EXPECT_EQ(check->OutletPressure, chosen->OutletPressure);
            EXPECT_EQ(check->AirVelocity, chosen->AirVelocity);
            EXPECT_FALSE(check->LossTooHigh);
        }
        EXPECT_EQ(typed->Pipe, nullptr) << "a typed diameter is no standard size, even where it equals a bound";
    }
}

TEST(CheckPipe, TakesABoreOfExactlyTheMinimumDiameterAsWideEnough) {
    // As the choice of the standard size takes a bound equal to the diameter: at, not below.
    for (const auto& [flow, length, pressure] : {std::tuple{"10", "100", "7"}, std::tuple{"1", "50", "6"}}) {
        const PipeSizing sizing = Sized(flow, length, pressure);
        const auto at = CheckPipe(sizing, sizing.InnerDiameter);
        const auto below = CheckPipe(sizing, std::nextafter(sizing.InnerDiameter, 0.0f));
        ASSERT_TRUE(at.has_value() && below.has_value());
        EXPECT_FALSE(at->LossTooHigh) << flow << " " << length << " " << pressure;
        EXPECT_TRUE(below->LossTooHigh) << flow << " " << length << " " << pressure;
    }
}

TEST(CheckPipe, IsNoneWithoutAPositivePressureOrBore) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* Why;
        const char *Flow, *Length, *Pressure;
        float Bore;
    };
    const Case cases[] = {
        {"no pressure", "10", "100", "0", 53.0f},
        {"a negative pressure (and flow), which the sizing passes with a diameter of 0", "-5", "100", "-3", 53.0f},
        {"a bore of 0", "10", "100", "7", 0.0f},
        {"a negative bore", "10", "100", "7", -53.0f},
        {"an infinite bore", "10", "100", "7", kInfinity},
        {"a bore that is not a number", "10", "100", "7", std::numeric_limits<float>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(CheckPipe(Sized(c.Flow, c.Length, c.Pressure), c.Bore).has_value()) << c.Why;
    }
    EXPECT_FALSE(CheckPipe(Sized("10", "100", "0"), StandardPipeSizes[9]).has_value()) << "a size, no pressure";
}

TEST(CheckChosenPipe, ShowsTheWorkedExamplesDigits) {
    // The window's worked examples (10 / 100 / 7 and 10 / 5 / 7), to the digits it shows them with.
    const auto dn65 = CheckChosenPipe(Sized("10", "100", "7"));
    ASSERT_TRUE(dn65.has_value());
    EXPECT_EQ(std::round(dn65->PressureLoss * 1000), 54);     // 0,054 bar
    EXPECT_EQ(std::round(dn65->OutletPressure * 100), 695);   // 6,95 bar
    EXPECT_EQ(std::round(dn65->AirVelocity * 10), 57);        // 5,7 m/s
    const auto dn32 = CheckChosenPipe(Sized("10", "5", "7"));
    ASSERT_TRUE(dn32.has_value());
    EXPECT_EQ(std::round(dn32->PressureLoss * 1000), 70);     // 0,070 bar
    EXPECT_EQ(std::round(dn32->AirVelocity * 10), 208);       // 20,8 m/s
}

TEST(CheckChosenPipe, IsNoneWhenTheSizingChoseNoSize) {
    struct Case {
        const char *Flow, *Length, *Pressure;
    };
    const Case cases[] = {
        {"10", "100", "0"},  // no pressure: size "0"
        {"0", "100", "7"},  // no flow: size "0"
        {"100", "1000", "3"},  // above the largest size
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(CheckChosenPipe(Sized(c.Flow, c.Length, c.Pressure)).has_value())
            << "Q " << c.Flow << ", L " << c.Length << ", p " << c.Pressure;
    }
}

TEST(CheckPipe, RaisesTheFloatingPointErrorRatherThanHandOnANonFiniteFigure) {
    // The largest flow and length in the thinnest bore a single holds: the loss leaves the double range.
    constexpr float kMax = std::numeric_limits<float>::max();
    PipeSizing sizing;
    sizing.FreeAirFlow = kMax;
    sizing.PipeLength = kMax;
    sizing.InletPressure = 7;
    sizing.PressureLoss = kPermittedPressureLoss;
    ComputeInnerDiameter(sizing);
    try {
        CheckPipe(sizing, std::numeric_limits<float>::denorm_min());
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::FloatingPoint);
    }
    // In the smallest standard size the figures stay finite, far above the chosen-size figures of any line.
    const auto smallest = CheckPipe(sizing, StandardPipeSizes[0]);
    ASSERT_TRUE(smallest.has_value());
    EXPECT_TRUE(smallest->LossTooHigh);
    EXPECT_TRUE(std::isfinite(smallest->PressureLoss) && std::isfinite(smallest->AirVelocity));
    EXPECT_FALSE(CheckChosenPipe(sizing).has_value()) << "no size is large enough for this sizing";
}

}  // namespace
}  // namespace tesmiran

#include "sizing/chosen_pipe_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/runtime_error.h"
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
        ExpectClose(check->PressureLoss, c.PressureLoss, "loss");
        ExpectClose(check->OutletPressure, c.OutletPressure, "outlet");
        ExpectClose(check->AirVelocity, c.AirVelocity, "velocity");
        EXPECT_EQ(check->VelocityTooHigh, c.VelocityTooHigh);
        EXPECT_EQ(TextOf(check->SizeForVelocity), c.SizeForVelocity);
    }
}

TEST(CheckChosenPipe, ShowsTheWorkedExamplesDigits) {
    // The worked examples, to the digits the window shows.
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

TEST(CheckChosenPipe, RaisesTheFloatingPointErrorRatherThanHandOnANonFiniteFigure) {
    // No sizing leaves this record: a diameter without a pressure, which divides the loss by zero.
    PipeSizing sizing;
    sizing.FreeAirFlow = 10;
    sizing.PipeLength = 100;
    sizing.InletPressure = 0;
    sizing.InnerDiameter = 60;
    try {
        CheckChosenPipe(sizing);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), ErrorNumber::FloatingPoint);
    }
}

}  // namespace
}  // namespace tesmiran

/*
 * Checks ComputeInnerDiameter and SelectStandardSize on a PipeSizing: its default state, worked
 * results, inputs that give zero or an InputError, and the extremes of a single. Inputs fills the
 * record, ComputeInnerDiameter writes InnerDiameter in place, and SelectStandardSize then turns
 * that diameter into PipeSizeText, so it has to run second. The worked examples and the boundaries
 * are tables that the tests loop over, so a new case is a new row.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "sizing/input_error.h"
#include "sizing/pipe_sizing.h"

namespace tesmiran {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Sets the permitted loss too, because a default PipeSizing holds a loss of 0.
PipeSizing Inputs(float flow, float length, float pressure) {
    PipeSizing sizing;
    sizing.FreeAirFlow = flow;
    sizing.PipeLength = length;
    sizing.InletPressure = pressure;
    sizing.PressureLoss = kPermittedPressureLoss;
    return sizing;
}

// Gives seven significant digits, not seven decimals: 113.7228 has four places, 60.79788 five. The
// longest output, with sign and exponent, has 13 characters and fits the buffer.
std::string SevenDigits(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

TEST(PipeSizing, StartsEmpty) {
    const PipeSizing sizing;
    EXPECT_EQ(sizing.FreeAirFlow, 0.0f);
    EXPECT_EQ(sizing.PipeLength, 0.0f);
    EXPECT_EQ(sizing.InnerDiameter, 0.0f);
    EXPECT_EQ(sizing.InletPressure, 0.0f);
    EXPECT_EQ(sizing.PressureLoss, 0.0f);
    EXPECT_TRUE(sizing.PipeSizeText.empty());
    // The single nearest to 0.1, compared by its bits so that a neighbouring value fails.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kPermittedPressureLoss), 0x3DCCCCCDu);
}

// The worked examples, with the bits of the stored single and the standard size, from
// tests/tools/reference_sizing.py (an independent calculation; rerun it with
// `python3 tests/tools/reference_sizing.py` after a change to the rule).
struct WorkedExample {
    float Flow, Length, Pressure;
    const char* Diameter;  // as the worked examples give it, seven digits
    std::uint32_t Bits;    // the stored single
    const char* Size;
};

const WorkedExample kWorkedExamples[] = {
    WorkedExample{10, 100, 7, "60.79788", 0x42733107, "2 1/2\" (DN 65)"},
    WorkedExample{1, 50, 6, "23.28476", 0x41BA4731, "1\" (DN 25)"},
    WorkedExample{0.5f, 20, 8, "14.16168", 0x41629643, "1/2\" (DN 15)"},
    WorkedExample{30, 300, 7, "113.7228", 0x42E37213, "5\" (DN 125)"},
    WorkedExample{20, 200, 16, "76.50171", 0x429900E0, "3\" (DN 80)"},
    WorkedExample{100, 1000, 3, "267.5986", 0x4385CC9E, ""},  // above the largest size
};

TEST(ComputeInnerDiameter, GivesTheWorkedExamplesToTheBitAndTheirSizes) {
    for (const WorkedExample& c : kWorkedExamples) {
        SCOPED_TRACE(testing::Message() << "Q " << c.Flow << ", L " << c.Length << ", p " << c.Pressure);
        PipeSizing sizing = Inputs(c.Flow, c.Length, c.Pressure);
        ASSERT_NO_THROW(ComputeInnerDiameter(sizing));
        EXPECT_EQ(SevenDigits(sizing.InnerDiameter), c.Diameter);
        // Near 60.8 neighbouring singles lie about 0.0000038 apart, so two or three of them print
        // the same seven digits; the bits tell them apart.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(sizing.InnerDiameter), c.Bits);
        SelectStandardSize(sizing);
        EXPECT_EQ(sizing.PipeSizeText, c.Size);
    }
}

// A case that ends in 0 or in an error about an input; `number` 0 means no error.
struct BoundaryCase {
    const char* Why;
    float Flow, Length, Pressure;
    int Number;
    std::optional<Input> Subject;
};

// The earlier 42 makes both outcomes visible: a zero result has to overwrite it, an error has to
// leave it. A failed ASSERT returns from this helper alone, so the caller's loop goes on with the
// next row.
void ExpectBoundary(const BoundaryCase& c) {
    PipeSizing sizing = Inputs(c.Flow, c.Length, c.Pressure);
    constexpr float kEarlier = 42.0f;  // a diameter from an earlier calculation
    sizing.InnerDiameter = kEarlier;
    if (c.Number == 0) {
        ASSERT_NO_THROW(ComputeInnerDiameter(sizing)) << c.Why;
        // -0.0f compares equal to 0.0f, so the bits are needed to rule out a negative zero.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(sizing.InnerDiameter), 0u) << c.Why << ": a positive zero";
        return;
    }
    try {
        ComputeInnerDiameter(sizing);
        ADD_FAILURE() << c.Why << ": no error, diameter " << sizing.InnerDiameter;
    } catch (const InputError& error) {
        EXPECT_EQ(static_cast<int>(error.Number()), c.Number) << c.Why;
        EXPECT_EQ(error.Subject(), c.Subject) << c.Why;
    }
    EXPECT_EQ(sizing.InnerDiameter, kEarlier) << c.Why << ": the error leaves the diameter as it was";
}

// Kept as int so that a row can hold one of these or 0 for no error.
constexpr int kInvalid = static_cast<int>(ErrorNumber::InvalidArgument);
constexpr int kFloatingPoint = static_cast<int>(ErrorNumber::FloatingPoint);

// The rows also fix the order of the tests. A pressure not above 0 gives 0 whatever the other
// inputs are, and an infinite pressure is reported ahead of an infinite length. A negative flow
// fails even where the length is 0, and an infinite length fails even where the flow is 0. Flow 0
// times length -100 is -0, which still has to come out as +0.
const BoundaryCase kBoundaries[] = {
    BoundaryCase{"no pressure", 10, 100, 0, 0, {}},
    BoundaryCase{"negative zero pressure", 10, 100, -0.0f, 0, {}},
    BoundaryCase{"pressure is tested before the negative flow", -5, 100, -3, 0, {}},
    BoundaryCase{"NaN pressure is not above zero", -5, 100, kNaN, 0, {}},
    BoundaryCase{"negative overflowed pressure", kInfinity, kInfinity, -kInfinity, 0, {}},
    BoundaryCase{"no flow", 0, 100, 7, 0, {}},
    BoundaryCase{"no length", 5, 0, 7, 0, {}},
    BoundaryCase{"no flow, negative length: a negative zero", 0, -100, 7, 0, {}},
    BoundaryCase{"negative zero flow", -0.0f, 100, 7, 0, {}},
    BoundaryCase{"negative flow fails before the length is used", -5, 0, 7, kInvalid, Input::FreeAirFlow},
    BoundaryCase{"tiny negative flow", -1e-45f, 100, 7, kInvalid, Input::FreeAirFlow},
    BoundaryCase{"negative length", 5, -100, 7, kInvalid, Input::PipeLength},
    BoundaryCase{"overflowed pressure", 10, 100, kInfinity, kFloatingPoint, Input::InletPressure},
    BoundaryCase{"overflowed flow", kInfinity, 100, 7, kFloatingPoint, Input::FreeAirFlow},
    BoundaryCase{"overflowed negative flow", -kInfinity, 100, 7, kFloatingPoint, Input::FreeAirFlow},
    BoundaryCase{"overflowed length", 10, kInfinity, 7, kFloatingPoint, Input::PipeLength},
    BoundaryCase{"overflowed length, no flow", 0, kInfinity, 7, kFloatingPoint, Input::PipeLength},
    BoundaryCase{"overflowed length and pressure", 10, kInfinity, kInfinity, kFloatingPoint, Input::InletPressure},
    BoundaryCase{"overflowed length, no pressure", 10, kInfinity, 0, 0, {}},
};

TEST(ComputeInnerDiameter, GivesZeroOrAnErrorAtTheBoundaries) {
    for (const BoundaryCase& c : kBoundaries) {
        ExpectBoundary(c);
    }
}

// 10^115 is far past a single's 3.4e38, but its fifth root, about 10^23, fits, so the value may be
// narrowed to a single only after the root. At the small end a result rounded to 0 would look like
// the answer for no flow.
TEST(ComputeInnerDiameter, StaysFiniteAtTheEndsOfTheSingleRange) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    PipeSizing largest = Inputs(kMax, kMax, kTiny);
    ComputeInnerDiameter(largest);
    EXPECT_GT(largest.InnerDiameter, 1e22f);  // about 10^115 under the fifth root
    EXPECT_LT(largest.InnerDiameter, kInfinity);

    PipeSizing smallest = Inputs(kTiny, kTiny, kMax);
    ComputeInnerDiameter(smallest);
    EXPECT_GT(smallest.InnerDiameter, 0.0f);
}

}  // namespace
}  // namespace tesmiran

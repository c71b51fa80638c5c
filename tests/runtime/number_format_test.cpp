#include "runtime/number_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/runtime_error.h"

namespace tesmiran {
namespace {

struct FormatCase {
    float Value;
    const char* Expected;
};

const FormatCase kCases[] = {
    FormatCase{60.79788f, "60.8"},
    FormatCase{267.5986f, "267.6"},
    FormatCase{0.0f, "0.0"},
    FormatCase{-0.0f, "0.0"},
    FormatCase{5.0f, "5.0"},
    FormatCase{0.04f, "0.0"},
    FormatCase{0.25f, "0.3"},    // an exact half rounds away from zero, not to even
    FormatCase{2.25f, "2.3"},
    FormatCase{-2.25f, "-2.3"},
    FormatCase{0.05f, "0.1"},    // the single is 0.0500000007, above the half
    FormatCase{0.35f, "0.3"},    // the single is 0.349999994, below the half: the exact value decides
    FormatCase{9.95f, "9.9"},    // 9.94999981
    FormatCase{99.96f, "100.0"},
    FormatCase{-0.04f, "0.0"},   // rounds to zero: no sign on a zero
    FormatCase{1e-45f, "0.0"},
    FormatCase{16777216.0f, "16777216.0"},
    FormatCase{1e23f, "99999997781963083612160.0"},  // every digit of the exact value
    FormatCase{3.4028235e38f, "340282346638528859811704183484516925440.0"},
};

TEST(FormatOneDecimal, ShowsOneDigitAfterThePointRoundedFromTheExactValue) {
    for (const FormatCase& c : kCases) {
        EXPECT_EQ(FormatOneDecimal(c.Value, '.'), c.Expected) << "single " << c.Value;
    }
}

TEST(FormatOneDecimal, UsesTheSeparatorAsked) {
    EXPECT_EQ(FormatOneDecimal(60.79788f, ','), "60,8");
}

TEST(FormatOneDecimal, HasNoTextForNonFiniteValues) {
    EXPECT_THROW(FormatOneDecimal(std::numeric_limits<float>::infinity(), '.'), RuntimeError);
    EXPECT_THROW(FormatOneDecimal(std::numeric_limits<float>::quiet_NaN(), '.'), RuntimeError);
}

}  // namespace
}  // namespace tesmiran

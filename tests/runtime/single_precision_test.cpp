/*
 * Checks how StoreSingle narrows a double to a float: nearest value, ties to even, overflow to a
 * signed infinity, with NaN and the sign of zero kept.
 */
#include "runtime/single_precision.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tesmiran {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

TEST(StoreSingle, RoundsToTheNearestSingle) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(StoreSingle(0.1)), 0x3DCCCCCDu);  // slightly above 0.1
    EXPECT_EQ(StoreSingle(7.0), 7.0f);
    // Less than half the smallest subnormal (about 7e-46), so zero is nearest.
    EXPECT_EQ(StoreSingle(1e-50), 0.0f);
    EXPECT_TRUE(std::signbit(StoreSingle(-0.0)));
}

TEST(StoreSingle, OverflowsToAnInfinityAtHalfAUnitAboveTheLargestSingle) {
    // The largest single is 2^128 - 2^104, so its last place is worth 2^104. Adding 2^103 is exact
    // in double, so the tie below is hit precisely.
    const double half = 0x1p103;  // half a unit in the last place of the largest single
    EXPECT_EQ(StoreSingle(kMax), kMax);
    EXPECT_EQ(StoreSingle(double{kMax} + half / 2), kMax);
    EXPECT_EQ(StoreSingle(std::nextafter(double{kMax} + half, 0.0)), kMax);
    EXPECT_EQ(StoreSingle(double{kMax} + half), kInfinity);  // the tie goes to the even neighbour
    EXPECT_EQ(StoreSingle(1e39), kInfinity);
    EXPECT_EQ(StoreSingle(-1e39), -kInfinity);
    EXPECT_EQ(StoreSingle(std::numeric_limits<double>::max()), kInfinity);
    EXPECT_EQ(StoreSingle(std::numeric_limits<double>::infinity()), kInfinity);
    EXPECT_TRUE(std::isnan(StoreSingle(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace tesmiran

/*
 * Checks the text WriteSingle gives for a float, and that ReadNumber and StoreSingle turn that
 * text back into the same float.
 */
#include "runtime/number_writing.h"

#include <gtest/gtest.h>

#include "runtime/number_reading.h"
#include "runtime/single_precision.h"

namespace tesmiran {
namespace {

TEST(WriteSingle, WritesTheShortestTextWithTheSeparatorAsked) {
    EXPECT_EQ(WriteSingle(3.0f, ','), "3");
    EXPECT_EQ(WriteSingle(3.5f, ','), "3,5");
    EXPECT_EQ(WriteSingle(3.5f, '.'), "3.5");
    EXPECT_EQ(WriteSingle(16.0f, '.'), "16");
    EXPECT_EQ(WriteSingle(0.1f, '.'), "0.1");  // not 0.100000001: shortest that reads back
    EXPECT_EQ(WriteSingle(-2.25f, ','), "-2,25");
    EXPECT_EQ(WriteSingle(1e10f, '.'), "1e+10");
}

TEST(WriteSingle, MarksThreeDecimalsThatWouldReadTwoWaysWithAFourth) {
    EXPECT_EQ(WriteSingle(1.125f, ','), "1,1250");  // "1,125" could be one thousand one hundred and 25
    EXPECT_EQ(WriteSingle(-12.5f, '.'), "-12.5");
    // The sign doesn't count: 100.125 could still be read as grouped thousands.
    EXPECT_EQ(WriteSingle(-100.125f, '.'), "-100.1250");
    EXPECT_EQ(WriteSingle(0.125f, '.'), "0.125");  // a leading 0 is never digit grouping
    // Four digits before the separator can't be a thousands group, so no zero is added.
    EXPECT_EQ(WriteSingle(1000.125f, '.'), "1000.125");
}

TEST(WriteSingle, RoundTripsAwkwardSingles) {
    // Includes the smallest subnormal and the largest finite float; 1.125f and 999.875f also take
    // the added zero through the reader.
    for (const float value :
         {0.1f, 1.0f / 3.0f, 60.79788f, 1e-45f, 3.4028235e38f, -7.5e-8f, 1.125f, 999.875f}) {
        EXPECT_EQ(StoreSingle(ReadNumber(WriteSingle(value, ','))), value) << WriteSingle(value, '.');
    }
}

}  // namespace
}  // namespace tesmiran

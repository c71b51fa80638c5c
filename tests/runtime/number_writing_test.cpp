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

TEST(WriteSingle, RoundTripsAwkwardSingles) {
    for (const float value : {0.1f, 1.0f / 3.0f, 60.79788f, 1e-45f, 3.4028235e38f, -7.5e-8f}) {
        EXPECT_EQ(StoreSingle(ReadNumber(WriteSingle(value, ','))), value) << WriteSingle(value, '.');
    }
}

}  // namespace
}  // namespace tesmiran

/*
 * Checks when a loop counted in floats goes on or stops, stepping up or down.
 */
#include "runtime/counted_loop.h"

#include <gtest/gtest.h>

#include <limits>

namespace tesmiran {
namespace {

TEST(CountedLoopContinues, WhileTheCounterIsNotPastTheEnd) {
    EXPECT_TRUE(CountedLoopContinues(3.0f, 16.0f, 0.5f));
    EXPECT_TRUE(CountedLoopContinues(16.0f, 16.0f, 0.5f));  // the end itself is still run
    EXPECT_FALSE(CountedLoopContinues(16.5f, 16.0f, 0.5f));
    // A negative step turns the comparison round: 2 is already past 3.
    EXPECT_TRUE(CountedLoopContinues(3.0f, 3.0f, -1.0f));
    EXPECT_FALSE(CountedLoopContinues(2.0f, 3.0f, -1.0f));
    // NaN fails every ordered comparison, so the loop must end.
    EXPECT_FALSE(CountedLoopContinues(std::numeric_limits<float>::quiet_NaN(), 16.0f, 0.5f));
}

}  // namespace
}  // namespace tesmiran

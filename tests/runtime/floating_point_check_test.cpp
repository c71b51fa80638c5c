#include "runtime/floating_point_check.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/runtime_error.h"

namespace tesmiran {
namespace {

TEST(CheckFloatingPoint, PassesFiniteValues) {
    for (const double value : {0.0, -0.0, 1e308, -1e308, 4.9e-324}) {
        EXPECT_NO_THROW(CheckFloatingPoint(value)) << value;
    }
}

TEST(CheckFloatingPoint, RaisesTheFloatingPointErrorForFaults) {
    // NaN is what an invalid operation leaves; an infinity, a division by zero or an overflow.
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        try {
            CheckFloatingPoint(value);
            ADD_FAILURE() << value << " passed";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::FloatingPoint);
            EXPECT_EQ(error.Kind(), ErrorKind::OutOfRange);
        }
    }
}

TEST(CheckFloatingPoint, SeesAFaultOfTheOptimisedBuild) {
    // Computed at run time from a volatile, so that the optimiser cannot fold or move the fault away.
    volatile double huge = 1e308;
    EXPECT_THROW(CheckFloatingPoint(huge * 10.0), RuntimeError);
    volatile double zero = 0.0;
    EXPECT_THROW(CheckFloatingPoint(1.0 / zero), RuntimeError);
    EXPECT_THROW(CheckFloatingPoint(zero / zero), RuntimeError);
}

}  // namespace
}  // namespace tesmiran

#include "runtime/power.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/runtime_error.h"

namespace tesmiran {
namespace {

TEST(Power, GivesTheRealPower) {
    EXPECT_EQ(Power(10.0, 8.0), 1e8);
    EXPECT_EQ(Power(0.0, 1.85), 0.0);
    EXPECT_EQ(Power(-2.0, 3.0), -8.0);  // a whole exponent has a real power of a negative base
    EXPECT_EQ(Power(2.0, 0.5), std::sqrt(2.0));
    const double negativeZero = Power(-0.0, 0.2);  // a negative zero is a zero, not a negative base
    EXPECT_EQ(negativeZero, 0.0);
    EXPECT_FALSE(std::signbit(negativeZero));
}

TEST(Power, RefusesAFractionalPowerOfANegativeBase) {
    for (const double base : {-5.0 / 60.0, -1e-300, -1.0}) {
        try {
            const double value = Power(base, 1.85);
            ADD_FAILURE() << base << " ^ 1.85 gave " << value;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
            EXPECT_EQ(error.Kind(), ErrorKind::NegativeBase);
        }
    }
}

}  // namespace
}  // namespace tesmiran

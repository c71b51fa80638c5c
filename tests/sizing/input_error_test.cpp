/*
 * Checks that Power and CheckFloatingPoint turn a failed calculation into an InputError that names
 * the input it came from. Each test feeds in bad values, catches the error and reads its number,
 * kind and subject, then ends with a good value that has to pass.
 */
#include "sizing/input_error.h"

#include <gtest/gtest.h>

#include <limits>

namespace tesmiran {
namespace {

// A negative base with a fractional exponent has no real result, hence the error. TypedNumber
// stays null, as the input itself could be read.
TEST(PowerOfAnInput, PassesTheRefusalOfANegativeBaseOnNamingTheInput) {
    for (const Input subject : {Input::FreeAirFlow, Input::PipeLength, Input::InletPressure}) {
        try {
            const double value = Power(-2.0, 0.2, subject);
            ADD_FAILURE() << "-2 ^ 0.2 gave " << value;
        } catch (const InputError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
            EXPECT_EQ(error.Kind(), ErrorKind::NegativeBase);
            EXPECT_EQ(error.Subject(), subject);
            EXPECT_EQ(error.TypedNumber(), nullptr) << "the number typed is one";
        }
    }
    EXPECT_EQ(Power(2.0, 3.0, Input::FreeAirFlow), 8.0);
}

// The limit is that of a double: 1e308 passes although a single ends at 3.4e38.
TEST(CheckFloatingPointOfAnInput, SaysTheNumberIsTooLargeNamingTheInput) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double value : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()}) {
        try {
            CheckFloatingPoint(value, Input::InletPressure);
            ADD_FAILURE() << value << " passed";
        } catch (const InputError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::FloatingPoint);
            EXPECT_EQ(error.Subject(), Input::InletPressure);
            EXPECT_EQ(error.Kind(), ErrorKind::TypedNumber);
            ASSERT_NE(error.TypedNumber(), nullptr);
            EXPECT_EQ(error.TypedNumber()->Problem(), NumberProblem::TooLarge);
        }
    }
    EXPECT_NO_THROW(CheckFloatingPoint(1e308, Input::PipeLength));
}

}  // namespace
}  // namespace tesmiran

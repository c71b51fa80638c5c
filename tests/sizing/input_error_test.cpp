#include "sizing/input_error.h"

#include <gtest/gtest.h>

#include <limits>

namespace tesmiran {
namespace {

TEST(PowerOfAnInput, PassesTheRefusalOfANegativeBaseOnNamingTheInput) {
    struct Case {
        Input Subject;
        const char* Description;  // written out here, as the user reads it
    };
    const Case cases[] = {
        // A zero gives no pipe, so a positive number is what to type.
        {Input::FreeAirFlow, "Debi negatif olamaz: pozitif bir sayı yazın."},
        {Input::PipeLength, "Uzunluk negatif olamaz: pozitif bir sayı yazın."},
        // No sizing raises a pressure to a power; the power operation's own words stand.
        {Input::InletPressure,
         "Negatif bir sayının kesirli kuvveti alınamaz: 0 ya da daha büyük bir sayı yazın."},
    };
    for (const Case& c : cases) {
        try {
            const double value = Power(-2.0, 0.2, c.Subject);
            ADD_FAILURE() << "-2 ^ 0.2 gave " << value;
        } catch (const InputError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::InvalidArgument);
            EXPECT_EQ(error.Subject(), c.Subject);
            EXPECT_STREQ(error.what(), c.Description);
            EXPECT_EQ(error.TypedNumber(), nullptr) << "the number typed is one";
        }
    }
    EXPECT_EQ(Power(2.0, 3.0, Input::FreeAirFlow), 8.0);
}

TEST(CheckFloatingPointOfAnInput, SaysTheNumberIsTooLargeNamingTheInput) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double value : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()}) {
        try {
            CheckFloatingPoint(value, Input::InletPressure);
            ADD_FAILURE() << value << " passed";
        } catch (const InputError& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::FloatingPoint);
            EXPECT_EQ(error.Subject(), Input::InletPressure);
            EXPECT_STREQ(error.what(),
                         "Bu sayı çok büyük: mutlak değeri yaklaşık 3,4 × 10³⁸'den küçük bir sayı yazın.");
            ASSERT_NE(error.TypedNumber(), nullptr);
            EXPECT_EQ(error.TypedNumber()->Problem(), NumberProblem::TooLarge);
        }
    }
    EXPECT_NO_THROW(CheckFloatingPoint(1e308, Input::PipeLength));
}

}  // namespace
}  // namespace tesmiran

/*
 * Checks how a typed diameter becomes a single-precision value or an InputError. Accepted texts
 * may use either decimal sign and surrounding spaces, and must lie from 1 to 10000. Refusals fall
 * into two groups: texts that cannot be read or stored as a number, which carry a TypedNumber with
 * its problem, and numbers outside the range, which carry none.
 */
#include "sizing/typed_diameter.h"

#include <gtest/gtest.h>

#include <optional>

#include "sizing/input_error.h"

namespace tesmiran {
namespace {

TEST(ReadTypedDiameter, ReadsAsThePressReadsItsInputs) {
    struct Case {
        const char* Text;
        float Diameter;
    };
    // "1,000e2" is read as 1.000 times 100 and gives 100; without an exponent, a text such as
    // "1.000" is refused for its two readings.
    const Case cases[] = {{"62,5", 62.5f},  {"62.5", 62.5f},        {" 80 ", 80.0f},      {"1,000e2", 100.0f},
                          {"1.0001", 1.0001f}, {"1", 1.0f},  {"10000", 10000.0f}};  // both ends of the range
    for (const Case& c : cases) EXPECT_EQ(ReadTypedDiameter(c.Text), c.Diameter) << c.Text;
}

TEST(ReadTypedDiameter, RefusesWhatIsNoDiameterNamingTheInnerDiameter) {
    struct Case {
        const char* Text;
        ErrorNumber Number;
        ErrorKind Kind;
        std::optional<NumberProblem> Problem;
    };
    // Singles near 10000 are about 0.001 apart, so 10000,01 is still above the limit after
    // rounding to one.
    const Case cases[] = {
        {"", ErrorNumber::NotANumber, ErrorKind::TypedNumber, NumberProblem::NoValue},
        {"abc", ErrorNumber::NotANumber, ErrorKind::TypedNumber, NumberProblem::NotANumber},
        {"1.000", ErrorNumber::NotANumber, ErrorKind::TypedNumber, NumberProblem::TwoReadings},
        {"1.000,5", ErrorNumber::NotANumber, ErrorKind::TypedNumber, NumberProblem::DigitGrouping},
        {"1e400", ErrorNumber::FloatingPoint, ErrorKind::TypedNumber, NumberProblem::TooLarge},
        // Beyond the single range a diameter stores as an infinity: too large, as an input would be.
        {"1e39", ErrorNumber::FloatingPoint, ErrorKind::TypedNumber, NumberProblem::TooLarge},
        {"0", ErrorNumber::InvalidArgument, ErrorKind::OutsideRange, std::nullopt},
        {"-5", ErrorNumber::InvalidArgument, ErrorKind::OutsideRange, std::nullopt},
        // Positive, but 0 as a single.
        {"1e-50", ErrorNumber::InvalidArgument, ErrorKind::OutsideRange, std::nullopt},
        {"1e-300", ErrorNumber::InvalidArgument, ErrorKind::OutsideRange, std::nullopt},
        // Positive as a single, and a loss of hundreds of digits: no pipe has such a bore.
        {"1.4e-45", ErrorNumber::InvalidArgument, ErrorKind::OutsideRange, std::nullopt},
        {"0,999", ErrorNumber::InvalidArgument, ErrorKind::OutsideRange, std::nullopt},
        {"10000,01", ErrorNumber::InvalidArgument, ErrorKind::OutsideRange, std::nullopt},
        {"1e20", ErrorNumber::InvalidArgument, ErrorKind::OutsideRange, std::nullopt},
    };
    for (const Case& c : cases) {
        try {
            const float diameter = ReadTypedDiameter(c.Text);
            // ADD_FAILURE records the failure and goes on, so one text wrongly accepted does not
            // hide the rest.
            ADD_FAILURE() << "\"" << c.Text << "\" was read as " << diameter;
        } catch (const InputError& error) {
            EXPECT_EQ(error.Subject(), Input::InnerDiameter) << c.Text;
            EXPECT_EQ(error.Number(), c.Number) << c.Text;
            EXPECT_EQ(error.Kind(), c.Kind) << c.Text;
            // Both sides must agree on whether a TypedNumber is attached. A mismatch ends the
            // whole test, because the check below would otherwise go through a null pointer.
            ASSERT_EQ(error.TypedNumber() != nullptr, c.Problem.has_value()) << c.Text;
            if (c.Problem) {
                EXPECT_EQ(error.TypedNumber()->Problem(), *c.Problem) << c.Text;
            }
        }
    }
}

}  // namespace
}  // namespace tesmiran

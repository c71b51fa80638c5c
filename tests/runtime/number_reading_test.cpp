#include "runtime/number_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/runtime_error.h"

namespace tesmiran {
namespace {

struct AcceptedCase {
    const char* Text;
    double Value;
};

const AcceptedCase kAccepted[] = {
    AcceptedCase{"7", 7.0},
    AcceptedCase{"7.5", 7.5},
    AcceptedCase{"7,5", 7.5},  // the comma a Turkish user types reads as the separator, not as the end
    AcceptedCase{",5", 0.5},
    AcceptedCase{"5.", 5.0},
    AcceptedCase{"  12 ", 12.0},
    AcceptedCase{"\t3,5\n", 3.5},
    AcceptedCase{"+4", 4.0},
    AcceptedCase{"-5", -5.0},
    AcceptedCase{"-,25", -0.25},
    AcceptedCase{"-0", -0.0},
    AcceptedCase{"007", 7.0},
    AcceptedCase{"1e3", 1000.0},
    AcceptedCase{"1E+3", 1000.0},
    AcceptedCase{"-1,2e-3", -0.0012},
    AcceptedCase{"2.5e0", 2.5},
    AcceptedCase{"0.1", 0.1},                 // the double nearest 0.1, rounded once
    AcceptedCase{"1e39", 1e39},               // beyond the single range but a double: storing decides
    AcceptedCase{"1.7976931348623157e308", 1.7976931348623157e308},
    AcceptedCase{"4.9406564584124654e-324", 4.9406564584124654e-324},
    AcceptedCase{"1e-400", 0.0},              // underflow reads as zero, not as an error
    AcceptedCase{"-1e-400", -0.0},
    AcceptedCase{"0e999999999999999999999", 0.0},
    AcceptedCase{"0.000000000000000000000000000001e330", 1e300},
};

TEST(ReadNumber, AcceptsNumbersWrittenEitherWay) {
    for (const AcceptedCase& c : kAccepted) {
        double value = 0.0;
        ASSERT_NO_THROW(value = ReadNumber(c.Text)) << "text \"" << c.Text << "\"";
        // Bits, not a tolerance: the reading is exact, and the sign of a zero counts.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(c.Value))
            << "text \"" << c.Text << "\" read as " << value;
    }
}

struct RejectedCase {
    const char* Text;
    ErrorNumber Number;
};

const RejectedCase kRejected[] = {
    RejectedCase{"", ErrorNumber::NotANumber},  // an empty field is not a silent 0
    RejectedCase{"   ", ErrorNumber::NotANumber},
    RejectedCase{"12abc", ErrorNumber::NotANumber},  // no guess at a leading number
    RejectedCase{"abc", ErrorNumber::NotANumber},
    RejectedCase{"7,5,1", ErrorNumber::NotANumber},
    RejectedCase{".", ErrorNumber::NotANumber},
    RejectedCase{",", ErrorNumber::NotANumber},
    RejectedCase{"+", ErrorNumber::NotANumber},
    RejectedCase{"-", ErrorNumber::NotANumber},
    RejectedCase{"+-5", ErrorNumber::NotANumber},
    RejectedCase{"--5", ErrorNumber::NotANumber},
    RejectedCase{"- 5", ErrorNumber::NotANumber},
    RejectedCase{"5e", ErrorNumber::NotANumber},
    RejectedCase{"5e+", ErrorNumber::NotANumber},
    RejectedCase{"e5", ErrorNumber::NotANumber},
    RejectedCase{".e5", ErrorNumber::NotANumber},
    RejectedCase{"5e1.5", ErrorNumber::NotANumber},
    RejectedCase{"inf", ErrorNumber::NotANumber},
    RejectedCase{"-infinity", ErrorNumber::NotANumber},
    RejectedCase{"nan", ErrorNumber::NotANumber},
    RejectedCase{"0x10", ErrorNumber::NotANumber},
    RejectedCase{"1d3", ErrorNumber::NotANumber},
    RejectedCase{"١٢", ErrorNumber::NotANumber},     // digits of other scripts are not read as 12
    RejectedCase{"７", ErrorNumber::NotANumber},      // nor full-width ones
    RejectedCase{"1e400", ErrorNumber::FloatingPoint},  // beyond the double range: overflow
    RejectedCase{"-1e400", ErrorNumber::FloatingPoint},
    RejectedCase{"1.7976931348623159e308", ErrorNumber::FloatingPoint},
    RejectedCase{"1e999999999999999999999", ErrorNumber::FloatingPoint},
};

TEST(ReadNumber, RejectsEverythingElseWithTheKindOfError) {
    for (const RejectedCase& c : kRejected) {
        try {
            const double value = ReadNumber(c.Text);
            ADD_FAILURE() << "text \"" << c.Text << "\" was read as " << value;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), c.Number) << "text \"" << c.Text << "\"";
            EXPECT_EQ(error.Kind(), ErrorKind::TypedNumber) << "text \"" << c.Text << "\"";
        }
    }
}

TEST(ReadNumber, ReadsAVeryLongTextExactly) {
    // 100,000 digits after "0,": the value is the double nearest 0.111…, rounded once.
    const std::string text = "0," + std::string(100'000, '1');
    EXPECT_EQ(ReadNumber(text), 1.0 / 9.0);
}

// What a point or a comma is: the decimal separator, the mark of a number that reads two ways (a thousands
// separator to one reader, a decimal one to another), or digit grouping; and blanks of any kind.
struct SeparatorCase {
    const char* Text;
    std::optional<NumberProblem> Problem;  // none: read as `Value`
    double Value;
    const char* AsGrouped;  // for two readings
    const char* AsDecimal;
};

constexpr std::optional<NumberProblem> kRead;
constexpr NumberProblem kTwoReadings = NumberProblem::TwoReadings;
constexpr NumberProblem kGrouping = NumberProblem::DigitGrouping;
constexpr NumberProblem kNotANumber = NumberProblem::NotANumber;

const SeparatorCase kSeparatorCases[] = {
    // One separator and three digits after it, but not one to three digits before it that do not start
    // with 0, or an exponent: a decimal.
    {"0.125", kRead, 0.125, "", ""},
    {"0,125", kRead, 0.125, "", ""},
    {",125", kRead, 0.125, "", ""},
    {"01.000", kRead, 1, "", ""},
    {"1000.000", kRead, 1000, "", ""},
    {"1.000e0", kRead, 1, "", ""},  // an exponent marks a decimal
    {"1,000E+0", kRead, 1, "", ""},
    // Other than three digits after the separator: a decimal.
    {"1000", kRead, 1000, "", ""},
    {"7,5", kRead, 7.5, "", ""},
    {"7.50", kRead, 7.5, "", ""},
    {"1.5", kRead, 1.5, "", ""},
    {"10.25", kRead, 10.25, "", ""},
    {"1.0001", kRead, 1.0001, "", ""},
    {"1.", kRead, 1, "", ""},
    // A thousand to a reader in Turkey, one to a reader in England, and the other way round with a comma.
    {"1.000", kTwoReadings, 0, "1000", "1"},
    {"1,000", kTwoReadings, 0, "1000", "1"},
    {"2.500", kTwoReadings, 0, "2500", "2.5"},
    {"12,500", kTwoReadings, 0, "12500", "12.5"},
    {"100.000", kTwoReadings, 0, "100000", "100"},
    {"1.050", kTwoReadings, 0, "1050", "1.05"},
    {"999,999", kTwoReadings, 0, "999999", "999.999"},
    {"-1.000", kTwoReadings, 0, "-1000", "-1"},
    {"+2,500", kTwoReadings, 0, "2500", "2.5"},
    {"  1.000\t", kTwoReadings, 0, "1000", "1"},
    {"\xC2\xA0" "1.000" "\xE2\x80\xAF", kTwoReadings, 0, "1000", "1"},
    // Several groups, or blanks of any kind between groups: digit grouping, which is not read.
    {"2.000.000", kGrouping, 0, "", ""},
    {"1.000,5", kGrouping, 0, "", ""},
    {"1,000.5", kGrouping, 0, "", ""},
    {"-1.000.000,25", kGrouping, 0, "", ""},
    {"1.000,", kGrouping, 0, "", ""},
    {"1 000", kGrouping, 0, "", ""},
    {"12 345 678", kGrouping, 0, "", ""},
    {"1 000,5", kGrouping, 0, "", ""},
    {"1\t000", kGrouping, 0, "", ""},
    {"1\xC2\xA0" "000", kGrouping, 0, "", ""},      // no-break space
    {"1\xE2\x80\xAF" "000", kGrouping, 0, "", ""},  // narrow no-break space
    {"1\xE2\x80\x87" "000", kGrouping, 0, "", ""},  // figure space
    // Groups that are not of three digits, or of mixed separators, are no number at all.
    {"1.000.5", kNotANumber, 0, "", ""},
    {"1,00,000", kNotANumber, 0, "", ""},
    {"0.000.000", kNotANumber, 0, "", ""},
    {"1.000.000e3", kNotANumber, 0, "", ""},
    {"1 0", kNotANumber, 0, "", ""},
    {"1,000 000", kNotANumber, 0, "", ""},
    {"1..5", kNotANumber, 0, "", ""},
    // Blanks of any kind around a number are ignored.
    {"7\xC2\xA0", kRead, 7, "", ""},
    {"\xE2\x80\x87" "7", kRead, 7, "", ""},
    {"\t7,5\xE2\x80\xAF", kRead, 7.5, "", ""},
    {"\xE3\x80\x80" "7\xE2\x80\x89", kRead, 7, "", ""},  // ideographic space, thin space
    {"\xC2\xA0", NumberProblem::NoValue, 0, "", ""},
    {"7\xC2", kNotANumber, 0, "", ""},  // half a no-break space is no blank
};

TEST(ReadNumber, TellsADecimalFromANumberThatReadsTwoWaysAndFromDigitGrouping) {
    for (const SeparatorCase& c : kSeparatorCases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.Text << "\"");
        try {
            const double value = ReadNumber(c.Text);
            EXPECT_FALSE(c.Problem.has_value()) << "read as " << value;
            EXPECT_EQ(value, c.Value);
        } catch (const TypedNumberError& error) {
            ASSERT_TRUE(c.Problem.has_value()) << "refused: " << error.what();
            EXPECT_EQ(error.Problem(), *c.Problem);
            EXPECT_EQ(error.Number(), ErrorNumber::NotANumber);
            EXPECT_EQ(error.Readings().AsGrouped, c.AsGrouped);
            EXPECT_EQ(error.Readings().AsDecimal, c.AsDecimal);
        }
    }
}

}  // namespace
}  // namespace tesmiran

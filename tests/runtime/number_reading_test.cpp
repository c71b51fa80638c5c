#include "runtime/number_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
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
    RejectedCase{"1.000,5", ErrorNumber::NotANumber},  // digit grouping is not read
    RejectedCase{"1,000.5", ErrorNumber::NotANumber},
    RejectedCase{"1 000", ErrorNumber::NotANumber},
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
    RejectedCase{"5\xC2\xA0", ErrorNumber::NotANumber},  // a no-break space is not a blank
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
            EXPECT_STRNE(error.what(), "");
        }
    }
}

TEST(ReadNumber, ReadsAVeryLongTextExactly) {
    // 100,000 digits after "0,": the value is the double nearest 0.111…, rounded once.
    const std::string text = "0," + std::string(100'000, '1');
    EXPECT_EQ(ReadNumber(text), 1.0 / 9.0);
}

TEST(ReadNumber, ErrorsSayWhatIsWrongAndWhatToTypeInstead) {
    struct Case {
        const char* Text;
        const char* Description;  // written out here, as the user reads it
    };
    const Case cases[] = {
        {"", "Değer girilmemiş: bir sayı yazın, örneğin 7,5 ya da 7.5."},
        {" \t", "Değer girilmemiş: bir sayı yazın, örneğin 7,5 ya da 7.5."},  // blanks alone are no value either
        {"x", "Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5."},
        {"7,5,1", "Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5."},
        {"1e400", "Bu sayı çok büyük: mutlak değeri yaklaşık 3,4 × 10^38'den küçük bir sayı yazın."},
    };
    for (const Case& c : cases) {
        try {
            ReadNumber(c.Text);
            ADD_FAILURE() << "text \"" << c.Text << "\" was read";
        } catch (const RuntimeError& error) {
            EXPECT_STREQ(error.what(), c.Description) << "text \"" << c.Text << "\"";
        }
    }
}

}  // namespace
}  // namespace tesmiran

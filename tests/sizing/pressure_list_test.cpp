/*
 * Checks the pressure texts offered to the user: the whole list with a comma, its length and two
 * items with a point, then each text read back through ReadNumber and StoreSingle to the value its
 * place in the list implies.
 */
#include "sizing/pressure_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/number_reading.h"
#include "runtime/single_precision.h"

namespace tesmiran {
namespace {

TEST(PressureListTexts, Are3To16InStepsOfAHalfWithTheSeparatorAsked) {
    // Written out: the 27 items as the user sees them.
    const std::vector<std::string> withComma{
        "3",  "3,5",  "4",  "4,5",  "5",  "5,5",  "6",  "6,5",  "7",  "7,5",  "8",  "8,5",  "9",  "9,5",
        "10", "10,5", "11", "11,5", "12", "12,5", "13", "13,5", "14", "14,5", "15", "15,5", "16",
    };
    EXPECT_EQ(PressureListTexts(','), withComma);
    const std::vector<std::string> withPoint = PressureListTexts('.');
    ASSERT_EQ(withPoint.size(), 27u);
    EXPECT_EQ(withPoint[1], "3.5");
    EXPECT_EQ(withPoint.back(), "16");
}

TEST(PressureListTexts, EveryItemReadsBackAsItsValue) {
    for (const char separator : {'.', ','}) {
        const std::vector<std::string> texts = PressureListTexts(separator);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Picking an item is never refused as a number that reads two ways.
            EXPECT_FALSE(ReadsTwoWays(texts[i])) << "item \"" << texts[i] << "\"";
            // Exact equality holds because steps of a half have no rounding in binary: item 9 is 3
            // + 0.5 * 9 = 7.5, the text "7,5" or "7.5".
            EXPECT_EQ(StoreSingle(ReadNumber(texts[i])), 3.0f + 0.5f * static_cast<float>(i))
                << "item \"" << texts[i] << "\"";
        }
    }
}

}  // namespace
}  // namespace tesmiran

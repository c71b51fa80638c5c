/*
 * Pins down the table of standard pipe sizes and the choice made from it. The expected texts and
 * bounds are held here as two arrays with matching indexes, and the tests compare them with the
 * table, with the row that ChosenStandardSize points to and with the text that SelectStandardSize
 * writes. Single-precision neighbours of the bounds and values outside the table cover the edges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "sizing/pipe_sizing.h"

namespace tesmiran {
namespace {

// Runs the selection on a new record that already has a size text. Where the expected result is
// empty, a selection that wrote nothing would leave "earlier" and fail.
std::string SizeFor(float diameter) {
    PipeSizing sizing;
    sizing.InnerDiameter = diameter;
    sizing.PipeSizeText = "earlier";
    SelectStandardSize(sizing);
    return sizing.PipeSizeText;
}

// The fourteen texts as the user sees them, written out rather than built from the table under test.
// (The worked examples' sizes are checked with their diameters, in inner_diameter_test.cpp.)
const char* const kRowTexts[14] = {
    "1/8\" (DN 6)",   "1/4\" (DN 8)",   "3/8\" (DN 10)",  "1/2\" (DN 15)",   "3/4\" (DN 20)",
    "1\" (DN 25)",    "1 1/4\" (DN 32)", "1 1/2\" (DN 40)", "2\" (DN 50)",    "2 1/2\" (DN 65)",
    "3\" (DN 80)",    "4\" (DN 100)",   "5\" (DN 125)",   "6\" (DN 150)",
};
const float kBounds[14] = {6.2f, 8.8f, 12.5f, 16, 21.6f, 27.2f, 35.9f, 41.8f, 53, 68.8f, 80.8f, 105.3f, 130, 155.4f};

TEST(StandardPipeSizes, HoldsTheFourteenBoundsInAscendingOrder) {
    ASSERT_EQ(StandardPipeSizes.size(), 14u);
    // The choice takes the first row whose bound is large enough: only ascending bounds make it the smallest.
    const auto byBound = [](const StandardPipeSize& a, const StandardPipeSize& b) {
        return a.UpperBound < b.UpperBound;
    };
    const auto sameBound = [](const StandardPipeSize& a, const StandardPipeSize& b) {
        return a.UpperBound == b.UpperBound;
    };
    EXPECT_TRUE(std::is_sorted(StandardPipeSizes.begin(), StandardPipeSizes.end(), byBound));
    // is_sorted with < accepts equal neighbours; finding no equal pair makes the order strict, so
    // no row is unreachable behind another with its bound.
    EXPECT_EQ(std::adjacent_find(StandardPipeSizes.begin(), StandardPipeSizes.end(), sameBound),
              StandardPipeSizes.end());
    for (std::size_t i = 0; i < StandardPipeSizes.size(); ++i) {
        EXPECT_EQ(StandardPipeSizes[i].UpperBound, kBounds[i]) << "row " << i + 1;
        EXPECT_EQ(PipeSizeText(StandardPipeSizes[i]), kRowTexts[i]) << "row " << i + 1;
    }
    EXPECT_EQ(kBounds[0], 6.19999981f);
    EXPECT_EQ(kBounds[13], 155.399994f);
}

TEST(SelectStandardSize, ABoundTakesItsOwnRowAndTheNextSingleAboveTakesTheNext) {
    for (int i = 0; i < 14; ++i) {
        const float bound = kBounds[i];
        EXPECT_EQ(SizeFor(bound), kRowTexts[i]) << "at the bound " << bound;
        EXPECT_EQ(ChosenStandardSize(bound), &StandardPipeSizes[i]) << "at the bound " << bound;
        // The next representable single, so no diameter lies untested between a row and the one
        // after it: just above 6.2f the second row is due, and just above 155.4f none.
        const float above = std::nextafter(bound, std::numeric_limits<float>::infinity());
        EXPECT_EQ(SizeFor(above), i < 13 ? kRowTexts[i + 1] : "") << "just above " << bound;
        EXPECT_EQ(ChosenStandardSize(above), i < 13 ? &StandardPipeSizes[i + 1] : nullptr)
            << "just above " << bound;
    }
}

TEST(SelectStandardSize, HasTextsBeyondTheTable) {
    EXPECT_EQ(SizeFor(0.0f), "0");  // no positive diameter: "0", not the empty text
    EXPECT_EQ(SizeFor(-0.0f), "0");
    EXPECT_EQ(SizeFor(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(SizeFor(std::numeric_limits<float>::denorm_min()), "1/8\" (DN 6)");
    EXPECT_EQ(SizeFor(155.5f), "");
    EXPECT_EQ(SizeFor(std::numeric_limits<float>::infinity()), "");
}

TEST(ChosenStandardSize, IsNoneWithoutAPositiveDiameterOrAboveTheLargestSize) {
    for (const float diameter : {0.0f, -0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), 155.5f,
                                 std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(ChosenStandardSize(diameter), nullptr) << diameter;
    }
    EXPECT_EQ(ChosenStandardSize(std::numeric_limits<float>::denorm_min()), &StandardPipeSizes.front());
}

TEST(PossiblePipeSizeTexts, AreTheSixteenResults) {
    const auto texts = PossiblePipeSizeTexts();
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts.front(), "0");
    // Offset by one because "0" comes first: row 0 is at texts[1], row 13 at texts[14], and the
    // empty text at texts[15].
    for (int i = 0; i < 14; ++i) EXPECT_EQ(texts[i + 1], kRowTexts[i]);
    EXPECT_EQ(texts.back(), "");
}

}  // namespace
}  // namespace tesmiran

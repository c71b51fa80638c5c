/*
 * Drives SizeFromTexts with typed texts, from reading to the results in a PipeSizing. A good call
 * fills both the inputs and the results of the record. A bad one throws an InputError that names
 * the input at fault, and the diameter and size text already in the record must survive it.
 */
#include "sizing/sizing_from_texts.h"

#include <gtest/gtest.h>

#include "sizing/input_error.h"

namespace tesmiran {
namespace {

TEST(SizeFromTexts, ReadsTheTextsAndGivesBothResults) {
    PipeSizing sizing;
    SizeFromTexts(sizing, "10", " 100 ", "7,0");
    EXPECT_EQ(sizing.PressureLoss, kPermittedPressureLoss);
    EXPECT_EQ(sizing.FreeAirFlow, 10.0f);
    EXPECT_EQ(sizing.PipeLength, 100.0f);
    EXPECT_EQ(sizing.InletPressure, 7.0f);
    EXPECT_EQ(sizing.InnerDiameter, 60.79788f);
    EXPECT_EQ(sizing.PipeSizeText, "2 1/2\" (DN 65)");
}

TEST(SizeFromTexts, PassesOnWhatIsWrongWithTheNumberTyped) {
    PipeSizing sizing;
    try {
        SizeFromTexts(sizing, "10", "1.000", "7");
        ADD_FAILURE() << "a length of 1.000 was read";
    } catch (const InputError& error) {
        EXPECT_EQ(error.Subject(), Input::PipeLength);
        EXPECT_EQ(error.Number(), ErrorNumber::NotANumber);
        // Ends the test here on null, as the lines below go through the pointer. The text is
        // ambiguous because 1.000 is 1000 with a grouping point and 1 with a decimal point.
        ASSERT_NE(error.TypedNumber(), nullptr);
        EXPECT_EQ(error.TypedNumber()->Problem(), NumberProblem::TwoReadings);
        EXPECT_EQ(error.TypedNumber()->Readings().AsGrouped, "1000");
        EXPECT_EQ(error.TypedNumber()->Readings().AsDecimal, "1");
    }
}

TEST(SizeFromTexts, NamesTheFirstInputThatFailsAndLeavesTheResults) {
    struct Case {
        const char *Flow, *Length, *Pressure;
        Input Subject;
    };
    const Case cases[] = {
        {"x", "y", "z", Input::FreeAirFlow},  // read in order: the flow is reported first
        {"10", "", "7", Input::PipeLength},
        {"10", "100", "1e39", Input::InletPressure},  // stored as an infinity: the floating-point error
        {"-5", "100", "7", Input::FreeAirFlow},
    };
    for (const Case& c : cases) {
        PipeSizing sizing;
        // Results as an earlier call would leave them: without them, the checks after the catch
        // could not tell kept results from cleared ones.
        sizing.InnerDiameter = 23.28476f;
        sizing.PipeSizeText = "1\" (DN 25)";
        try {
            SizeFromTexts(sizing, c.Flow, c.Length, c.Pressure);
            ADD_FAILURE() << c.Flow << ", " << c.Length << ", " << c.Pressure << " gave no error";
        } catch (const InputError& error) {
            EXPECT_EQ(error.Subject(), c.Subject);
        }
        EXPECT_EQ(sizing.InnerDiameter, 23.28476f);
        EXPECT_EQ(sizing.PipeSizeText, "1\" (DN 25)");
    }
}

}  // namespace
}  // namespace tesmiran

#include "sizing/effective_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "runtime/number_reading.h"

#include "sizing/fittings.h"
#include "sizing/length_rounding.h"
#include "sizing/sizing_from_texts.h"

namespace tesmiran {
namespace {

TEST(Fittings, AreTheSevenFittingsWithTheirLengthsInDiameters) {
    // Crane, Flow of Fluids, Technical Paper 410.
    struct Expected {
        FittingKind Kind;
        unsigned LengthInDiameters;
    };
    const Expected expected[] = {
        {FittingKind::Elbow90, 30}, {FittingKind::Elbow45, 16},   {FittingKind::LongRadiusElbow90, 20},
        {FittingKind::TeeRun, 20},  {FittingKind::TeeBranch, 60}, {FittingKind::BallValve, 3},
        {FittingKind::GateValve, 13},
    };
    ASSERT_EQ(kFittings.size(), std::size(expected));
    for (std::size_t i = 0; i < kFittings.size(); ++i) {
        EXPECT_EQ(kFittings[i].Kind, expected[i].Kind) << i;
        EXPECT_EQ(kFittings[i].LengthInDiameters, expected[i].LengthInDiameters) << i;
    }
}

TEST(ShortestLengthText, WritesTheDecimalTheSingleWasTypedAs) {
    struct Case {
        float Length;
        const char* Text;
    };
    const Case cases[] = {
        {50.0f, "50"},
        {50.3f, "50.3"},  // the single is 50.2999992…
        {0.1f, "0.1"},
        {0.00001f, "0.00001"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {16777217.0f, "16777216"},  // beyond 2^24 a single holds whole numbers only
        {1e30f, "1000000015047466219876688855040"},  // the single's exact value: it has no fraction
        {3.40282347e38f, "340282346638528859811704183484516925440"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortestLengthText(c.Length), c.Text);
    }
}

TEST(RoundUpToTenth, RoundsUpExactlyAndTheAddedPartMakesUpTheTotal) {
    // Worked by hand in decimal: total = straight + added / 10000 m rounded up to 0.1; added part = total − straight.
    struct Case {
        const char* Straight;
        std::uint64_t Added;  // tenths of a millimetre
        const char* Total;
        const char* AddedPart;
    };
    const Case cases[] = {
        {"50", 251808, "75.2", "25.2"},        // 75.1808
        {"50.35", 251808, "75.6", "25.25"},    // 75.5308
        {"0.3", 0, "0.3", "0.0"},              // on a tenth: stays
        {"0.1", 88000, "8.9", "8.8"},          // 8.9 exactly: stays
        {"0.1", 88001, "9.0", "8.9"},          // 8.9001
        {"0", 0, "0.0", "0.0"},
        {"0", 1, "0.1", "0.1"},
        {"0.05", 0, "0.1", "0.05"},
        {"12.3456", 0, "12.4", "0.0544"},
        {"12.34", 600, "12.4", "0.06"},        // 12.34 + 0.06 = 12.4 exactly
        {"12.34", 601, "12.5", "0.16"},        // 12.40001
        {"12.3400001", 599, "12.4", "0.0599999"},  // 12.3999001
        {"12.3400001", 600, "12.5", "0.1599999"},  // just above 12.4
        {"12.39", 10, "12.4", "0.01"},
        {"99.99", 10, "100.0", "0.01"},        // carries into a new digit
        {"999.95", 500, "1000.0", "0.05"},
        {"999.95", 19999000, "2999.9", "1999.95"},  // 2999.85
        {"1000000015047466219876688855040", 5, "1000000015047466219876688855040.1", "0.1"},
        {"0.000000000000000000000000000000000000000000001", 0, "0.1",
         "0.099999999999999999999999999999999999999999999"},
    };
    for (const Case& c : cases) {
        const RoundedUpLength rounded = RoundUpToTenth(c.Straight, c.Added);
        EXPECT_EQ(rounded.Total, c.Total) << c.Straight << " + " << c.Added;
        EXPECT_EQ(rounded.Added, c.AddedPart) << c.Straight << " + " << c.Added;
    }
}

// What the value must be: the total written as text and read back as a press reads it.
double TotalReadBack(float straight, std::uint64_t added) {
    return ReadNumber(RoundUpToTenth(ShortestLengthText(straight), added).Total);
}

TEST(RoundedUpLengthValue, IsTheTotalsTextReadBack) {
    struct Case {
        float Straight;
        std::uint64_t Added;
        double Total;
    };
    const Case cases[] = {
        {50.0f, 251808, 75.2}, {50.35f, 251808, 75.6}, {0.3f, 0, 0.3}, {0.0f, 1, 0.1}, {-0.0f, 0, 0.0},
        {12.34f, 600, 12.4},   {12.34f, 601, 12.5},    {99.99f, 10, 100.0},
        {1e-45f, 0, 0.1},  // the smallest single
        {1e30f, 5, 1000000015047466219876688855040.1},  // beyond the tenths a double holds exactly
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundedUpLengthValue(c.Straight, c.Added), c.Total) << c.Straight << " + " << c.Added;
        EXPECT_EQ(RoundedUpLengthValue(c.Straight, c.Added), TotalReadBack(c.Straight, c.Added));
    }
    // No length: no value.
    EXPECT_TRUE(std::isnan(RoundedUpLengthValue(std::numeric_limits<float>::quiet_NaN(), 0)));
    EXPECT_TRUE(std::isnan(RoundedUpLengthValue(-1.0f, 0)));
}

TEST(RoundedUpLengthValue, EqualsTheTextsReadBackOverEveryTypedLength) {
    // Every length typed with up to two decimals up to 1,000 m, as stored, and the singles on either side of
    // it; with additions that end on a tenth, just below and just above one, and of a whole line's fittings.
    const std::uint64_t additions[] = {0, 999, 1000, 1001, 251808};
    for (int hundredths = 0; hundredths <= 100000; ++hundredths) {
        const float typed = static_cast<float>(hundredths / 100.0);
        for (const float straight : {std::nextafter(typed, 0.0f), typed, std::nextafter(typed, 2000.0f)}) {
            for (const std::uint64_t added : additions) {
                ASSERT_EQ(RoundedUpLengthValue(straight, added), TotalReadBack(straight, added))
                    << straight << " + " << added;
            }
        }
    }
    // Where the tenths leave the doubles' whole numbers, and the largest singles.
    for (float straight : {9.0e13f, 9.0e14f, 9.007199e14f, 1e15f, 3.4028235e38f}) {
        for (const std::uint64_t added : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{1} << 62}) {
            ASSERT_EQ(RoundedUpLengthValue(straight, added), TotalReadBack(straight, added))
                << straight << " + " << added;
        }
    }
}

constexpr int kNone = -1;

struct SolutionCase {
    const char *Flow, *Pressure, *Straight;  // as typed
    FittingCounts Counts;
    EffectiveLengthResult Result;
    const char *Length, *Added;  // with a point; nullptr for none
    double FittingsLength;       // m
    std::vector<int> Sizes;      // rows of StandardPipeSizes in turn, kNone for none large enough
};

// From tests/tools/reference_fittings.py (an independent calculation in decimal); rerun it with
// `python3 tests/tools/reference_fittings.py` and paste its output after a change to the rule.
const SolutionCase kSolutions[] = {
    // worked example: 2", then 69.4 m -> 2 1/2", then 75.2 m keeps it
    {"10", "7", "50", {8, 0, 0, 0, 2, 2, 0}, EffectiveLengthResult::Sized,
     "75.2", "25.2", 25.1808, {8, 9, 9}},
    // the worked example's fittings on 120 m typed by hand after a write
    {"10", "7", "120", {8, 0, 0, 0, 2, 2, 0}, EffectiveLengthResult::Sized,
     "145.2", "25.2", 25.1808, {9, 9}},
    // the worked example changed in the dialog, then cancelled
    {"10", "7", "80", {20, 0, 0, 0, 2, 2, 0}, EffectiveLengthResult::Sized,
     "130.0", "50.0", 49.9488, {9, 9}},
    // no fittings: the straight length, to one decimal
    {"10", "7", "50", {0, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::Sized,
     "50.0", "0.0", 0.0, {8, 8}},
    // no fittings, a straight length below the tenth: rounded up
    {"10", "7", "50,35", {0, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::Sized,
     "50.4", "0.05", 0.0, {9, 9}},
    // fittings that keep the straight length's size
    {"10", "7", "100", {0, 2, 0, 0, 0, 0, 0}, EffectiveLengthResult::Sized,
     "102.3", "2.3", 2.2016, {9, 9}},
    // fittings alone, from the smallest size, two steps
    {"10", "7", "0", {10, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::Sized,
     "12.6", "12.6", 12.54, {0, 6, 7, 7}},
    // no length at all
    {"10", "7", "0", {0, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::NoLength,
     "0.0", "0.0", 0.0, {}},
    // two steps: 1 1/4", 2", 2 1/2"
    {"10", "7", "5", {20, 0, 0, 0, 10, 0, 0}, EffectiveLengthResult::Sized,
     "87.6", "82.6", 82.56, {6, 8, 9, 9}},
    // 1000 diameters of 8.8 mm on 0.1 m: 8.9 m exactly, not 9.0 (the single 8.8 is 8.80000019)
    {"0.1", "7", "0.1", {0, 25, 0, 0, 10, 0, 0}, EffectiveLengthResult::Sized,
     "8.9", "8.8", 8.8, {0, 1, 1}},
    // 0.3 m stays 0.3 m
    {"0.05", "7", "0.3", {0, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::Sized,
     "0.3", "0.0", 0.0, {0, 0}},
    // the fittings take the line above the largest size
    {"60", "7", "100", {20, 0, 0, 0, 20, 0, 10}, EffectiveLengthResult::NoSizeLargeEnough,
     "400.0", "300.0", 299.922, {12, 13, kNone}},
    // the straight length alone needs more than the largest size
    {"100", "3", "1000", {1, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::NoSizeLargeEnough,
     "1004.7", "4.7", 4.662, {kNone}},
    // no flow
    {"0", "7", "50", {8, 0, 0, 0, 2, 2, 0}, EffectiveLengthResult::NoFlowOrPressure,
     nullptr, nullptr, 0.0, {}},
    // no pressure
    {"10", "0", "50", {8, 0, 0, 0, 2, 2, 0}, EffectiveLengthResult::NoFlowOrPressure,
     nullptr, nullptr, 0.0, {}},
    // an empty flow
    {"", "7", "50", {1, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::NoFlowOrPressure,
     nullptr, nullptr, 0.0, {}},
    // a negative flow
    {"-5", "7", "50", {1, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::NoFlowOrPressure,
     nullptr, nullptr, 0.0, {}},
    // an empty straight length
    {"10", "7", "", {1, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::InvalidStraightLength,
     nullptr, nullptr, 0.0, {}},
    // a negative straight length
    {"10", "7", "-50", {1, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::InvalidStraightLength,
     nullptr, nullptr, 0.0, {}},
    // a straight length beyond the single range
    {"10", "7", "1e39", {1, 0, 0, 0, 0, 0, 0}, EffectiveLengthResult::InvalidStraightLength,
     nullptr, nullptr, 0.0, {}},
};

std::string Text(const char* text) { return text != nullptr ? text : ""; }

TEST(SolveEffectiveLength, SolvesTheLengthAndTheSizeTogether) {
    for (const SolutionCase& c : kSolutions) {
        SCOPED_TRACE(testing::Message() << "Q " << c.Flow << ", p " << c.Pressure << ", L " << c.Straight);
        const EffectiveLength solved = SolveEffectiveLength(c.Flow, c.Pressure, c.Straight, c.Counts, '.');
        EXPECT_EQ(solved.Result, c.Result);
        EXPECT_EQ(solved.Counts, c.Counts);
        EXPECT_EQ(solved.Length, Text(c.Length));
        EXPECT_EQ(solved.AddedLength, Text(c.Added));
        EXPECT_DOUBLE_EQ(solved.FittingsLength, c.FittingsLength);
        std::vector<int> rows;
        for (const StandardPipeSize* size : solved.Sizes) {
            rows.push_back(size != nullptr ? static_cast<int>(size - StandardPipeSizes.data()) : kNone);
        }
        EXPECT_EQ(rows, c.Sizes);
        const bool sized = c.Result == EffectiveLengthResult::Sized;
        EXPECT_EQ(solved.Size, sized ? solved.Sizes.back() : nullptr);
        EXPECT_EQ(solved.Problem.has_value(), c.Result == EffectiveLengthResult::InvalidStraightLength);
        if (sized) {
            // A press of "Hesapla" with the effective length gives the size.
            PipeSizing pressed;
            SizeFromTexts(pressed, c.Flow, solved.Length, c.Pressure);
            EXPECT_EQ(pressed.PipeSizeText, PipeSizeText(*solved.Size));
        }
    }
}

TEST(SolveEffectiveLength, GivesTheWorkedExampleWithTheLocalesSeparator) {
    // 10 m³/min, 7 bar, 50 m, eight 90° elbows, two tees through the branch, two ball valves.
    const EffectiveLength solved = SolveEffectiveLength("10", "7", "50", {8, 0, 0, 0, 2, 2, 0}, ',');
    ASSERT_EQ(solved.Result, EffectiveLengthResult::Sized);
    EXPECT_EQ(solved.StraightLength, "50");
    EXPECT_EQ(solved.AddedLength, "25,2");
    EXPECT_EQ(solved.Length, "75,2");
    EXPECT_EQ(PipeSizeText(*solved.Size), "2 1/2\" (DN 65)");
    // In 2 1/2" (68.8 mm): 8 × 30 × 0.0688, 2 × 60 × 0.0688 and 2 × 3 × 0.0688 m.
    const std::array<double, kFittings.size()> lengths{16.512, 0, 0, 0, 8.256, 0.4128, 0};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        EXPECT_DOUBLE_EQ(solved.FittingLengths[i], lengths[i]) << "fitting " << i;
    }
    PipeSizing pressed;
    SizeFromTexts(pressed, "10", "75,2", "7");
    EXPECT_EQ(pressed.PipeSizeText, "2 1/2\" (DN 65)");
}

TEST(SolveEffectiveLength, TakesAnyCountWithoutOverflow) {
    // Far more than the dialog offers, in the largest size: the sum stays exact in whole tenths of a millimetre.
    FittingCounts counts;
    counts.fill(4000000000u);
    const EffectiveLength solved = SolveEffectiveLength("10", "7", "1", counts, '.');
    EXPECT_EQ(solved.Result, EffectiveLengthResult::NoSizeLargeEnough);
    // 4e9 × (30 + 16 + 20 + 20 + 60 + 3 + 13) × 155.4 mm = 4e9 × 162 × 0.1554 m
    EXPECT_EQ(solved.Length, "100699200001.0");
}

}  // namespace
}  // namespace tesmiran

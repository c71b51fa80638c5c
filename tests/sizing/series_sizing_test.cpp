// The sizing of a line from a pipe series: the relation on DIN 2440 as the network sizing has always sized, and
// Darcy–Weisbach in other series against tests/tools/reference_series_sizing.py.

#include "sizing/series_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "sizing/segment_pipe.h"

namespace tesmiran {
namespace {

PipeSeries SeriesOfBores(double roughness, std::initializer_list<double> inners) {
    PipeSeries series;
    series.Roughness = roughness;
    for (double inner : inners) series.Sizes.push_back({std::to_string(inner), inner + 2.0, inner, 0.0});
    return series;
}

// The bores of the three series the reference sizes in, as their data give them.
PipeSeries SeriesNamed(std::string_view id) {
    if (id == "din2440") {
        return SeriesOfBores(0.045, {6.2, 8.8, 12.5, 16.0, 21.6, 27.2, 35.9, 41.8, 53.0, 68.8, 80.8, 105.3, 130.0, 155.4});
    }
    if (id == "en1057") return SeriesOfBores(0.0015, {10, 13, 16, 20, 26, 32, 39, 50, 62.7, 72.1, 103});
    return SeriesOfBores(0.007, {16.0, 20.4, 26.2, 32.6, 40.8, 51.4, 61.4, 73.6, 90.0});
}

TEST(SeriesSizingTest, TheRelationOnDin2440IsTheSegmentSizingToTheBit) {
    const PipeSeries din = SeriesNamed("din2440");
    const RelationMethod relation;
    for (double flow : {0.0, 0.3, 2.5, 9.0, 40.0, 1e30}) {
        for (double length : {0.5, 9.8, 71.1, 1000.0}) {
            for (double pressure : {0.0, 0.4, 6.9004, 7.0, 16.0}) {
                for (double share : {1e-40, 0.0123, 0.0452, 0.1}) {
                    for (double limit : {6.0, 15.0}) {
                        SCOPED_TRACE(testing::Message() << flow << " " << length << " " << pressure << " " << share);
                        SegmentLine line{flow, length, pressure, share, limit, nullptr};
                        const SegmentPipe expected = SizeSegmentPipe(line);
                        const SeriesPipe pipe = SizeInSeries(relation, din, {{flow, length, pressure}, share, limit});
                        EXPECT_EQ(pipe.Problem, expected.Problem);
                        EXPECT_EQ(static_cast<float>(pipe.MinimumDiameter), expected.MinimumDiameter);
                        EXPECT_EQ(pipe.DecidedBy, expected.DecidedBy);
                        if (expected.Size == nullptr) {
                            EXPECT_EQ(pipe.Size, kNoSize);
                            continue;
                        }
                        EXPECT_EQ(pipe.Size, static_cast<std::size_t>(expected.Size - StandardPipeSizes.data()));
                        EXPECT_EQ(pipe.Loss, expected.PressureLoss);
                        EXPECT_EQ(pipe.Velocity, expected.AirVelocity);
                    }
                }
            }
        }
    }
}

struct SizingCase {
    const char* Series;
    double Flow, Length, Pressure, Share, Limit;
    double Diameter;
    int Size;
    double Loss, Velocity;
};

TEST(SeriesSizingTest, DarcyWeisbachSizesAgreeWithTheReference) {
    // clang-format off
    constexpr SizingCase kCases[] = {
    {"din2440", 9, 71.1, 7, 0.0452, 6, 61.074738967343748, 9, 0.024645237724861938, 5.0351893733822406},
    {"din2440", 2.5, 9.8, 6.9428, 0.0428, 15, 25.870191370271083, 5, 0.033034786614935439, 9.0128795075546648},
    {"din2440", 10, 10, 7, 0.1, 6, 37.254856384011937, 9, 0.0042379862762248347, 5.594654859313601},
    {"din2440", 40, 300, 6, 0.05, 9, 143.74615529500875, 13, 0.033694376901667281, 5.0118436041036292},
    {"en1057", 1, 25, 8, 0.05, 15, 19.653457198899591, 3, 0.04595373000321714, 5.8859620777520254},
    {"en1057", 3, 60, 7, 0.1, 9, 31.575099081887419, 5, 0.0937112167201095, 7.7583876261531355},
    {"en1057", 0.2, 5, 6, 0.02, 15, 9.8466148968340139, 0, 0.018569784250144168, 6.0515906545237597},
    {"pe100-sdr11", 5, 120, 7, 0.08, 9, 46.645084871832523, 5, 0.049696375038150033, 5.0118024302543134},
    {"pe100-sdr11", 12, 200, 7, 0.05, 6, 79.240951750919834, 8, 0.026849265112632487, 3.923253792188055},
    {"pe100-sdr11", 60, 500, 7, 0.05, 9, 175.52953809935477, -1, 0, 0},
    };
    // clang-format on
    const DarcyWeisbachMethod method(LineConditions{});
    for (const SizingCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.Series << " " << c.Flow << " " << c.Length);
        const SeriesPipe pipe =
            SizeInSeries(method, SeriesNamed(c.Series), {{c.Flow, c.Length, c.Pressure}, c.Share, c.Limit});
        // The bracket holds the reference's diameter and is no wider than a hundredth of a millimetre.
        EXPECT_LE(pipe.MinimumDiameter, c.Diameter + kMinimumDiameterStep);
        EXPECT_GE(pipe.MinimumDiameter, c.Diameter);
        if (c.Size < 0) {
            EXPECT_EQ(pipe.Problem, SegmentProblem::NoSizeForLoss);
            continue;
        }
        ASSERT_EQ(pipe.Problem, SegmentProblem::None);
        EXPECT_EQ(pipe.Size, static_cast<std::size_t>(c.Size));
        EXPECT_NEAR(pipe.Loss, c.Loss, c.Loss * 1e-11);
        EXPECT_NEAR(pipe.Velocity, c.Velocity, c.Velocity * 1e-11);
    }
}

TEST(SeriesSizingTest, DarcyWeisbachRaisesForTheVelocityAndTakesTheSmallest) {
    const DarcyWeisbachMethod method(LineConditions{});
    const PipeSeries din = SeriesNamed("din2440");
    // 10 m³/min over 10 m: 41.8 mm would keep to the share; 68.8 mm for 6 m/s.
    const SeriesPipe pipe = SizeInSeries(method, din, {{10, 10, 7}, 0.1, 6});
    EXPECT_EQ(pipe.DecidedBy, SizeDecidedBy::Velocity);
    const SeriesPipe raised = SizeInSeries(method, din, {{10, 10, 7}, 0.1, 6, 11});
    EXPECT_EQ(raised.Size, 11u);
    EXPECT_TRUE(raised.RaisedToSmallest);
    EXPECT_EQ(SizeInSeries(method, din, {{10, 10, 7}, 0.1, 0.01}).Problem, SegmentProblem::NoSizeForVelocity);
}

struct ExistingCase {
    const char* Series;
    double Flow, Length, Pressure, Share, Limit, Bore;
    double Loss, Velocity;
    bool Over, Fast;
    int SizeForShare;
};

TEST(SeriesSizingTest, ExistingLinesAgreeWithTheReference) {
    // clang-format off
    constexpr ExistingCase kCases[] = {
    {"din2440", 9, 71.1, 7, 0.0452, 6, 68.8, 0.024645237724861938, 5.0351893733822406, false, false, -1},
    {"din2440", 9, 71.1, 7, 0.0452, 6, 53.0, 0.09357782510127835, 8.4847870372169574, true, true, 9},
    {"en1057", 3, 60, 7, 0.02, 9, 26, 0.25860400609494699, 11.752350486953862, true, true, 7},
    {"pe100-sdr11", 5, 120, 7, 0.08, 9, 40.8, 0.15497812550880247, 7.9542613109349078, true, false, 5},
    };
    // clang-format on
    const DarcyWeisbachMethod method(LineConditions{});
    for (const ExistingCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.Series << " " << c.Bore);
        const ExistingLineCheck check =
            CheckExistingLine(method, SeriesNamed(c.Series), {{c.Flow, c.Length, c.Pressure}, c.Share, c.Limit}, c.Bore);
        ASSERT_TRUE(check.Solved);
        EXPECT_NEAR(check.Loss, c.Loss, c.Loss * 1e-11);
        EXPECT_NEAR(check.Velocity, c.Velocity, c.Velocity * 1e-11);
        EXPECT_EQ(check.OverShare, c.Over);
        EXPECT_EQ(check.TooFast, c.Fast);
        EXPECT_EQ(check.SizeForShare, c.SizeForShare < 0 ? kNoSize : static_cast<std::size_t>(c.SizeForShare));
    }
}

TEST(SeriesSizingTest, AnExistingLineWhoseFlowChokesHasNoFigures) {
    const ExistingLineCheck check =
        CheckExistingLine(DarcyWeisbachMethod(LineConditions{}), SeriesNamed("din2440"), {{5, 2000, 6}, 0.1, 15}, 16.0);
    EXPECT_FALSE(check.Solved);
    EXPECT_FALSE(check.OverShare);
}

}  // namespace
}  // namespace tesmiran

// Networks sized from pipe series: by Darcy–Weisbach in several series with existing lines, against
// tests/tools/reference_network_series.py; and the relation on DIN 2440 given as data, as the network has
// always been sized.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/network.h"
#include "sizing/network_sizing.h"

namespace tesmiran {
namespace {

// A series whose sizes are named by their index, "0", "1", …
PipeSeries Series(const char* id, double roughness, std::initializer_list<double> inners, double maxPressure = 0) {
    PipeSeries series;
    series.Id = id;
    series.Roughness = roughness;
    series.MaxPressure = maxPressure;
    for (double inner : inners) {
        series.Sizes.push_back({std::to_string(series.Sizes.size()), inner + 3.0, inner, 0.0});
    }
    return series;
}

const std::vector<PipeSeries> kSeries{
    Series("din2440", 0.045, {6.2, 8.8, 12.5, 16.0, 21.6, 27.2, 35.9, 41.8, 53.0, 68.8, 80.8, 105.3, 130.0, 155.4}),
    Series("en1057", 0.0015, {10, 13, 16, 20, 26, 32, 39, 50, 62.7, 72.1, 103}),
    Series("pe100-sdr11", 0.007, {16.0, 20.4, 26.2, 32.6, 40.8, 51.4, 61.4, 73.6, 90.0}, 16),
    Series("alu-demo", 0.0015, {17.0, 22.0, 29.0, 37.0, 46.0, 59.0}),
};

Segment Line(SegmentKind kind, double length, double flow, const char* series, std::vector<Segment> children = {}) {
    Segment segment;
    segment.Kind = kind;
    segment.StraightLength = length;
    segment.Consumption = flow;
    segment.Series = series;
    segment.Children = std::move(children);
    return segment;
}

Segment Existing(Segment segment, ExistingLine existing) {
    segment.Existing = existing;
    return segment;
}

Settings DarcyWeisbach() {
    Settings settings;
    settings.LossMethod = Method::DarcyWeisbach;
    return settings;
}

struct Expected {
    bool NothingLeft;
    double Share = 0;
    int Size = 0;
    double Loss = 0, Outlet = 0, Velocity = 0;
    bool Over = false, Fast = false;
    int SizeForShare = -1;
};

struct NetworkCase {
    const char* Name;
    Network Layout;
    std::vector<Expected> Segments;
};

Network Plant(std::vector<Segment> segments) { return Network{"Tesisat", 7.0, std::move(segments)}; }

std::vector<NetworkCase> Cases() {
    using enum SegmentKind;
    // Two drops of 12 and 18 m (10 and 20 m in copper).
    const auto drops = [](const char* series, double first, double second) {
        const bool copper = std::string_view(series) == "en1057";
        return std::vector<Segment>{Line(Connection, copper ? 10 : 12, first, series),
                                    Line(Connection, copper ? 20 : 18, second, series)};
    };
    // clang-format off
    return {
        {"copper, new", Plant({Line(Main, 50, 0, "en1057", drops("en1057", 1, 2))}), {
            {false, 0.071428571428571425, 6, 0.029965303388722574, 6.9700346966112772, 5.2232668830906057, false, false, -1},
            {false, 0.070034696611277425, 2, 0.060987151815765195, 6.909047544795512, 10.383345036187309, false, false, -1},
            {false, 0.070034696611277425, 4, 0.040887148009564181, 6.9291475486017129, 7.8643086664613948, false, false, -1},
        }},
        {"an existing header within its share, aluminium drops",
         Plant({Existing(Line(Main, 80, 0, "din2440", drops("alu-demo", 2.5, 4)), {"9", 0})}), {
            {false, 0.081632653061224483, 9, 0.014894161768625106, 6.9851058382313749, 3.6365256585538406, false, false, -1},
            {false, 0.085105838231374895, 1, 0.082661678437312078, 6.9024441597940625, 13.704171778137308, false, false, -1},
            {false, 0.085105838231374895, 2, 0.07645709401369763, 6.9086487442176772, 12.618918697966148, false, false, -1},
        }},
        {"an existing header over its share",
         Plant({Existing(Line(Main, 130, 0, "din2440", drops("alu-demo", 2.5, 4)), {"8", 0})}), {
            {false, 0.087837837837837843, 8, 0.091142416021800843, 6.9088575839781994, 6.1279017491011363, true, true, 9},
            {false, 0.0088575839781991541, 3, 0.0067390712535833116, 6.9021185127246154, 4.8916423113076464, false, false, -1},
            {false, 0.0088575839781991541, 4, 0.0082679114955143407, 6.9005896724826847, 5.0636357838791435, false, false, -1},
        }},
        {"an existing typed bore that takes more than the whole budget",
         Plant({Existing(Line(Main, 120, 0, "din2440", {Line(Connection, 10, 3, "pe100-sdr11")}), {"", 33.0})}), {
            {false, 0.092307692307692313, -1, 0.21437558470573215, 6.7856244152942677, 7.2953066383662177, true, true, 7},
            {true},
        }},
    };
    // clang-format on
}

void ExpectClose(double actual, double expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-11); }

TEST(NetworkSeriesTest, DarcyWeisbachNetworksAgreeWithTheReference) {
    for (const NetworkCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        NetworkSizing sizing = SizeNetwork(c.Layout, DarcyWeisbach(), kSeries);
        AddOtherMethodLosses(c.Layout, DarcyWeisbach(), kSeries, sizing);
        ASSERT_EQ(sizing.Segments.size(), c.Segments.size());
        for (std::size_t i = 0; i < c.Segments.size(); ++i) {
            SCOPED_TRACE(i);
            const SegmentResult& result = sizing.Segments[i];
            const Expected& expected = c.Segments[i];
            if (expected.NothingLeft) {
                EXPECT_EQ(result.Problem, SegmentProblem::NothingLeft);
                continue;
            }
            ASSERT_EQ(result.Problem, SegmentProblem::None);
            ExpectClose(result.Share, expected.Share);
            EXPECT_EQ(result.SeriesSize, expected.Size < 0 ? kNoSeriesSize : static_cast<std::size_t>(expected.Size));
            ExpectClose(result.PressureLoss, expected.Loss);
            ExpectClose(result.OutletPressure, expected.Outlet);
            ExpectClose(result.AirVelocity, expected.Velocity);
            EXPECT_EQ(result.OverShare, expected.Over);
            EXPECT_EQ(result.TooFast, expected.Fast);
            EXPECT_EQ(result.SizeForShare,
                      expected.SizeForShare < 0 ? kNoSeriesSize : static_cast<std::size_t>(expected.SizeForShare));
            // The relation's loss in the same bore beside it.
            EXPECT_TRUE(result.HasOtherMethodLoss);
            EXPECT_GT(result.OtherMethodLoss, 0.0);
        }
    }
}

// No path loses more than the permitted loss except through an existing line that says it loses more than
// its share.
TEST(NetworkSeriesTest, OnlyAnExistingLineOverItsShareOverdrawsAPath) {
    for (const NetworkCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const NetworkSizing sizing = SizeNetwork(c.Layout, DarcyWeisbach(), kSeries);
        bool overdrawn = false;
        for (const SegmentResult& result : sizing.Segments) {
            overdrawn = overdrawn || result.OverShare;
            if (result.Problem != SegmentProblem::None || overdrawn) continue;
            EXPECT_GE(result.OutletPressure, c.Layout.InletPressure - 0.1);
        }
    }
}

Network WorkedExample() {
    using enum SegmentKind;
    Segment main = Line(Main, 60, 0, "");
    main.Fittings = {4, 0, 0, 2, 0, 0, 0};
    Segment a = Line(Distribution, 40, 0, "");
    a.Fittings = {2, 0, 0, 0, 1, 0, 0};
    Segment press1 = Line(Connection, 8, 2.5, "");
    press1.Fittings = {0, 0, 0, 0, 1, 1, 0};
    Segment press2 = press1;
    press2.StraightLength = 12;
    a.Children = {press1, press2};
    Segment b = Line(Distribution, 70, 0, "");
    b.Fittings = {3, 0, 0, 0, 1, 0, 0};
    Segment booth = Line(Connection, 6, 4, "");
    booth.Fittings = {0, 0, 0, 0, 1, 1, 0};
    b.Children = {booth};
    main.Children = {a, b};
    return Plant({main});
}

// The relation on the DIN 2440 sizes given as data (their bores in decimal) sizes as the table always did.
TEST(NetworkSeriesTest, TheRelationOnDin2440AsDataGivesTheTablesFigures) {
    const NetworkSizing table = SizeNetwork(WorkedExample(), Settings{});
    const NetworkSizing data = SizeNetwork(WorkedExample(), Settings{}, kSeries);
    ASSERT_EQ(table.Segments.size(), data.Segments.size());
    for (std::size_t i = 0; i < table.Segments.size(); ++i) {
        const SegmentResult& a = table.Segments[i];
        const SegmentResult& b = data.Segments[i];
        EXPECT_EQ(a.Size, b.Size);
        EXPECT_NE(b.Size, nullptr);
        EXPECT_EQ(a.SeriesSize, b.SeriesSize);
        EXPECT_EQ(a.EffectiveLength, b.EffectiveLength);
        EXPECT_EQ(a.Share, b.Share);
        EXPECT_EQ(a.MinimumDiameter, b.MinimumDiameter);
        EXPECT_EQ(a.PressureLoss, b.PressureLoss);
        EXPECT_EQ(a.AirVelocity, b.AirVelocity);
        EXPECT_EQ(a.OutletPressure, b.OutletPressure);
    }
    EXPECT_EQ(table.Passes, data.Passes);
    EXPECT_EQ(table.LowestPressure, data.LowestPressure);
    EXPECT_FALSE(data.RelationOutsideSteel);
}

TEST(NetworkSeriesTest, TheRelationOutsideSteelIsNoted) {
    // The header in steel, the rest in aluminium.
    Network network = WorkedExample();
    network.Series = "alu-demo";
    network.Segments.front().Series = "din2440";
    const NetworkSizing sizing = SizeNetwork(network, Settings{}, kSeries);
    EXPECT_TRUE(sizing.RelationOutsideSteel);
    EXPECT_NE(sizing.Segments[0].Size, nullptr);
    ASSERT_EQ(sizing.Segments[2].Problem, SegmentProblem::None);
    EXPECT_EQ(sizing.Segments[2].Series, 3u);
    EXPECT_EQ(sizing.Segments[2].Size, nullptr);  // not a row of the table: named by its series
    EXPECT_FALSE(SizeNetwork(network, DarcyWeisbach(), kSeries).RelationOutsideSteel);
}

TEST(NetworkSeriesTest, AnInletAboveTheSeriesRatingIsWarned) {
    Network network = Plant({Line(SegmentKind::Main, 20, 3, "pe100-sdr11")});
    network.InletPressure = 16.5;
    EXPECT_TRUE(SizeNetwork(network, DarcyWeisbach(), kSeries).Segments.front().AboveRating);
    network.InletPressure = 16.0;
    EXPECT_FALSE(SizeNetwork(network, DarcyWeisbach(), kSeries).Segments.front().AboveRating);
}

TEST(NetworkSeriesTest, AnUnknownSeriesOrSizeIsAProblemOfItsSegment) {
    struct Case {
        const char* Series;
        std::optional<ExistingLine> Existing;
    };
    const Case kCases[] = {
        {"no-such-series", std::nullopt},
        {"din2440", ExistingLine{"99", 0}},
        {"din2440", ExistingLine{"", 0.0}},
        {"din2440", ExistingLine{"", 10001.0}},
    };
    for (const Case& c : kCases) {
        Segment segment = Line(SegmentKind::Main, 20, 3, c.Series);
        segment.Existing = c.Existing;
        const NetworkSizing sizing = SizeNetwork(Plant({segment}), DarcyWeisbach(), kSeries);
        EXPECT_EQ(sizing.Segments.front().Problem, SegmentProblem::UnknownSeries) << c.Series;
    }
}

TEST(NetworkSeriesTest, AnExistingLineWithoutASolutionHasNoFigures) {
    Segment segment = Existing(Line(SegmentKind::Main, 2000, 5, "din2440"), {"3", 0});
    Network network = Plant({segment});
    network.InletPressure = 6;
    EXPECT_EQ(SizeNetwork(network, DarcyWeisbach(), kSeries).Segments.front().Problem,
              SegmentProblem::NoFiguresInBore);
}

TEST(NetworkSeriesTest, DarcyWeisbachWithConditionsThatCannotBeIsInvalidSettings) {
    for (const auto& [altitude, temperature] : {std::pair{50000.0, 20.0}, {0.0, -300.0}, {NAN, 20.0}}) {
        Settings settings = DarcyWeisbach();
        settings.Altitude = altitude;
        settings.Temperature = temperature;
        EXPECT_EQ(SizeNetwork(WorkedExample(), settings, kSeries).Problem, SegmentProblem::InvalidSettings);
        // The relation does not look at them; they only leave it no other method's figure.
        settings.LossMethod = Method::Relation;
        NetworkSizing relation = SizeNetwork(WorkedExample(), settings, kSeries);
        AddOtherMethodLosses(WorkedExample(), settings, kSeries, relation);
        EXPECT_EQ(relation.Problem, SegmentProblem::None);
        EXPECT_FALSE(relation.Segments.front().HasOtherMethodLoss);
    }
}

}  // namespace
}  // namespace tesmiran

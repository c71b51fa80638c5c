// The program's pipe series as its resources hold them: all five read, DIN 2440 first with the calculation
// window's sizes, every size's inner diameter its outside less twice a wall; and a series from JSON.

#include <QJsonDocument>
#include <QtTest>
#include <cmath>
#include <utility>

#include "project/pipe_catalogue.h"
#include "project/project_file.h"
#include "sizing/network_sizing.h"
#include "sizing/pipe_sizing.h"

using namespace tesmiran;

class PipeCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void everySeriesReads();
    void theDefaultIsTheTable();
    void theSeriesFigures_data();
    void theSeriesFigures();
    void aProjectSeriesFromRows();
    void aSeriesThatCannotBeIsRefused_data();
    void aSeriesThatCannotBeIsRefused();
    void aProjectOnTheCatalogueSizesAsTheTable();
    void theExtensionOfTheReadmeSizesAsTheReference();
};

void PipeCatalogueTest::everySeriesReads() {
    const std::vector<PipeSeries>& shipped = ShippedPipeSeries();
    QCOMPARE(shipped.size(), std::size(kShippedSeriesIds));
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        QCOMPARE(shipped[i].Id, std::string(kShippedSeriesIds[i]));
        QVERIFY(!shipped[i].Source.empty());
        QCOMPARE(shipped[i].Revision, 1);
        QCOMPARE(shipped[i].BarLength, 6.0);
    }
}

// The same sizes as the calculation window: names, and bores that are the table's singles.
void PipeCatalogueTest::theDefaultIsTheTable() {
    const PipeSeries& din = ShippedPipeSeries().front();
    QCOMPARE(din.Sizes.size(), StandardPipeSizes.size());
    for (std::size_t i = 0; i < StandardPipeSizes.size(); ++i) {
        QCOMPARE(din.Sizes[i].Name, PipeSizeText(StandardPipeSizes[i]));
        QCOMPARE(static_cast<float>(din.Sizes[i].Inner), StandardPipeSizes[i].UpperBound);
    }
    QCOMPARE(ShippedPipeSeries()[1].Sizes, din.Sizes);  // galvanised: the same tubes
}

void PipeCatalogueTest::theSeriesFigures_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("roughness");
    QTest::addColumn<double>("rating");
    QTest::addColumn<int>("sizes");
    QTest::addColumn<QString>("name");  // of the size below
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("outside");
    QTest::addColumn<double>("inner");
    QTest::newRow("DIN 2440") << "din2440" << 0.045 << 0.0 << 14 << "2 1/2\" (DN 65)" << 9 << 76.1 << 68.8;
    QTest::newRow("galvanised") << "din2440-galvanised" << 0.15 << 0.0 << 14 << "6\" (DN 150)" << 13 << 165.1 << 155.4;
    QTest::newRow("stainless") << "en10312-2" << 0.015 << 0.0 << 12 << "28 × 1,2" << 3 << 28.0 << 25.6;
    QTest::newRow("copper") << "en1057" << 0.0015 << 0.0 << 11 << "66,7 × 2,0" << 8 << 66.7 << 62.7;
    QTest::newRow("PE100") << "pe100-sdr11" << 0.007 << 16.0 << 9 << "Ø63" << 5 << 63.0 << 51.4;
}

void PipeCatalogueTest::theSeriesFigures() {
    QFETCH(QString, id);
    const auto& shipped = ShippedPipeSeries();
    const auto series = std::find_if(shipped.begin(), shipped.end(),
                                     [&id](const PipeSeries& one) { return one.Id == id.toStdString(); });
    QVERIFY(series != shipped.end());
    QTEST(series->Roughness, "roughness");
    QTEST(series->MaxPressure, "rating");
    QTEST(static_cast<int>(series->Sizes.size()), "sizes");
    QFETCH(int, size);
    QTEST(QString::fromStdString(series->Sizes[size].Name), "name");
    QTEST(series->Sizes[size].Outside, "outside");
    QTEST(series->Sizes[size].Inner, "inner");
}

void PipeCatalogueTest::aProjectSeriesFromRows() {
    const QByteArray json = R"({"id": "alu-x", "name": "Alüminyum", "material": "alüminyum", "roughness": 0.0015,
        "maxPressure": 13, "source": "üretici kataloğu", "barLength": 4,
        "sizes": [{"name": "Ø25", "outside": 25, "inner": 22}, {"name": "Ø63", "outside": 63, "inner": 58.2,
                   "maxPressure": 10}]})";
    const std::optional<PipeSeries> series = PipeSeriesFromJson(QJsonDocument::fromJson(json).object());
    QVERIFY(series.has_value());
    QCOMPARE(series->Revision, 1);
    QCOMPARE(series->BarLength, 4.0);
    QCOMPARE(MaxPressureOf(*series, 0), 13.0);
    QCOMPARE(MaxPressureOf(*series, 1), 10.0);
    QCOMPARE(series->Sizes[1].Inner, 58.2);
}

void PipeCatalogueTest::aSeriesThatCannotBeIsRefused_data() {
    QTest::addColumn<QByteArray>("json");
    const QByteArray head = R"("id": "a", "name": "n", "material": "m", "roughness": 0.01, "maxPressure": 0, "source": "s")";
    QTest::newRow("no sizes") << "{" + head + R"(, "sizes": []})";
    QTest::newRow("not ascending") << "{" + head +
                                          R"(, "sizes": [{"name": "a", "outside": 30, "inner": 25}, {"name": "b", "outside": 28, "inner": 24}]})";
    QTest::newRow("inner not below outside") << "{" + head + R"(, "sizes": [{"name": "a", "outside": 20, "inner": 20}]})";
    QTest::newRow("a size without a name") << "{" + head + R"(, "sizes": [{"outside": 20, "inner": 18}]})";
    QTest::newRow("no id") << QByteArray(R"({"name": "n", "material": "m", "roughness": 0.01, "maxPressure": 0,
        "source": "s", "sizes": [{"name": "a", "outside": 20, "inner": 18}]})");
    QTest::newRow("a negative roughness") << QByteArray(R"({"id": "a", "name": "n", "material": "m", "roughness": -1,
        "maxPressure": 0, "source": "s", "sizes": [{"name": "a", "outside": 20, "inner": 18}]})");
}

void PipeCatalogueTest::aSeriesThatCannotBeIsRefused() {
    QFETCH(QByteArray, json);
    QVERIFY(!PipeSeriesFromJson(QJsonDocument::fromJson(json).object()).has_value());
}

// A project on the catalogue by the relation: the table's figures to the bit.
void PipeCatalogueTest::aProjectOnTheCatalogueSizesAsTheTable() {
    Project project;
    Network network{"Tesisat", 7.0, {}};
    Segment main;
    main.StraightLength = 60;
    main.Fittings = {4, 0, 0, 2, 0, 0, 0};
    Segment drop;
    drop.Kind = SegmentKind::Connection;
    drop.StraightLength = 8;
    drop.Consumption = 9;
    drop.Fittings = {0, 0, 0, 0, 1, 1, 0};
    main.Children = {drop};
    network.Segments = {main};
    project.Networks = {network};
    const std::vector<PipeSeries> series = SeriesOfProject(project);
    const NetworkSizing table = SizeNetwork(network, project.Sizing);
    const NetworkSizing data = SizeNetwork(network, project.Sizing, series);
    for (std::size_t i = 0; i < table.Segments.size(); ++i) {
        QCOMPARE(data.Segments[i].Size, table.Segments[i].Size);
        QCOMPARE(data.Segments[i].PressureLoss, table.Segments[i].PressureLoss);
        QCOMPARE(data.Segments[i].EffectiveLength, table.Segments[i].EffectiveLength);
    }
}

// tests/project/extension_example.tesmiran: an existing header kept, two drops in a project's aluminium
// series, by Darcy–Weisbach; the figures of tests/tools/reference_network_series.py (its second network).
void PipeCatalogueTest::theExtensionOfTheReadmeSizesAsTheReference() {
    const ProjectReading reading =
        ReadProjectFile(QStringLiteral(TESMIRAN_PROJECT_FIXTURES "/extension_example.tesmiran"));
    QVERIFY2(reading.Failure.isEmpty(), qPrintable(reading.Failure));
    const Project& project = *reading.Read;
    const NetworkSizing sizing = SizeNetworks(project.Networks, project.Sizing, SeriesOfProject(project)).front();
    struct Row {
        std::size_t Series, Size;
        double Share, Loss, Outlet, Velocity;
    };
    const Row kRows[] = {
        {0, 9, 0.081632653061224483, 0.014894161768625106, 6.9851058382313749, 3.6365256585538406},
        {5, 1, 0.085105838231374895, 0.082661678437312078, 6.9024441597940625, 13.704171778137308},
        {5, 2, 0.085105838231374895, 0.07645709401369763, 6.9086487442176772, 12.618918697966148},
    };
    QCOMPARE(sizing.Segments.size(), std::size(kRows));
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const SegmentResult& result = sizing.Segments[i];
        QCOMPARE(result.Problem, SegmentProblem::None);
        QCOMPARE(result.Series, kRows[i].Series);
        QCOMPARE(result.SeriesSize, kRows[i].Size);
        for (const auto& [got, expected] : {std::pair{result.Share, kRows[i].Share}, {result.PressureLoss, kRows[i].Loss},
                                            {result.OutletPressure, kRows[i].Outlet}, {result.AirVelocity, kRows[i].Velocity}}) {
            QVERIFY2(std::fabs(got - expected) <= std::fabs(expected) * 1e-11, qPrintable(QString::number(got, 'g', 17)));
        }
    }
    QVERIFY(sizing.Segments[0].Existing);
    QVERIFY(!sizing.Segments[0].OverShare);
}

QTEST_GUILESS_MAIN(PipeCatalogueTest)
#include "pipe_catalogue_test.moc"

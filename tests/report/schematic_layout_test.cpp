// The schematic's layout as properties, not as pixels: each segment drawn once, its children branching off
// at its end, no two labels overlapping, no line crossing another or a label, rings closed; on the worked
// example, the generated plant and random networks of 1 to 1,000 segments. And the profile along a path
// against the results table's figures.

#include <QLocale>
#include <QtTest>
#include <random>

#include "bench/generated_plant.h"
#include "report/pressure_profile.h"
#include "project/pipe_catalogue.h"
#include "project/project_file.h"
#include "report/schematic_layout.h"
#include "sizing/network_sizing.h"
#include "tests/project/worked_example.h"

Q_DECLARE_METATYPE(tesmiran::Network)

namespace tesmiran {
namespace {

#include "tests/tools/reference_csv.inc"

// Every character as wide as a digit of a 10-point font: the layout needs widths, not a font.
LabelMeasure FixedMeasure() {
    return {[](const QString& text) { return 7.0 * static_cast<double>(text.size()); }, 14.0};
}

std::size_t CountSegments(const std::vector<Segment>& segments) {
    std::size_t count = segments.size();
    for (const Segment& segment : segments) count += CountSegments(segment.Children);
    return count;
}

// A network of `count` segments from `seed`: any depth, any number of children, some rings, long and empty
// names, some segments without figures.
Network RandomNetwork(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    Network network{"Rastgele", 7.0, {}};
    std::vector<std::vector<std::size_t>> paths;
    std::uniform_real_distribution<double> length(0.0, 80.0), consumption(0.0, 0.5);
    for (std::size_t i = 0; i < count; ++i) {
        Segment segment{std::string(random() % 24, 'x') + std::to_string(i),
                        static_cast<SegmentKind>(random() % 3), random() % 9 == 0, length(random), consumption(random),
                        {}, {}};
        if (paths.empty() || random() % 7 == 0) {
            network.Segments.push_back(segment);
            paths.push_back({network.Segments.size() - 1});
            continue;
        }
        const std::vector<std::size_t> parent = paths[random() % paths.size()];
        std::vector<Segment>* siblings = &network.Segments;
        for (std::size_t step = 0; step + 1 < parent.size(); ++step) siblings = &(*siblings)[parent[step]].Children;
        Segment& at = (*siblings)[parent.back()];
        at.Children.push_back(segment);
        std::vector<std::size_t> path = parent;
        path.push_back(at.Children.size() - 1);
        paths.push_back(path);
    }
    return network;
}

// A straight piece of a drawing: every line is horizontal or vertical.
struct Piece {
    QLineF Line;
    std::size_t Owner;  // the segment it belongs to; the inlet's own is SIZE_MAX
    bool Loop = false;
};

bool Within(double value, double a, double b, bool strictly) {
    const double low = std::min(a, b), high = std::max(a, b);
    return strictly ? value > low + 1e-9 && value < high - 1e-9 : value >= low - 1e-9 && value <= high + 1e-9;
}

// Two pieces cross where a point lies inside both, or where they run along each other.
bool Cross(const QLineF& a, const QLineF& b) {
    const bool aFlat = a.y1() == a.y2(), bFlat = b.y1() == b.y2();
    if (aFlat == bFlat) {
        if (aFlat ? a.y1() != b.y1() : a.x1() != b.x1()) return false;
        const double a0 = aFlat ? std::min(a.x1(), a.x2()) : std::min(a.y1(), a.y2());
        const double a1 = aFlat ? std::max(a.x1(), a.x2()) : std::max(a.y1(), a.y2());
        const double b0 = aFlat ? std::min(b.x1(), b.x2()) : std::min(b.y1(), b.y2());
        const double b1 = aFlat ? std::max(b.x1(), b.x2()) : std::max(b.y1(), b.y2());
        return std::min(a1, b1) - std::max(a0, b0) > 1e-9;
    }
    const QLineF& flat = aFlat ? a : b;
    const QLineF& upright = aFlat ? b : a;
    return Within(upright.x1(), flat.x1(), flat.x2(), true) && Within(flat.y1(), upright.y1(), upright.y2(), true);
}

bool PieceEntersBox(const QLineF& line, const QRectF& box) {
    const QRectF inner = box.adjusted(0.01, 0.01, -0.01, -0.01);
    if (line.y1() == line.y2()) {
        return Within(line.y1(), inner.top(), inner.bottom(), false) &&
               std::max(std::min(line.x1(), line.x2()), inner.left()) < std::min(std::max(line.x1(), line.x2()), inner.right());
    }
    return Within(line.x1(), inner.left(), inner.right(), false) &&
           std::max(std::min(line.y1(), line.y2()), inner.top()) < std::min(std::max(line.y1(), line.y2()), inner.bottom());
}

std::vector<Piece> PiecesOf(const SchematicLayout& layout) {
    std::vector<Piece> pieces{{layout.InletFeed, SIZE_MAX}};
    if (layout.InletTrunk) pieces.push_back({*layout.InletTrunk, SIZE_MAX});
    for (const SchematicLine& line : layout.Lines) {
        pieces.push_back({line.Line, line.Index});
        if (line.Trunk) pieces.push_back({*line.Trunk, line.Index});
        for (qsizetype i = 0; i + 1 < line.Loop.size(); ++i) pieces.push_back({QLineF(line.Loop[i], line.Loop[i + 1]), line.Index, true});
    }
    return pieces;
}

std::vector<QRectF> LabelsOf(const SchematicLayout& layout) {
    std::vector<QRectF> boxes{layout.InletName.Box, layout.InletPressure.Box, layout.InletSymbol};
    for (const SchematicLine& line : layout.Lines) {
        boxes.push_back(line.Name.Box);
        boxes.push_back(line.Figures.Box);
        if (line.Machine) {
            boxes.push_back(line.MachinePressure.Box);
            boxes.push_back(line.MachineSymbol);
        }
    }
    return boxes;
}

void CheckProperties(const Network& network) {
    const Settings settings;
    const NetworkSizing sizing = SizeNetwork(network, settings);
    const SchematicLayout layout = LayOutSchematic(network, sizing, settings, {}, FixedMeasure(), QLocale::c());

    // Each segment once, in tree order, its children starting at its end: on its row, or on its trunk.
    QCOMPARE(layout.Lines.size(), CountSegments(network.Segments));
    for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
        const SchematicLine& line = layout.Lines[i];
        QCOMPARE(line.Index, i);
        QCOMPARE(line.Path, sizing.Segments[i].Path);
        QVERIFY(line.Line.x2() > line.Line.x1());
        QCOMPARE(line.Line.y1(), line.Line.y2());
        const Segment& segment = *SegmentAt(network, line.Path);
        QCOMPARE(line.Machine, segment.Children.empty());
        // Rings closed, and only rings with loops.
        QCOMPARE(line.Ring, segment.Ring);
        QCOMPARE(line.Loop.isEmpty(), !segment.Ring);
        if (segment.Ring) {
            QVERIFY(line.Loop.size() >= 4);
            QCOMPARE(line.Loop.first(), line.Loop.last());
        }
        QCOMPARE(line.Trunk.has_value(), segment.Children.size() > 1);
    }
    for (const SchematicLine& line : layout.Lines) {
        if (line.Path.size() < 2) continue;
        std::vector<std::size_t> parentPath(line.Path.begin(), line.Path.end() - 1);
        const auto parent = std::find_if(layout.Lines.begin(), layout.Lines.end(),
                                         [&](const SchematicLine& other) { return other.Path == parentPath; });
        QVERIFY(parent != layout.Lines.end());
        QCOMPARE(line.Line.x1(), parent->Line.x2());
        QVERIFY(line.Line.y1() == parent->Line.y1() ||
                (parent->Trunk && Within(line.Line.y1(), parent->Trunk->y1(), parent->Trunk->y2(), false)));
    }

    // No two labels overlap.
    const std::vector<QRectF> labels = LabelsOf(layout);
    for (std::size_t a = 0; a < labels.size(); ++a) {
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            if (labels[a].intersected(labels[b]).width() > 1e-9 && labels[a].intersected(labels[b]).height() > 1e-9) {
                QFAIL(qPrintable(QStringLiteral("labels %1 and %2 overlap").arg(a).arg(b)));
            }
        }
    }
    // No line crosses another or runs along it (a segment's loop stands on its own line), nor a label.
    const std::vector<Piece> pieces = PiecesOf(layout);
    for (std::size_t a = 0; a < pieces.size(); ++a) {
        for (std::size_t b = a + 1; b < pieces.size(); ++b) {
            if (pieces[a].Owner == pieces[b].Owner && (pieces[a].Loop || pieces[b].Loop)) continue;
            if (Cross(pieces[a].Line, pieces[b].Line)) {
                QFAIL(qPrintable(QStringLiteral("pieces of lines %1 and %2 cross").arg(pieces[a].Owner).arg(pieces[b].Owner)));
            }
        }
        for (const QRectF& label : labels) {
            if (PieceEntersBox(pieces[a].Line, label)) QFAIL(qPrintable(QStringLiteral("a piece of line %1 enters a label").arg(pieces[a].Owner)));
        }
    }
    // Everything inside the bounds.
    for (const QRectF& label : labels) QVERIFY(layout.Bounds.contains(label));
}

}  // namespace

class SchematicLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // The drops of the README's extension are in a project's aluminium series: the labels name their sizes
    // as that series does, not as the steel table would (where they are no row).
    void aLineOfAnotherSeriesIsLabelledWithItsSize() {
        const ProjectReading reading =
            ReadProjectFile(QStringLiteral(TESMIRAN_PROJECT_FIXTURES "/extension_example.tesmiran"));
        QVERIFY2(reading.Failure.isEmpty(), qPrintable(reading.Failure));
        const Project& project = *reading.Read;
        const std::vector<PipeSeries> series = SeriesOfProject(project);
        const NetworkSizing sizing = SizeNetworks(project.Networks, project.Sizing, series).front();
        const SchematicLayout layout =
            LayOutSchematic(project.Networks.front(), sizing, project.Sizing, series, FixedMeasure(), QLocale::c());
        QCOMPARE(layout.Lines.size(), std::size_t{3});
        for (std::size_t i = 1; i < 3; ++i) {
            const SegmentResult& result = sizing.Segments[i];
            const QString size = QString::fromStdString(series[result.Series].Sizes[result.SeriesSize].Name);
            QVERIFY2(layout.Lines[i].Figures.Text.startsWith(size), qPrintable(layout.Lines[i].Figures.Text));
        }
    }

    void theWorkedExampleStandsAsItsTree() {
        const Project project = WorkedExampleProject();
        const Network& network = project.Networks.front();
        const NetworkSizing sizing = SizeNetwork(network, project.Sizing);
        const SchematicLayout layout = LayOutSchematic(network, sizing, project.Sizing, SeriesOfProject(project),
                                                       FixedMeasure(), QLocale(QLocale::Turkish));
        // Ana hat, A holü, Pres 1 along the first row; Pres 2 below; B holü and Boya kabini on the third.
        const std::vector<int> rows{0, 0, 0, 1, 2, 2};
        QCOMPARE(layout.Lines.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) QCOMPARE(layout.Lines[i].Row, rows[i]);
        QCOMPARE(layout.Lines[0].Name.Text, QStringLiteral("Ana hat"));
        QCOMPARE(layout.Lines[0].Figures.Text, QStringLiteral("2 1/2\" (DN 65) · 60 m"));
        QCOMPARE(layout.Lines[2].MachinePressure.Text, QStringLiteral("6,9004 bar"));
        QCOMPARE(layout.InletPressure.Text, QStringLiteral("Giriş 7 bar"));
        QVERIFY(!layout.Lines[2].Warning);
        CheckProperties(network);
    }

    void propertiesHold_data() {
        QTest::addColumn<Network>("network");
        QTest::newRow("the generated plant's ring network") << GeneratedPlant().front();
        QTest::newRow("the generated plant's second network") << GeneratedPlant()[1];
        QTest::newRow("one segment") << RandomNetwork(1, 1);
        QTest::newRow("a chain of 300") << [] {
            Network network{"Zincir", 7.0, {}};
            std::vector<Segment>* at = &network.Segments;
            for (int i = 0; i < 300; ++i) {
                at->push_back({"Hat", SegmentKind::Distribution, i % 50 == 0, 5.0, i == 299 ? 1.0 : 0.0, {}, {}});
                at = &at->back().Children;
            }
            return network;
        }();
        for (std::size_t count : {2u, 7u, 40u, 200u, 1000u}) {
            for (unsigned seed : {11u, 12u}) {
                QTest::addRow("%d random segments, seed %d", static_cast<int>(count), static_cast<int>(seed)) << RandomNetwork(count, seed);
            }
        }
    }
    void propertiesHold() {
        QFETCH(Network, network);
        CheckProperties(network);
    }

    void aLineIsFoundWhereItIsDrawn() {
        const Project project = WorkedExampleProject();
        const Network& network = project.Networks.front();
        const NetworkSizing sizing = SizeNetwork(network, project.Sizing);
        const SchematicLayout layout = LayOutSchematic(network, sizing, project.Sizing, SeriesOfProject(project), FixedMeasure(), QLocale::c());
        for (const SchematicLine& line : layout.Lines) {
            QCOMPARE(LineAt(layout, line.Line.center(), 2), static_cast<int>(line.Index));
            QCOMPARE(LineAt(layout, line.Name.Box.center(), 2), static_cast<int>(line.Index));
        }
        QCOMPARE(LineAt(layout, layout.Bounds.bottomRight() + QPointF(50, 50), 2), -1);
    }

    // The critical path of the worked example, to Pres 1, against the results table: the effective lengths
    // added up, the pressures and the velocities as it writes them.
    void theProfileHasTheTablesFigures() {
        const Project project = WorkedExampleProject();
        const Network& network = project.Networks.front();
        const NetworkSizing sizing = SizeNetwork(network, project.Sizing);
        QCOMPARE(CriticalMachine(sizing), std::optional<std::size_t>(2));
        const PressureProfile profile = ProfileTo(network, sizing, project.Sizing, 2);
        QCOMPARE(profile.InletPressure, 7.0);
        QCOMPARE(profile.LowestAllowed, 7.0 - 0.1);
        const std::vector<int> rows{1, 2, 3};  // Ana hat, A holü, Pres 1 in the table
        QCOMPARE(profile.Steps.size(), rows.size());
        const QLocale locale(QLocale::Turkish);
        double distance = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QStringList cells = kWorkedExampleTurkish[rows[i]].split(QLatin1Char(';'));
            const ProfileStep& step = profile.Steps[i];
            QCOMPARE(step.Name, cells[2]);
            QCOMPARE(locale.toString(step.From, 'f', 1), locale.toString(distance, 'f', 1));
            distance += locale.toDouble(cells[7]);
            QCOMPARE(locale.toString(step.To, 'f', 1), locale.toString(distance, 'f', 1));
            QCOMPARE(locale.toString(step.InletPressure, 'f', 4), cells[13]);
            QCOMPARE(locale.toString(step.OutletPressure, 'f', 4), cells[14]);
            QCOMPARE(locale.toString(step.Velocity, 'f', 2), cells[15]);
        }
        QCOMPARE(profile.Steps[0].VelocityLimit, 6.0);
        QCOMPARE(profile.Steps[1].VelocityLimit, 9.0);
        QCOMPARE(profile.Steps[2].VelocityLimit, 15.0);
        // To a line that is no machine, and to none.
        QCOMPARE(ProfileTo(network, sizing, project.Sizing, 4).Steps.size(), 2u);
        QVERIFY(ProfileTo(network, sizing, project.Sizing, 99).Steps.empty());
    }

    // A ring main counts at half its effective length, as in the sizing's longest path.
    void aRingCountsAtHalf() {
        const Network network = GeneratedPlant().front();
        const Settings settings;
        const NetworkSizing sizing = SizeNetwork(network, settings);
        QVERIFY(sizing.Segments[0].Ring);
        const PressureProfile profile = ProfileTo(network, sizing, settings, 2);
        QCOMPARE(profile.Steps.size(), 3u);
        QCOMPARE(profile.Steps[0].To, sizing.Segments[0].EffectiveLength / 2);
        QCOMPARE(profile.Steps[1].From, profile.Steps[0].To);
        QCOMPARE(profile.Steps[2].To - profile.Steps[2].From, sizing.Segments[2].EffectiveLength);
    }
};

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::SchematicLayoutTest)
#include "schematic_layout_test.moc"

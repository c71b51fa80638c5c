// The project's tree model: sound by Qt's own checks while rows come and go, the worked example's figures
// as the results table has them (tests/tools/reference_csv.py), what a typed value becomes, and every kind
// of edit undone by the edit it gives back and done again by that one's.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "project/project_model.h"
#include "runtime/number_reading.h"
#include "sizing/input_error.h"
#include "tests/locales.h"
#include "tests/project/edit_columns.h"
#include "tests/project/worked_example.h"

namespace tesmiran {

#include "tests/tools/reference_csv.inc"

class ProjectModelTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(kTurkish); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theModelStaysSoundWhileRowsComeAndGo();
    void theTreeShowsTheFiguresOfTheResultsTable();
    void aRowWithAProblemWarnsAndSaysWhy();
    void aTypedValueIsReadAsTheWindowReadsItsInputs_data();
    void aTypedValueIsReadAsTheWindowReadsItsInputs();
    void anEditIsUndoneByTheEditItGivesBack_data();
    void anEditIsUndoneByTheEditItGivesBack();
    void whatIsTypedGoesToTheHook();
};

namespace {

ProjectPlace At(std::vector<std::size_t> segment) { return {0, std::move(segment)}; }

// The cells of a row of the results table, its quotes taken off.
QStringList CsvCells(const QString& row) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row[i];
        if (c == u'"') {
            if (quoted && i + 1 < row.size() && row[i + 1] == u'"') {
                cell += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == u';' && !quoted) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    return cells << cell;
}

QString Shown(const ProjectModel& model, const ProjectPlace& place, ProjectColumn column) {
    return model.IndexAt(place, column).data().toString();
}

// Where the cells of the results table stand among the tree's columns.
const std::vector<std::pair<int, ProjectColumn>> kTableColumns{
    {0, ProjectColumn::Number},         {2, ProjectColumn::Name},          {3, ProjectColumn::Kind},
    {5, ProjectColumn::Consumption},    {6, ProjectColumn::Flow},          {7, ProjectColumn::EffectiveLength},
    {8, ProjectColumn::Share},          {9, ProjectColumn::MinimumDiameter}, {10, ProjectColumn::Pipe},
    {11, ProjectColumn::InnerDiameter}, {12, ProjectColumn::PressureLoss}, {13, ProjectColumn::InletPressure},
    {14, ProjectColumn::OutletPressure}, {15, ProjectColumn::AirVelocity}, {16, ProjectColumn::Note},
};

}  // namespace

void ProjectModelTest::theModelStaysSoundWhileRowsComeAndGo() {
    ProjectModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.Reset(WorkedExampleProject());
    Segment drop{"Pres 3", SegmentKind::Connection, false, 10, 2, kTeeAndValve, {}};
    const std::vector<ProjectEdit> edits{
        RowInsertion{At({0, 0, 2}), drop},
        RowMove{At({0, 0, 2}), RowMove::Direction::Up},
        RowMove{At({0, 0, 0}), RowMove::Direction::Down},
        RowRemoval{At({0, 1})},
        RowInsertion{{1, {}}, Network{"İkinci", 6, {drop}}},
        RowMove{{1, {}}, RowMove::Direction::Up},
        CellEdit{At({0}), ProjectColumn::StraightLength, 80.0},
        SettingsEdit{{0.2, 6, 9, 15}},
        RowRemoval{{0, {}}},
    };
    for (const ProjectEdit& edit : edits) {
        QVERIFY(CanApply(model.Contents(), edit));
        model.Apply(edit);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(Shown(model, {0, {}}, ProjectColumn::Name), QStringLiteral("Tesisat"));
}

void ProjectModelTest::theTreeShowsTheFiguresOfTheResultsTable() {
    ProjectModel model;
    model.Reset(WorkedExampleProject());
    const std::vector<ProjectPlace> places{At({0}), At({0, 0}), At({0, 0, 0}), At({0, 0, 1}), At({0, 1}), At({0, 1, 0})};
    QCOMPARE(places.size() + 1, static_cast<std::size_t>(kWorkedExampleTurkish.size()));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QStringList row = CsvCells(kWorkedExampleTurkish[static_cast<qsizetype>(i) + 1]);
        for (const auto& [cell, column] : kTableColumns) {
            // The table closes the outline number with a parenthesis, for a spreadsheet; the tree does not.
            const QString shown = column == ProjectColumn::Number ? row[cell].chopped(1) : row[cell];
            QCOMPARE(Shown(model, places[i], column), shown);
        }
        QCOMPARE(Shown(model, places[i], ProjectColumn::DecidedBy), QStringLiteral("kayıp"));
        QCOMPARE(model.IndexAt(places[i], ProjectColumn::Name).data(ProjectModel::WarningRole).toBool(), false);
    }
    QCOMPARE(Shown(model, {0, {}}, ProjectColumn::Name), QStringLiteral("Tesisat"));
    QCOMPARE(Shown(model, {0, {}}, ProjectColumn::InletPressure), QStringLiteral("7"));
    QCOMPARE(Shown(model, At({0}), ProjectColumn::StraightLength), QStringLiteral("60"));
    QCOMPARE(Shown(model, At({0}), ProjectColumn::Fittings), QStringLiteral("4 × 90° Dirsek, 2 × T Parça, Düz Geçiş"));
    QCOMPARE(model.headerData(int(ProjectColumn::StraightLength), Qt::Horizontal).toString(), QStringLiteral("Uzunluk (m)"));
    QCOMPARE(model.IndexAt(At({0}), ProjectColumn::Ring).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void ProjectModelTest::aRowWithAProblemWarnsAndSaysWhy() {
    ProjectModel model;
    Project project = WorkedExampleProject();
    project.Networks[0].Segments[0].Children[0].Children[0].StraightLength = 0;  // Pres 1
    model.Reset(project);
    const QModelIndex pres = model.IndexAt(At({0, 0, 0}), ProjectColumn::Name);
    QVERIFY(pres.data(ProjectModel::WarningRole).toBool());
    QCOMPARE(pres.data(Qt::ToolTipRole).toString(), QStringLiteral("düz uzunluğu 0"));
    QCOMPARE(Shown(model, At({0, 0, 0}), ProjectColumn::Note), QStringLiteral("düz uzunluğu 0"));
    QCOMPARE(Shown(model, At({0, 0, 0}), ProjectColumn::Pipe), QString());
    // The one beside it is sized as before.
    QVERIFY(!model.IndexAt(At({0, 0, 1}), ProjectColumn::Name).data(ProjectModel::WarningRole).toBool());
}

void ProjectModelTest::aTypedValueIsReadAsTheWindowReadsItsInputs_data() {
    QTest::addColumn<ProjectPlace>("place");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("taken");  // the value of the edit; invalid for no edit
    QTest::addColumn<int>("refused");    // the error number of a refusal, 0 for none
    const int length = int(ProjectColumn::StraightLength);
    const int edit = Qt::EditRole;
    QTest::newRow("a length") << At({0}) << length << QVariant(u"65"_qs) << edit << QVariant(65.0) << 0;
    QTest::newRow("a decimal comma") << At({0}) << length << QVariant(u"7,5"_qs) << edit << QVariant(7.5) << 0;
    QTest::newRow("a decimal point") << At({0}) << length << QVariant(u" 7.5 "_qs) << edit << QVariant(7.5) << 0;
    QTest::newRow("the same length in other words is no edit")
        << At({0}) << length << QVariant(u"60,0"_qs) << edit << QVariant() << 0;
    QTest::newRow("a number that reads two ways is asked about")
        << At({0}) << length << QVariant(u"1.000"_qs) << edit << QVariant() << int(ErrorNumber::NotANumber);
    QTest::newRow("no number") << At({0}) << length << QVariant(u"12abc"_qs) << edit << QVariant()
                               << int(ErrorNumber::NotANumber);
    QTest::newRow("an empty length") << At({0}) << length << QVariant(QString()) << edit << QVariant()
                                     << int(ErrorNumber::NotANumber);
    QTest::newRow("a negative length") << At({0}) << length << QVariant(u"-5"_qs) << edit << QVariant()
                                       << int(ErrorNumber::InvalidArgument);
    QTest::newRow("a length of -0 is 0") << At({0}) << length << QVariant(u"-0"_qs) << edit << QVariant(0.0) << 0;
    QTest::newRow("a negative consumption") << At({0, 0, 0}) << int(ProjectColumn::Consumption) << QVariant(u"-1"_qs)
                                            << edit << QVariant() << int(ErrorNumber::InvalidArgument);
    QTest::newRow("an inlet pressure of 0") << ProjectPlace{0, {}} << int(ProjectColumn::InletPressure)
                                            << QVariant(u"0"_qs) << edit << QVariant() << int(ErrorNumber::InvalidArgument);
    QTest::newRow("an inlet pressure") << ProjectPlace{0, {}} << int(ProjectColumn::InletPressure) << QVariant(u"6,5"_qs)
                                       << edit << QVariant(6.5) << 0;
    QTest::newRow("a name on one line") << At({0}) << int(ProjectColumn::Name) << QVariant(u" Ana\nhat 2 "_qs) << edit
                                        << QVariant(u"Ana hat 2"_qs) << 0;
    QTest::newRow("a kind") << At({0}) << int(ProjectColumn::Kind) << QVariant(int(SegmentKind::Distribution)) << edit
                            << QVariant(int(SegmentKind::Distribution)) << 0;
    QTest::newRow("a kind that is none") << At({0}) << int(ProjectColumn::Kind) << QVariant(7) << edit << QVariant() << 0;
    QTest::newRow("the ring") << At({0}) << int(ProjectColumn::Ring) << QVariant(int(Qt::Checked))
                              << int(Qt::CheckStateRole) << QVariant(true) << 0;
    QTest::newRow("a computed figure takes nothing")
        << At({0}) << int(ProjectColumn::Flow) << QVariant(u"5"_qs) << edit << QVariant() << 0;
    QTest::newRow("a network has no length")
        << ProjectPlace{0, {}} << length << QVariant(u"5"_qs) << edit << QVariant() << 0;
}

void ProjectModelTest::aTypedValueIsReadAsTheWindowReadsItsInputs() {
    QFETCH(ProjectPlace, place);
    QFETCH(int, column);
    QFETCH(QVariant, typed);
    QFETCH(int, role);
    QFETCH(QVariant, taken);
    QFETCH(int, refused);
    ProjectModel model;
    model.Reset(WorkedExampleProject());
    const QModelIndex index = model.IndexAt(place, static_cast<ProjectColumn>(column));
    std::optional<ProjectEdit> edit;
    try {
        edit = model.EditOf(index, typed, role);
        QCOMPARE(refused, 0);
    } catch (const RuntimeError& error) {
        QCOMPARE(int(error.Number()), refused);
        QVERIFY(!model.setData(index, typed, role));  // nothing changes
        QCOMPARE(model.Contents(), WorkedExampleProject());
        return;
    }
    QCOMPARE(edit.has_value(), taken.isValid());
    if (!edit) return;
    const CellValue& value = std::get<CellEdit>(*edit).Value;
    const QVariant got = std::visit(
        [](const auto& held) -> QVariant {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) return QString::fromStdString(held);
            if constexpr (std::is_same_v<Held, SegmentKind>) return int(held);
            if constexpr (std::is_same_v<Held, double> || std::is_same_v<Held, bool>) return held;
            return {};
        },
        value);
    QCOMPARE(got, taken);
    QCOMPARE(std::get<CellEdit>(*edit).Place, place);
}

void ProjectModelTest::anEditIsUndoneByTheEditItGivesBack_data() {
    QTest::addColumn<ProjectEdit>("edit");
    QTest::addColumn<Project>("edited");
    QTest::newRow("a length") << ProjectEdit{CellEdit{At({0}), ProjectColumn::StraightLength, 65.0}}
                              << ChangedWorkedExample([&](Project& p) { MainHeader(p).StraightLength = 65; });
    QTest::newRow("a name") << ProjectEdit{CellEdit{At({0}), ProjectColumn::Name, std::string("Ana hat B")}}
                            << ChangedWorkedExample([&](Project& p) { MainHeader(p).Name = "Ana hat B"; });
    QTest::newRow("a kind") << ProjectEdit{CellEdit{At({0, 0}), ProjectColumn::Kind, SegmentKind::Main}}
                            << ChangedWorkedExample([&](Project& p) { MainHeader(p).Children[0].Kind = SegmentKind::Main; });
    QTest::newRow("the ring") << ProjectEdit{CellEdit{At({0}), ProjectColumn::Ring, true}}
                              << ChangedWorkedExample([&](Project& p) { MainHeader(p).Ring = true; });
    QTest::newRow("a consumption") << ProjectEdit{CellEdit{At({0, 0, 0}), ProjectColumn::Consumption, 3.0}}
                                   << ChangedWorkedExample([&](Project& p) { MainHeader(p).Children[0].Children[0].Consumption = 3; });
    const FittingCounts fittings{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("the fittings") << ProjectEdit{CellEdit{At({0}), ProjectColumn::Fittings, fittings}}
                                  << ChangedWorkedExample([&](Project& p) { MainHeader(p).Fittings = fittings; });
    QTest::newRow("a network's name") << ProjectEdit{CellEdit{{0, {}}, ProjectColumn::Name, std::string("Fabrika")}}
                                      << ChangedWorkedExample([](Project& p) { p.Networks[0].Name = "Fabrika"; });
    QTest::newRow("the inlet pressure") << ProjectEdit{CellEdit{{0, {}}, ProjectColumn::InletPressure, 8.0}}
                                        << ChangedWorkedExample([](Project& p) { p.Networks[0].InletPressure = 8; });
    const Segment drop{"Pres 3", SegmentKind::Connection, false, 10, 2, kTeeAndValve, {}};
    QTest::newRow("a segment put in") << ProjectEdit{RowInsertion{At({0, 0, 1}), drop}} << ChangedWorkedExample([&](Project& p) {
        auto& drops = MainHeader(p).Children[0].Children;
        drops.insert(drops.begin() + 1, drop);
    });
    QTest::newRow("a segment put in last") << ProjectEdit{RowInsertion{At({0, 1, 1}), drop}}
                                           << ChangedWorkedExample([&](Project& p) { MainHeader(p).Children[1].Children.push_back(drop); });
    const Network second{"İkinci", 6, {drop}};
    QTest::newRow("a network put in first") << ProjectEdit{RowInsertion{{0, {}}, second}}
                                            << ChangedWorkedExample([&](Project& p) { p.Networks.insert(p.Networks.begin(), second); });
    QTest::newRow("a segment with what is below it taken out")
        << ProjectEdit{RowRemoval{At({0, 0})}}
        << ChangedWorkedExample([&](Project& p) { MainHeader(p).Children.erase(MainHeader(p).Children.begin()); });
    QTest::newRow("the network taken out") << ProjectEdit{RowRemoval{{0, {}}}}
                                           << ChangedWorkedExample([](Project& p) { p.Networks.clear(); });
    QTest::newRow("a segment moved down") << ProjectEdit{RowMove{At({0, 0}), RowMove::Direction::Down}}
                                          << ChangedWorkedExample([&](Project& p) { std::swap(MainHeader(p).Children[0], MainHeader(p).Children[1]); });
    QTest::newRow("a segment moved up") << ProjectEdit{RowMove{At({0, 0, 1}), RowMove::Direction::Up}}
                                        << ChangedWorkedExample([&](Project& p) {
                                               auto& drops = MainHeader(p).Children[0].Children;
                                               std::swap(drops[0], drops[1]);
                                           });
    const Settings settings{0.2, 5, 8, 12};
    QTest::newRow("the settings") << ProjectEdit{SettingsEdit{settings}} << ChangedWorkedExample([&](Project& p) { p.Sizing = settings; });
    const ProjectTexts texts{"Yeni Fabrika", "B blok", "C. Demir", "Not\nikinci satır"};
    QTest::newRow("the texts") << ProjectEdit{TextsEdit{texts}} << ChangedWorkedExample([&](Project& p) { p.Texts = texts; });
}

void ProjectModelTest::anEditIsUndoneByTheEditItGivesBack() {
    QFETCH(ProjectEdit, edit);
    QFETCH(Project, edited);
    ProjectModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.Reset(WorkedExampleProject());
    QSignalSpy recomputed(&model, &ProjectModel::Recomputed);
    QVERIFY(CanApply(model.Contents(), edit));
    const ProjectEdit undo = model.Apply(edit);
    QCOMPARE(model.Contents(), edited);
    QCOMPARE(model.Sizings(), SizeNetworks(edited.Networks, edited.Sizing));
    QVERIFY(CanApply(model.Contents(), undo));
    const ProjectEdit redo = model.Apply(undo);
    QCOMPARE(model.Contents(), WorkedExampleProject());
    QCOMPARE(Shown(model, At({0, 0, 0}), ProjectColumn::OutletPressure), QStringLiteral("6,9004"));
    model.Apply(redo);
    QCOMPARE(model.Contents(), edited);
    QCOMPARE(recomputed.count(), 3);
}

void ProjectModelTest::whatIsTypedGoesToTheHook() {
    ProjectModel model;
    model.Reset(WorkedExampleProject());
    std::vector<ProjectEdit> handed;
    model.SetEditHook([&handed](const ProjectEdit& edit) { handed.push_back(edit); });
    QVERIFY(model.setData(model.IndexAt(At({0}), ProjectColumn::StraightLength), QStringLiteral("65")));
    QCOMPARE(handed.size(), std::size_t{1});
    QCOMPARE(model.Contents(), WorkedExampleProject());  // the hook applies it, or not
    model.Apply(handed.front());
    QCOMPARE(model.Contents().Networks[0].Segments[0].StraightLength, 65.0);
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::ProjectModelTest)
#include "project_model_test.moc"

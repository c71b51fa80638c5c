// The project's tree model: sound by Qt's own checks while rows come and go, the worked example's figures
// as the results table has them (tests/tools/reference_csv.py), what a typed value becomes, and every kind
// of edit undone by the edit it gives back and done again by that one's.

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "project/pipe_catalogue.h"
#include "project/project_file.h"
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
    // Qt Test runs init before each test function and data row, and cleanup after it, even when
    // the test failed. The expected texts, such as 6,9004 with its decimal comma, depend on this
    // locale.
    void init() { QLocale::setDefault(kTurkish); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theModelStaysSoundWhileRowsComeAndGo();
    void theTreeShowsTheFiguresOfTheResultsTable();
    void aRowWithAProblemWarnsAndSaysWhy();
    void aTypedValueIsReadAsTheWindowReadsItsInputs_data();
    void aTypedValueIsReadAsTheWindowReadsItsInputs();
    void anEditIsUndoneByTheEditItGivesBack_data();
    void anEditIsUndoneByTheEditItGivesBack();
    void whatIsTypedGoesToTheRecorder();
    void noSegmentGoesBelowItselfNorDeeperThanAFileHolds();
    void anotherRowsFigureIsShownAnewAfterAnEdit();
    void anEditAnnouncesTheRowsWhoseResultsMovedAndNoOthers_data();
    void anEditAnnouncesTheRowsWhoseResultsMovedAndNoOthers();
    void aVelocityAtItsLimitIsWithinIt_data();
    void aVelocityAtItsLimitIsWithinIt();
    void rowsDraggedTogetherMoveTogether();
};

namespace {

// Builds a place in the first network from child indexes, outermost first: At({0, 1}) is the
// second child of the first segment. An empty path, written {0, {}} in the tests, means the
// network's own row.
ProjectPlace At(std::vector<std::size_t> segment) { return {0, std::move(segment)}; }

// The cells of a row of the results table, its quotes taken off.
QStringList CsvCells(const QString& row) {
    // Splits at semicolons outside quotes. The row "a;b";c gives the two cells a;b and c, because
    // the first semicolon is met while quoted is true.
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row[i];
        if (c == u'"') {
            // Inside quotes a doubled quote stands for one literal quote: "a""b" reads as a"b. The
            // bounds check comes first, so a quote that ends the row is not looked past.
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
    // The last cell has no semicolon after it and is added here. An empty row therefore gives one
    // empty cell, and a; gives two.
    return cells << cell;
}

// Reads the display role. Where the model gives no value, the result is a null string, which
// compares equal to an empty one.
QString Shown(const ProjectModel& model, const ProjectPlace& place, ProjectColumn column) {
    return model.IndexAt(place, column).data().toString();
}

// Where the cells of the results table stand among the tree's columns.
const std::vector<std::pair<int, ProjectColumn>> kTableColumns{
    {0, ProjectColumn::Number},         {2, ProjectColumn::Name},          {3, ProjectColumn::Kind},
    {5, ProjectColumn::Consumption},    {6, ProjectColumn::Flow},          {7, ProjectColumn::EffectiveLength},
    {8, ProjectColumn::Share},          {9, ProjectColumn::MinimumDiameter}, {10, ProjectColumn::Pipe},
    {11, ProjectColumn::InnerDiameter}, {12, ProjectColumn::PressureLoss}, {13, ProjectColumn::InletPressure},
    {14, ProjectColumn::OutletPressure}, {15, ProjectColumn::AirVelocity}, {20, ProjectColumn::Note},
};

// Whether one of the dataChanged signals `changed` caught covers `cell`.
bool Announces(const QSignalSpy& changed, const QModelIndex& cell) {
    return std::any_of(changed.begin(), changed.end(), [&](const QList<QVariant>& signal) {
        const auto first = signal[0].value<QModelIndex>();
        const auto last = signal[1].value<QModelIndex>();
        return first.parent() == cell.parent() && first.row() <= cell.row() && cell.row() <= last.row() &&
               first.column() <= cell.column() && cell.column() <= last.column();
    });
}

}  // namespace

void ProjectModelTest::theModelStaysSoundWhileRowsComeAndGo() {
    ProjectDocument document;
    ProjectModel model(document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    document.Reset(WorkedExampleProject());
    Segment drop{"Pres 3", SegmentKind::Connection, false, 10, 2, kTeeAndValve, {}};
    const std::vector<ProjectEdit> edits{
        RowInsertion{At({0, 0, 2}), drop},
        RowMove{At({0, 0, 2}), RowMove::Direction::Up},
        RowMove{At({0, 0, 0}), RowMove::Direction::Down},
        RowRemoval{At({0, 1})},
        RowInsertion{{1, {}}, Network{"İkinci", 6, {drop}}},
        RowMove{{1, {}}, RowMove::Direction::Up},
        FieldEdit{At({0}), ProjectField::StraightLength, 80.0},
        SettingsEdit{{0.2, 6, 9, 15}},
        RowRelocation{ProjectPlace{1, {0, 0, 0}}, ProjectPlace{1, {0, 1}}},
        RowRelocation{ProjectPlace{1, {0, 1}}, ProjectPlace{0, {0, 0}}},
        RowRelocation{ProjectPlace{0, {0, 0}}, ProjectPlace{1, {1}}},
        RowRemoval{{0, {}}},
    };
    for (const ProjectEdit& edit : edits) {
        QVERIFY(CanApply(document.Contents(), edit));
        document.Apply(edit);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(Shown(model, {0, {}}, ProjectColumn::Name), QStringLiteral("Tesisat"));
}

void ProjectModelTest::theTreeShowsTheFiguresOfTheResultsTable() {
    ProjectDocument document;
    ProjectModel model(document);
    document.Reset(WorkedExampleProject());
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
    // The network's inlet pressure beside its name, where its segments show their kind.
    QCOMPARE(Shown(model, {0, {}}, ProjectColumn::Kind), QStringLiteral("7 bar"));
    QCOMPARE(Shown(model, {0, {}}, ProjectColumn::InletPressure), QString());
    QCOMPARE(Shown(model, At({0}), ProjectColumn::StraightLength), QStringLiteral("60"));
    QCOMPARE(Shown(model, At({0}), ProjectColumn::Fittings), QStringLiteral("4 × 90° Dirsek, 2 × T Parça, Düz Geçiş"));
    QCOMPARE(model.headerData(int(ProjectColumn::StraightLength), Qt::Horizontal).toString(), QStringLiteral("Uzunluk (m)"));
    QCOMPARE(model.IndexAt(At({0}), ProjectColumn::Ring).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void ProjectModelTest::aRowWithAProblemWarnsAndSaysWhy() {
    ProjectDocument document;
    ProjectModel model(document);
    Project project = WorkedExampleProject();
    project.Networks[0].Segments[0].Children[0].Children[0].StraightLength = 0;  // Pres 1
    document.Reset(project);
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
    QTest::newRow("an inlet pressure of 0") << ProjectPlace{0, {}} << int(ProjectColumn::Kind)
                                            << QVariant(u"0"_qs) << edit << QVariant() << int(ErrorNumber::InvalidArgument);
    QTest::newRow("an inlet pressure") << ProjectPlace{0, {}} << int(ProjectColumn::Kind) << QVariant(u"6,5"_qs)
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
    QTest::newRow("a network's inlet pressure is beside its name, not among the figures")
        << ProjectPlace{0, {}} << int(ProjectColumn::InletPressure) << QVariant(u"6,5"_qs) << edit << QVariant() << 0;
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
    ProjectDocument document;
    ProjectModel model(document);
    document.Reset(WorkedExampleProject());
    const QModelIndex index = model.IndexAt(place, static_cast<ProjectColumn>(column));
    const Outcome<std::optional<ProjectEdit>> edit = model.EditOf(index, typed, role);
    if (refused != 0) {
        QVERIFY(!edit.Succeeded());
        QCOMPARE(edit.ErrorNumber(), refused);
        QVERIFY(!edit.Message().isEmpty());
        QVERIFY(!model.setData(index, typed, role));  // nothing changes
        QCOMPARE(document.Contents(), WorkedExampleProject());
        return;
    }
    const bool takes = edit.Succeeded() && edit.Value().has_value();
    QCOMPARE(takes, taken.isValid());
    if (!takes) return;
    const FieldValue& value = std::get<FieldEdit>(*edit.Value()).Value;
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
    QCOMPARE(std::get<FieldEdit>(*edit.Value()).Place, place);
}

void ProjectModelTest::anEditIsUndoneByTheEditItGivesBack_data() {
    QTest::addColumn<ProjectEdit>("edit");
    QTest::addColumn<Project>("edited");
    QTest::newRow("a length") << ProjectEdit{FieldEdit{At({0}), ProjectField::StraightLength, 65.0}}
                              << ChangedWorkedExample([&](Project& p) { MainHeader(p).StraightLength = 65; });
    QTest::newRow("a name") << ProjectEdit{FieldEdit{At({0}), ProjectField::Name, std::string("Ana hat B")}}
                            << ChangedWorkedExample([&](Project& p) { MainHeader(p).Name = "Ana hat B"; });
    QTest::newRow("a kind") << ProjectEdit{FieldEdit{At({0, 0}), ProjectField::Kind, SegmentKind::Main}}
                            << ChangedWorkedExample([&](Project& p) { MainHeader(p).Children[0].Kind = SegmentKind::Main; });
    QTest::newRow("the ring") << ProjectEdit{FieldEdit{At({0}), ProjectField::Ring, true}}
                              << ChangedWorkedExample([&](Project& p) { MainHeader(p).Ring = true; });
    QTest::newRow("a consumption") << ProjectEdit{FieldEdit{At({0, 0, 0}), ProjectField::Consumption, 3.0}}
                                   << ChangedWorkedExample([&](Project& p) { MainHeader(p).Children[0].Children[0].Consumption = 3; });
    const FittingCounts fittings{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("the fittings") << ProjectEdit{FieldEdit{At({0}), ProjectField::Fittings, fittings}}
                                  << ChangedWorkedExample([&](Project& p) { MainHeader(p).Fittings = fittings; });
    QTest::newRow("a network's name") << ProjectEdit{FieldEdit{{0, {}}, ProjectField::Name, std::string("Fabrika")}}
                                      << ChangedWorkedExample([](Project& p) { p.Networks[0].Name = "Fabrika"; });
    QTest::newRow("the inlet pressure") << ProjectEdit{FieldEdit{{0, {}}, ProjectField::InletPressure, 8.0}}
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
    QTest::newRow("a segment below the one above it")
        << ProjectEdit{RowRelocation{At({0, 1}), At({0, 0, 2})}} << ChangedWorkedExample([&](Project& p) {
               auto& halls = MainHeader(p).Children;
               halls[0].Children.push_back(halls[1]);
               halls.pop_back();
           });
    QTest::newRow("a segment beside its parent")
        << ProjectEdit{RowRelocation{At({0, 0, 0}), At({0, 1})}} << ChangedWorkedExample([&](Project& p) {
               auto& halls = MainHeader(p).Children;
               halls.insert(halls.begin() + 1, halls[0].Children[0]);
               halls[0].Children.erase(halls[0].Children.begin());
           });
    QTest::newRow("a segment to the compressor room, after the header")
        << ProjectEdit{RowRelocation{At({0, 1, 0}), At({1})}} << ChangedWorkedExample([&](Project& p) {
               p.Networks[0].Segments.push_back(MainHeader(p).Children[1].Children[0]);
               MainHeader(p).Children[1].Children.clear();
           });
    const Settings settings{0.2, 5, 8, 12};
    QTest::newRow("the settings") << ProjectEdit{SettingsEdit{settings}} << ChangedWorkedExample([&](Project& p) { p.Sizing = settings; });
    const ProjectTexts texts{"Yeni Fabrika", "B blok", "C. Demir", "Not\nikinci satır"};
    QTest::newRow("the texts") << ProjectEdit{TextsEdit{texts}} << ChangedWorkedExample([&](Project& p) { p.Texts = texts; });
}

void ProjectModelTest::anEditIsUndoneByTheEditItGivesBack() {
    QFETCH(ProjectEdit, edit);
    QFETCH(Project, edited);
    ProjectDocument document;
    ProjectModel model(document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    document.Reset(WorkedExampleProject());
    QSignalSpy recomputed(&document, &ProjectDocument::Recomputed);
    QVERIFY(CanApply(document.Contents(), edit));
    const ProjectEdit undo = document.Apply(edit);
    QCOMPARE(document.Contents(), edited);
    QCOMPARE(document.Sizings(), SizeNetworks(edited.Networks, edited.Sizing, SeriesOfProject(edited)));
    QVERIFY(CanApply(document.Contents(), undo));
    const ProjectEdit redo = document.Apply(undo);
    QCOMPARE(document.Contents(), WorkedExampleProject());
    QCOMPARE(Shown(model, At({0, 0, 0}), ProjectColumn::OutletPressure), QStringLiteral("6,9004"));
    document.Apply(redo);
    QCOMPARE(document.Contents(), edited);
    QCOMPARE(recomputed.count(), 3);
}

void ProjectModelTest::whatIsTypedGoesToTheRecorder() {
    ProjectDocument document;
    ProjectModel model(document);
    document.Reset(WorkedExampleProject());
    std::vector<std::vector<ProjectEdit>> handed;
    QStringList texts;
    bool applies = false;
    document.SetRecorder([&](std::vector<ProjectEdit> edits, const QString& text) {
        handed.push_back(edits);
        texts << text;
        if (applies) {
            for (const ProjectEdit& edit : edits) document.Apply(edit);
        }
    });
    const QModelIndex length = model.IndexAt(At({0, 0, 0}), ProjectColumn::StraightLength);
    // A recorder that does not apply it: nothing changed, and setData says so.
    QVERIFY(!model.setData(length, QStringLiteral("65")));
    QCOMPARE(document.Contents(), WorkedExampleProject());
    applies = true;
    QVERIFY(model.setData(length, QStringLiteral("65")));
    QCOMPARE(handed.size(), std::size_t{2});
    QCOMPARE(handed.back().size(), std::size_t{1});
    QCOMPARE(document.Contents().Networks[0].Segments[0].Children[0].Children[0].StraightLength, 65.0);
    // The undo stack names the line and the field.
    QCOMPARE(texts.back(), QStringLiteral("Pres 1 — Uzunluk"));
    // The value it holds already: nothing to record.
    QVERIFY(model.setData(length, QStringLiteral("65,0")));
    QCOMPARE(handed.size(), std::size_t{2});
}

void ProjectModelTest::noSegmentGoesBelowItselfNorDeeperThanAFileHolds() {
    const Project example = WorkedExampleProject();
    QVERIFY(!CanApply(example, RowRelocation{At({0}), At({0, 0, 0})}));     // below itself
    QVERIFY(!CanApply(example, RowRelocation{At({0, 0}), At({0, 0})}));     // where it is
    QVERIFY(!CanApply(example, RowRelocation{At({0, 0}), At({0, 2})}));     // past the last
    QVERIFY(!CanApply(example, RowRelocation{{0, {}}, {0, {}}}));           // a network is no segment
    QVERIFY(CanApply(example, RowRelocation{At({0, 0}), At({0, 1})}));
    // A chain as deep as a file holds takes nothing below its last segment.
    Segment chain{"1", SegmentKind::Main, false, 1, 0, {}, {}};
    for (int level = 1; level < kMostSegmentLevels; ++level) chain = Segment{"1", SegmentKind::Main, false, 1, 0, {}, {chain}};
    Project deep = example;
    deep.Networks[0].Segments.push_back(chain);
    ProjectPlace last{0, {1}};
    while (SegmentAt(deep.Networks[0], last.Segment)->Children.size() == 1) last.Segment.push_back(0);
    last.Segment.push_back(0);
    QCOMPARE(last.Segment.size(), std::size_t(kMostSegmentLevels) + 1);
    QVERIFY(!CanApply(deep, RowInsertion{last, Segment{}}));
    QVERIFY(!CanApply(deep, RowRelocation{At({0, 1, 0}), last}));
    last.Segment.pop_back();
    QVERIFY(CanApply(deep, RowInsertion{last, Segment{}}));
    QVERIFY(CanApply(deep, RowInsertion{At({2}), chain}));
    QVERIFY(!CanApply(deep, RowInsertion{At({0, 0}), chain}));
}

void ProjectModelTest::anotherRowsFigureIsShownAnewAfterAnEdit() {
    // The worked example beside a second network, which no edit of the first may touch.
    Project project = WorkedExampleProject();
    project.Networks.push_back(Network{"İkinci", 6, {Segment{"Torna", SegmentKind::Main, false, 20, 1, {}, {}}}});
    ProjectDocument document;
    ProjectModel model(document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    document.Reset(project);
    const QModelIndex pres2 = model.IndexAt(At({0, 0, 1}), ProjectColumn::OutletPressure);
    QCOMPARE(pres2.data().toString(), QStringLiteral("6,9273"));  // tests/tools/reference_csv.py; now made and kept
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.IndexAt(At({0}), ProjectColumn::StraightLength), QStringLiteral("120")));

    // As a model made anew on the edited project shows it.
    ProjectDocument fresh;
    ProjectModel freshModel(fresh);
    fresh.Reset(document.Contents());
    const QString now = freshModel.IndexAt(At({0, 0, 1}), ProjectColumn::OutletPressure).data().toString();
    QVERIFY(now != QStringLiteral("6,9273"));
    QCOMPARE(pres2.data().toString(), now);
    const auto covers = [&](const QModelIndex& cell) { return Announces(changed, cell); };
    QVERIFY(covers(pres2));
    QVERIFY(covers(model.IndexAt(At({0}), ProjectColumn::StraightLength)));
    QVERIFY(covers(model.IndexAt(At({0, 1, 0}), ProjectColumn::Name)));  // whether it warns
    // Nothing of the other network, and no cell of a value the edit did not change.
    for (const ProjectPlace& place : {ProjectPlace{1, {}}, ProjectPlace{1, {0}}}) {
        for (int column = 0; column < kProjectColumnCount; ++column) {
            QVERIFY(!covers(model.IndexAt(place, static_cast<ProjectColumn>(column))));
        }
    }
    QVERIFY(!covers(model.IndexAt(At({0, 0, 1}), ProjectColumn::StraightLength)));
    QVERIFY(!covers(model.IndexAt(At({0, 0, 1}), ProjectColumn::Number)));
}

void ProjectModelTest::anEditAnnouncesTheRowsWhoseResultsMovedAndNoOthers_data() {
    QTest::addColumn<ProjectPlace>("place");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("someStay");  // whether some segment's result stays as it was
    QTest::newRow("a drop's length") << At({0, 0, 0}) << int(ProjectField::StraightLength) << QStringLiteral("40") << true;
    QTest::newRow("a drop's consumption") << At({0, 1, 0}) << int(ProjectField::Consumption) << QStringLiteral("0,5") << false;
    QTest::newRow("the header's length") << At({0}) << int(ProjectField::StraightLength) << QStringLiteral("120") << false;
    QTest::newRow("a drop's kind") << At({0, 0, 1}) << int(ProjectField::Kind)
                                   << QString::number(int(SegmentKind::Distribution)) << true;
    QTest::newRow("the inlet pressure") << ProjectPlace{0, {}} << int(ProjectField::InletPressure) << QStringLiteral("6") << false;
}

void ProjectModelTest::anEditAnnouncesTheRowsWhoseResultsMovedAndNoOthers() {
    QFETCH(ProjectPlace, place);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(bool, someStay);
    ProjectDocument document;
    ProjectModel model(document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    document.Reset(WorkedExampleProject());
    // Every cell shown once, so that each row keeps its figures' texts.
    const auto rows = [&] {
        std::vector<QModelIndex> all;
        const auto walk = [&](auto& self, const QModelIndex& parent) -> void {
            for (int row = 0; row < model.rowCount(parent); ++row) {
                const QModelIndex index = model.index(row, 0, parent);  // a copy: the walk below grows `all`
                all.push_back(index);
                self(self, index);
            }
        };
        walk(walk, {});
        return all;
    }();
    for (const QModelIndex& row : rows) {
        for (int column = 0; column < kProjectColumnCount; ++column) row.siblingAtColumn(column).data();
    }
    const NetworkSizing before = document.Sizings()[0];
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const auto edit = document.EditOf(place, static_cast<ProjectField>(field), typed);
    QVERIFY(edit.Succeeded() && edit.Value());
    QVERIFY(document.Change(*edit.Value()).Succeeded());

    ProjectDocument fresh;
    ProjectModel freshModel(fresh);
    fresh.Reset(document.Contents());
    const auto covers = [&](const QModelIndex& cell) { return Announces(changed, cell); };
    int kept = 0;
    for (const QModelIndex& row : rows) {
        const ProjectPlace at = model.PlaceOf(row);
        const std::optional<std::size_t> result =
            at.IsNetwork() ? std::nullopt : std::optional(static_cast<std::size_t>(
                                                std::find_if(before.Segments.begin(), before.Segments.end(),
                                                             [&](const SegmentResult& r) { return r.Path == at.Segment; }) -
                                                before.Segments.begin()));
        const bool moved = !result || !(before.Segments[*result] == document.Sizings()[0].Segments[*result]) ||
                           (at == place && field == int(ProjectField::Kind));
        kept += moved ? 0 : 1;
        for (int column = static_cast<int>(ProjectColumn::Pipe); column <= static_cast<int>(ProjectColumn::Note); ++column) {
            const QModelIndex cell = row.siblingAtColumn(column);
            // As a model made anew shows it, and announced where, and only where, its result moved.
            QCOMPARE(cell.data().toString(), freshModel.IndexAt(at, ProjectModel::ColumnOf(cell)).data().toString());
            QCOMPARE(covers(cell), moved);
        }
        QCOMPARE(row.data(ProjectModel::WarningRole), freshModel.IndexAt(at).data(ProjectModel::WarningRole));
    }
    QCOMPARE(kept > 0, someStay);
}

void ProjectModelTest::aVelocityAtItsLimitIsWithinIt_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<ProjectPlace>("fastest");  // the segment of the kind with the highest velocity
    QTest::addColumn<QString>("pipe");          // its pipe in the worked example (tests/tools/reference_csv.py)
    QTest::newRow("the header") << int(SegmentKind::Main) << At({0}) << QStringLiteral("2 1/2\" (DN 65)");
    QTest::newRow("a distribution line") << int(SegmentKind::Distribution) << At({0, 0}) << QStringLiteral("2\" (DN 50)");
    QTest::newRow("a drop") << int(SegmentKind::Connection) << At({0, 0, 0}) << QStringLiteral("1\" (DN 25)");
}

void ProjectModelTest::aVelocityAtItsLimitIsWithinIt() {
    QFETCH(int, kind);
    QFETCH(ProjectPlace, fastest);
    QFETCH(QString, pipe);
    ProjectDocument document;
    ProjectModel model(document);
    document.Reset(WorkedExampleProject());
    // The kind's limit at its smallest that the worked example's sizes meet: the velocity of its fastest
    // segment, exactly.
    double velocity = 0;
    for (const SegmentResult& result : document.Sizings()[0].Segments) {
        if (SegmentAt(document.Contents().Networks[0], result.Path)->Kind == SegmentKind(kind)) {
            velocity = std::max(velocity, result.AirVelocity);
        }
    }
    Settings settings = document.Contents().Sizing;
    double& limit = SegmentKind(kind) == SegmentKind::Main           ? settings.MainVelocityLimit
                    : SegmentKind(kind) == SegmentKind::Distribution ? settings.DistributionVelocityLimit
                                                                     : settings.ConnectionVelocityLimit;
    limit = velocity;
    document.Apply(SettingsEdit{settings});
    const QModelIndex shown = model.IndexAt(fastest, ProjectColumn::Pipe);
    QCOMPARE(shown.data().toString(), pipe);
    QVERIFY(!shown.data(ProjectModel::WarningRole).toBool());
    // A hair below it, the size is too small for it: a larger one, and still no warning.
    limit = std::nextafter(velocity, 0.0);
    document.Apply(SettingsEdit{settings});
    QVERIFY(shown.data().toString() != pipe);
    QVERIFY(!shown.data(ProjectModel::WarningRole).toBool());
}

void ProjectModelTest::rowsDraggedTogetherMoveTogether() {
    ProjectDocument document;
    ProjectModel model(document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    document.Reset(WorkedExampleProject());
    std::vector<std::size_t> steps;
    document.SetRecorder([&](std::vector<ProjectEdit> edits, const QString&) {
        steps.push_back(edits.size());
        for (const ProjectEdit& edit : edits) document.Apply(edit);
    });
    // Pres 1 and Boya kabini, with the cells of each row and a row twice, dropped on B holü: its last lines.
    std::unique_ptr<QMimeData> dragged(model.mimeData({model.IndexAt(At({0, 1, 0}), ProjectColumn::Kind),
                                                       model.IndexAt(At({0, 0, 0})), model.IndexAt(At({0, 1, 0}))}));
    QVERIFY(dragged != nullptr);
    QVERIFY(model.dropMimeData(dragged.get(), Qt::MoveAction, -1, 0, model.IndexAt(At({0, 1}))));
    QCOMPARE(document.Contents(), ChangedWorkedExample([](Project& p) {
                 auto& halls = MainHeader(p).Children;
                 const Segment pres1 = halls[0].Children[0];
                 halls[0].Children.erase(halls[0].Children.begin());
                 halls[1].Children.insert(halls[1].Children.begin(), pres1);
             }));
    QCOMPARE(steps, std::vector<std::size_t>{4});  // one step: two taken out, two put in
    // What another tree dragged is segments put in, never places of this one.
    ProjectDocument other;
    ProjectModel otherModel(other);
    other.Reset(WorkedExampleProject());
    dragged.reset(otherModel.mimeData({otherModel.IndexAt(At({0}))}));
    QVERIFY(model.dropMimeData(dragged.get(), Qt::MoveAction, 0, 0, model.IndexAt({0, {}})));
    QCOMPARE(document.Contents().Networks[0].Segments.size(), std::size_t{2});
    QCOMPARE(document.Contents().Networks[0].Segments[0], WorkedExampleProject().Networks[0].Segments[0]);
}

}  // namespace tesmiran

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tesmiran::ProjectModelTest)
#include "project_model_test.moc"

// The project window's tree as a table to read and type into: the columns' widths follow their texts and
// keep a width the user set; the columns shown are kept in the settings by their keys; the names' view
// stays in step with the tree; the keyboard goes and edits as in a table; the window opens within the screen;
// a screen reader finds the ring as a check box and the editor of a cell in the tree. Every dialog is a stand-in.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <tuple>

#include "project/project_file.h"
#include "sizing/pipe_sizing.h"
#include "tests/locales.h"
#include "tests/project/worked_example.h"
#include "texts/network_texts.h"
#include "texts/project_column_keys.h"
#include "window/column_choice.h"
#include "window/column_widths.h"
#include "window/frozen_name_column.h"
#include "window/project_tree.h"
#include "window/project_window.h"

namespace tesmiran {

class ProjectTreeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(kTurkish); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theColumnsWidenToTheirTextsAndNeverNarrow();
    void aWidthTheUserSetIsKept();
    void theColumnsShownAreKeptByTheirKeys();
    void theNamesStayInViewAndInStep();
    void theKeysGoAsInATable_data();
    void theKeysGoAsInATable();
    void typingOnACellEditsItAndTabGoesAlongTheRow();
    void theWindowOpensWithinTheScreen();
    void aRightClickOnANameIsOneOnTheTree();
    void aScreenReaderFindsTheRingAndTheEditor();
};

namespace {

// A window over settings of its own, its dialogs stand-ins that answer nothing; shown, so that keys reach it.
class ShownWindow {
public:
    ShownWindow() : ShownWindow(std::make_shared<QTemporaryDir>()) {}
    explicit ShownWindow(std::shared_ptr<QTemporaryDir> folder)
        : folder_(std::move(folder)),
          window(std::make_unique<QSettings>(folder_->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat),
                 folder_->filePath(QStringLiteral("recovery"))) {
        ProjectWindow::Dialogs dialogs = ProjectWindow::PlatformDialogs();
        dialogs.Present = [this](QWidget&, const ShownError& message) { messages << message.Text; };
        dialogs.AskSaveChanges = [](QWidget&, const QString&) { return ProjectWindow::SaveAnswer::Discard; };
        window.SetDialogs(dialogs);
        window.show();
        window.activateWindow();
    }

    bool Shown() { return QTest::qWaitForWindowActive(&window); }
    bool Open(const Project& project) {
        const QString path = folder_->filePath(QStringLiteral("project.tesmiran"));
        return WriteProjectFile(project, path).Succeeded() && window.OpenProject(path);
    }
    ProjectTree& Tree() { return *window.findChild<ProjectTree*>(QStringLiteral("ProjectTree")); }
    QTreeView& Names() { return *window.findChild<QTreeView*>(QStringLiteral("FrozenNames")); }
    QHeaderView& Header() { return *Tree().header(); }
    int Width(ProjectColumn column) { return Header().sectionSize(static_cast<int>(column)); }
    QModelIndex Cell(const ProjectPlace& place, ProjectColumn column) { return window.Model().IndexAt(place, column); }
    QAction* Action(const QString& name) { return window.findChild<QAction*>(name); }
    QString SettingsPath() const { return folder_->filePath(QStringLiteral("settings.ini")); }
    const std::shared_ptr<QTemporaryDir>& Folder() const { return folder_; }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    // Types into whatever has the keyboard, key by key, as a user does (the first key may open an editor).
    void Type(const QString& text) {
        for (const QChar c : text) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QApplication::processEvents();
        }
    }

private:
    std::shared_ptr<QTemporaryDir> folder_;

public:
    ProjectWindow window;
    QStringList messages;
};

ProjectPlace At(std::vector<std::size_t> segment) { return {0, std::move(segment)}; }

// The width a text takes in a cell of `view`, its margins included.
int TextWidth(const QTreeView& view, const QString& text) {
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return view.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

}  // namespace

void ProjectTreeTest::theColumnsWidenToTheirTextsAndNeverNarrow() {
    ShownWindow shown;
    QVERIFY(shown.Shown());
    // A new project: before any line, the kind and the pipe already fit every text they can hold.
    for (SegmentKind kind : {SegmentKind::Main, SegmentKind::Distribution, SegmentKind::Connection}) {
        QVERIFY(shown.Width(ProjectColumn::Kind) >= TextWidth(shown.Tree(), SegmentKindName(kind)));
    }
    for (const StandardPipeSize& size : StandardPipeSizes) {
        QVERIFY(shown.Width(ProjectColumn::Pipe) >= TextWidth(shown.Tree(), QString::fromStdString(PipeSizeText(size))));
    }
    // A network and a line typed from the keyboard: the name fits, indented under its network.
    shown.Tree().setFocus();
    shown.Action(QStringLiteral("AddNetworkAction"))->trigger();
    shown.Type(QStringLiteral("Fabrika"));
    shown.Key(Qt::Key_Return);
    shown.Key(Qt::Key_Insert);
    const QString name = QStringLiteral("Kompresor dairesinden gelen uzun ana hat");
    shown.Type(name);
    shown.Key(Qt::Key_Return);
    QApplication::processEvents();
    const QModelIndex line = shown.Cell(At({0}), ProjectColumn::Name);
    QCOMPARE(line.data().toString(), name);
    const int nameWidth = shown.Width(ProjectColumn::Name);
    QVERIFY2(shown.Tree().visualRect(line).right() <= nameWidth &&
                 shown.Tree().visualRect(line).left() + TextWidth(shown.Tree(), name) <= nameWidth,
             qPrintable(QString::number(nameWidth)));
    // The names' view has the tree's width for them.
    QCOMPARE(shown.Names().header()->sectionSize(0), nameWidth);
    // A shorter name leaves the column as wide as it was.
    shown.Tree().setCurrentIndex(line);
    shown.Key(Qt::Key_F2);
    shown.Type(QStringLiteral("Ana"));
    shown.Key(Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(line.data().toString(), QStringLiteral("Ana"));
    QCOMPARE(shown.Width(ProjectColumn::Name), nameWidth);
}

void ProjectTreeTest::aWidthTheUserSetIsKept() {
    ShownWindow shown;
    QVERIFY(shown.Shown());
    QVERIFY(shown.Open(WorkedExampleProject()));
    // The user drags the name column's edge narrower, in the names' header that lies over the tree's.
    QHeaderView& header = *shown.Names().header();
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, QPoint(header.sectionSize(0) - 1, header.height() / 2));
    header.resizeSection(0, 60);
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, QPoint(59, header.height() / 2));
    QApplication::processEvents();
    QVERIFY(shown.window.findChild<ColumnWidths*>()->SetByUser(0));
    // A longer name keeps that width; another column still follows its texts.
    const int length = shown.Width(ProjectColumn::StraightLength);
    QVERIFY(shown.window.Model().IndexAt(At({0})).isValid());
    shown.Tree().setFocus();
    shown.Tree().setCurrentIndex(shown.Cell(At({0}), ProjectColumn::Name));
    shown.Key(Qt::Key_F2);
    shown.Type(QStringLiteral("Ana hat, kompresor dairesinden A ve B hollerine"));
    shown.Key(Qt::Key_Return);
    shown.Tree().setCurrentIndex(shown.Cell(At({0}), ProjectColumn::StraightLength));
    shown.Type(QStringLiteral("12345678901234567"));
    shown.Key(Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(shown.messages, QStringList());
    QCOMPARE(shown.Width(ProjectColumn::Name), 60);
    QCOMPARE(shown.Names().header()->sectionSize(0), 60);
    QVERIFY(shown.Width(ProjectColumn::StraightLength) > length);
    QVERIFY(shown.Width(ProjectColumn::StraightLength) >= TextWidth(shown.Tree(), QStringLiteral("12345678901234567")));
}

void ProjectTreeTest::theColumnsShownAreKeptByTheirKeys() {
    // One key for each column, and the column of each key.
    QSet<QString> keys;
    for (int i = 0; i < kProjectColumnCount; ++i) {
        const auto column = static_cast<ProjectColumn>(i);
        keys.insert(ColumnKey(column));
        QCOMPARE(ColumnOfKey(ColumnKey(column)), std::optional<ProjectColumn>(column));
    }
    QCOMPARE(keys.size(), kProjectColumnCount);
    QCOMPARE(ColumnOfKey(QStringLiteral("dew-point")), std::nullopt);
    auto folder = std::make_shared<QTemporaryDir>();
    {
        ShownWindow shown(folder);
        QVERIFY(shown.Shown());
        // At first: what an engineer reads first, and no more.
        for (int i = 0; i < kProjectColumnCount; ++i) {
            const auto column = static_cast<ProjectColumn>(i);
            QCOMPARE(!shown.Tree().isColumnHidden(i), ShownAtFirst(column));
            if (column != ProjectColumn::Name) {
                QCOMPARE(shown.Action(QStringLiteral("Column:") + ColumnKey(column))->isChecked(), ShownAtFirst(column));
            }
        }
        // The menu bar's "Sütunlar" and the header's context menu are one menu.
        QMenu* menu = shown.window.findChild<QMenu*>(QStringLiteral("ColumnsMenu"));
        QVERIFY(menu != nullptr);
        QVERIFY(shown.window.menuBar()->actions().contains(menu->menuAction()));
        QCOMPARE(menu->title(), QStringLiteral("&Sütunlar"));
        QCOMPARE(shown.Header().contextMenuPolicy(), Qt::CustomContextMenu);
        // Asked for on the names' header too, which lies over the tree's first column.
        QSignalSpy asked(&shown.Header(), &QWidget::customContextMenuRequested);
        emit shown.Names().header()->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(asked.count(), 1);
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        // The ring shown, the note hidden.
        shown.Action(QStringLiteral("Column:ring"))->trigger();
        shown.Action(QStringLiteral("Column:note"))->trigger();
        QVERIFY(!shown.Tree().isColumnHidden(int(ProjectColumn::Ring)));
        QVERIFY(shown.Tree().isColumnHidden(int(ProjectColumn::Note)));
    }
    QSettings settings(folder->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    QStringList shownKeys = settings.value(QLatin1String(ColumnChoice::kShownKey)).toStringList();
    QStringList hiddenKeys = settings.value(QLatin1String(ColumnChoice::kHiddenKey)).toStringList();
    QVERIFY(shownKeys.contains(QStringLiteral("ring")));
    QVERIFY(hiddenKeys.contains(QStringLiteral("note")));
    QVERIFY(!shownKeys.contains(QStringLiteral("note")));
    // A key of a later version's column stays as it was; a column this version has but the settings do not
    // name takes its default (here the pipe, shown at first).
    shownKeys.removeAll(QStringLiteral("pipe"));
    settings.setValue(QLatin1String(ColumnChoice::kShownKey), shownKeys + QStringList{QStringLiteral("dew-point")});
    settings.setValue(QLatin1String(ColumnChoice::kHiddenKey), hiddenKeys + QStringList{QStringLiteral("wall-thickness")});
    settings.sync();
    {
        ShownWindow again(folder);
        QVERIFY(again.Shown());
        QVERIFY(!again.Tree().isColumnHidden(int(ProjectColumn::Ring)));
        QVERIFY(again.Tree().isColumnHidden(int(ProjectColumn::Note)));
        QVERIFY(!again.Tree().isColumnHidden(int(ProjectColumn::Pipe)));
        QVERIFY(again.Action(QStringLiteral("Column:ring"))->isChecked());
        // The first columns again, and the later version's keys kept.
        again.Action(QStringLiteral("FirstColumnsAction"))->trigger();
        QVERIFY(again.Tree().isColumnHidden(int(ProjectColumn::Ring)));
        QVERIFY(!again.Tree().isColumnHidden(int(ProjectColumn::Note)));
        QVERIFY(!again.Action(QStringLiteral("Column:ring"))->isChecked());
    }
    settings.sync();
    QVERIFY(settings.value(QLatin1String(ColumnChoice::kShownKey)).toStringList().contains(QStringLiteral("dew-point")));
    QVERIFY(settings.value(QLatin1String(ColumnChoice::kHiddenKey)).toStringList().contains(QStringLiteral("wall-thickness")));
    QVERIFY(settings.value(QLatin1String(ColumnChoice::kHiddenKey)).toStringList().contains(QStringLiteral("ring")));
}

void ProjectTreeTest::theNamesStayInViewAndInStep() {
    ShownWindow shown;
    shown.window.resize(700, 300);
    QVERIFY(shown.Shown());
    Project project = WorkedExampleProject();
    // Rows enough to scroll.
    for (int i = 0; i < 30; ++i) {
        project.Networks[0].Segments[0].Children[1].Children.push_back(
            {"Makine " + std::to_string(i + 1), SegmentKind::Connection, false, 5, 0.5, {}, {}});
    }
    QVERIFY(shown.Open(project));
    ProjectTree& tree = shown.Tree();
    QTreeView& names = shown.Names();
    QCOMPARE(names.model(), tree.model());
    QCOMPARE(names.selectionModel(), tree.selectionModel());
    const auto inStep = [&] {
        QApplication::processEvents();
        if (names.verticalScrollBar()->value() != tree.verticalScrollBar()->value()) return false;
        for (QModelIndex row = tree.indexAt(QPoint(1, 1)).siblingAtColumn(0); row.isValid(); row = tree.indexBelow(row)) {
            if (names.visualRect(row) != tree.visualRect(row).translated(-tree.visualRect(row).left() + names.visualRect(row).left(), 0)) {
                return false;
            }
            if (names.isExpanded(row) != tree.isExpanded(row)) return false;
            if (tree.visualRect(row).top() > tree.viewport()->height()) break;
        }
        return true;
    };
    QVERIFY(inStep());
    // Scrolled down in either, closed and opened in either.
    tree.verticalScrollBar()->setValue(tree.verticalScrollBar()->maximum());
    QVERIFY(inStep());
    names.verticalScrollBar()->setValue(0);
    QCOMPARE(tree.verticalScrollBar()->value(), 0);
    QVERIFY(inStep());
    tree.collapse(shown.Cell(At({0, 0}), ProjectColumn::Name));
    QVERIFY(!names.isExpanded(shown.Cell(At({0, 0}), ProjectColumn::Name)));
    QVERIFY(inStep());
    names.expand(shown.Cell(At({0, 0}), ProjectColumn::Name));
    QVERIFY(tree.isExpanded(shown.Cell(At({0, 0}), ProjectColumn::Name)));
    QVERIFY(inStep());
    // Along the row to the note: the tree scrolls, the names stay where they are, the note beside them.
    tree.setFocus();
    tree.setCurrentIndex(shown.Cell(At({0, 1}), ProjectColumn::Name));
    const QPoint namesAt = names.pos();
    for (int i = 0; i < kProjectColumnCount; ++i) shown.Key(Qt::Key_Right);
    QCOMPARE(tree.currentIndex(), shown.Cell(At({0, 1}), ProjectColumn::Note));
    QVERIFY(tree.horizontalScrollBar()->value() > 0);
    QCOMPARE(names.pos(), namesAt);
    QVERIFY(names.isVisible());
    QVERIFY(tree.visualRect(tree.currentIndex()).left() >= tree.header()->sectionSize(0));
    // Back to the name: nothing scrolls, the name is in view all the same.
    const int across = tree.horizontalScrollBar()->value();
    tree.setCurrentIndex(shown.Cell(At({0, 1}), ProjectColumn::Name));
    QCOMPARE(tree.horizontalScrollBar()->value(), across);
    // The tree keeps the keyboard; the names' view is no stop of Tab.
    QCOMPARE(names.focusPolicy(), Qt::NoFocus);
}

void ProjectTreeTest::theKeysGoAsInATable_data() {
    QTest::addColumn<ProjectPlace>("from");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<ProjectPlace>("to");
    QTest::addColumn<int>("toColumn");
    const int name = int(ProjectColumn::Name);
    const int length = int(ProjectColumn::StraightLength);
    QTest::newRow("Home: the first segment, not the network") << At({0, 1, 0}) << length << int(Qt::Key_Home)
                                                             << int(Qt::NoModifier) << At({0}) << length;
    QTest::newRow("Home on the network's row") << ProjectPlace{0, {}} << name << int(Qt::Key_Home) << int(Qt::NoModifier)
                                               << At({0}) << name;
    QTest::newRow("Ctrl+Up on a first child: nowhere") << At({0, 0, 0}) << name << int(Qt::Key_Up)
                                                       << int(Qt::ControlModifier) << At({0, 0, 0}) << name;
    QTest::newRow("Ctrl+Down on a last child: nowhere") << At({0, 1, 0}) << name << int(Qt::Key_Down)
                                                        << int(Qt::ControlModifier) << At({0, 1, 0}) << name;
    QTest::newRow("Left on a line with nothing below: its parent") << At({0, 0, 1}) << name << int(Qt::Key_Left)
                                                                   << int(Qt::NoModifier) << At({0, 0}) << name;
    QTest::newRow("Left on the network: it stays open") << ProjectPlace{0, {}} << name << int(Qt::Key_Left)
                                                        << int(Qt::NoModifier) << ProjectPlace{0, {}} << name;
    QTest::newRow("Right past the hidden columns") << At({0}) << name << int(Qt::Key_Right) << int(Qt::NoModifier)
                                                   << At({0}) << int(ProjectColumn::Kind);
}

void ProjectTreeTest::theKeysGoAsInATable() {
    QFETCH(ProjectPlace, from);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(ProjectPlace, to);
    QFETCH(int, toColumn);
    ShownWindow shown;
    QVERIFY(shown.Shown());
    QVERIFY(shown.Open(WorkedExampleProject()));
    shown.Tree().setFocus();
    shown.Tree().setCurrentIndex(shown.Cell(from, static_cast<ProjectColumn>(column)));
    shown.Key(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shown.Tree().currentIndex(), shown.Cell(to, static_cast<ProjectColumn>(toColumn)));
    QVERIFY(shown.Tree().isExpanded(shown.Cell({0, {}}, ProjectColumn::Name)));
    // Nothing moved: the moves that cannot be are none.
    QCOMPARE(shown.window.Model().Contents(), WorkedExampleProject());
}

void ProjectTreeTest::typingOnACellEditsItAndTabGoesAlongTheRow() {
    ShownWindow shown;
    QVERIFY(shown.Shown());
    QVERIFY(shown.Open(WorkedExampleProject()));
    ProjectTree& tree = shown.Tree();
    tree.setFocus();
    // "Alt Hat Ekle" has a key of its own.
    QCOMPARE(shown.Action(QStringLiteral("AddChildAction"))->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Insert));
    // Typed on the length, the length: the typed text in place of the old.
    tree.setCurrentIndex(shown.Cell(At({0, 0, 0}), ProjectColumn::StraightLength));
    shown.Type(QStringLiteral("15"));
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(field != nullptr);
    QCOMPARE(field->text(), QStringLiteral("15"));
    // Tab takes it and edits the next cell shown of the row that is edited in place: the consumption.
    shown.Key(Qt::Key_Tab);
    QCOMPARE(shown.window.Model().Contents().Networks[0].Segments[0].Children[0].Children[0].StraightLength, 15.0);
    QCOMPARE(tree.currentIndex(), shown.Cell(At({0, 0, 0}), ProjectColumn::Consumption));
    field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(field != nullptr);
    shown.Type(QStringLiteral("3"));
    // Shift+Tab back to the length, past nothing that is not typed.
    shown.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(shown.window.Model().Contents().Networks[0].Segments[0].Children[0].Children[0].Consumption, 3.0);
    QCOMPARE(tree.currentIndex(), shown.Cell(At({0, 0, 0}), ProjectColumn::StraightLength));
    shown.Key(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &tree);
    // A name typed over, in the names' view where it is seen; Tab from it to the kind.
    tree.setCurrentIndex(shown.Cell(At({0, 0, 0}), ProjectColumn::Name));
    shown.Type(QStringLiteral("-Pres"));
    field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(field != nullptr);
    QCOMPARE(field->parentWidget()->parentWidget(), &shown.Names());
    QCOMPARE(field->text(), QStringLiteral("-Pres"));
    shown.Key(Qt::Key_Tab);
    QCOMPARE(shown.window.Model().Contents().Networks[0].Segments[0].Children[0].Children[0].Name, "-Pres");
    QVERIFY(qobject_cast<QComboBox*>(QApplication::focusWidget()) != nullptr);
    QCOMPARE(tree.currentIndex(), shown.Cell(At({0, 0, 0}), ProjectColumn::Kind));
    shown.Key(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &tree);
    // The rows stayed open: "-" typed a name rather than closing one.
    QVERIFY(tree.isExpanded(shown.Cell(At({0, 0}), ProjectColumn::Name)));
}

void ProjectTreeTest::theWindowOpensWithinTheScreen() {
    // Placed where its frame would run off the screen's right and bottom edges, and asked to be wider than it.
    auto folder = std::make_shared<QTemporaryDir>();
    ProjectWindow window(std::make_unique<QSettings>(folder->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat),
                         folder->filePath(QStringLiteral("recovery")));
    const QRect room = window.screen()->availableGeometry();
    QVERIFY(window.width() <= room.width());
    window.move(room.right() - 100, room.bottom() - 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(room.contains(window.frameGeometry()));
}

void ProjectTreeTest::aRightClickOnANameIsOneOnTheTree() {
    ShownWindow shown;
    QVERIFY(shown.Shown());
    QVERIFY(shown.Open(WorkedExampleProject()));
    ProjectTree& tree = shown.Tree();
    tree.setContextMenuPolicy(Qt::CustomContextMenu);
    QList<QModelIndex> asked;
    connect(&tree, &QWidget::customContextMenuRequested, this, [&](const QPoint&) { asked << tree.currentIndex(); });
    QTreeView& names = shown.Names();
    const QModelIndex pres = shown.Cell(At({0, 0, 0}), ProjectColumn::Name);
    const QPoint at = names.visualRect(pres).center();
    QTest::mouseClick(names.viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, names.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(names.viewport(), &menu);
    QCOMPARE(asked, QList<QModelIndex>{pres});
    QCOMPARE(QApplication::focusWidget(), &tree);
}

void ProjectTreeTest::aScreenReaderFindsTheRingAndTheEditor() {
    ShownWindow shown;
    QVERIFY(shown.Shown());
    QVERIFY(shown.Open(WorkedExampleProject()));
    ProjectTree& tree = shown.Tree();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&tree);
    QVERIFY(reader != nullptr && reader->tableInterface() != nullptr);
    QAccessibleTableInterface& table = *reader->tableInterface();
    // The rows shown, in order: the network, Ana hat, A holü, Pres 1, …
    QCOMPARE(table.rowCount(), 7);
    QCOMPARE(table.cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Ana hat"));
    QCOMPARE(table.columnDescription(int(ProjectColumn::StraightLength)), QStringLiteral("Uzunluk (m)"));
    // Numbered as Qt's views number their cells in the focus they report: the header's row first.
    QCOMPARE(reader->child((1 + 1) * kProjectColumnCount + int(ProjectColumn::StraightLength))->text(QAccessible::Name),
             QStringLiteral("60"));
    // A ring unchecked and checked: named, a check box, its state.
    QAccessibleInterface* ring = table.cellAt(1, int(ProjectColumn::Ring));
    QCOMPARE(ring->text(QAccessible::Name), QStringLiteral("Halka"));
    QCOMPARE(ring->role(), QAccessible::CheckBox);
    QVERIFY(ring->state().checkable);
    QVERIFY(!ring->state().checked);
    ring->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(shown.window.Model().Contents().Networks[0].Segments[0].Ring);
    ring = table.cellAt(1, int(ProjectColumn::Ring));
    QVERIFY(ring->state().checked);
    QVERIFY(!ring->text(QAccessible::Name).isEmpty());
    // While a cell is edited, its editor is in the tree, named by its column, with the cell's text; in the
    // names' view for a name.
    const auto editor = [&]() -> QAccessibleInterface* {
        QAccessibleInterface* holder = reader->child(reader->childCount() - 1);
        if (holder == nullptr || holder->role() == QAccessible::Cell || holder->role() == QAccessible::TreeItem) return nullptr;
        if (reader->indexOfChild(holder) != reader->childCount() - 1) return nullptr;
        return holder->focusChild();
    };
    QVERIFY(editor() == nullptr);
    tree.setFocus();
    for (const auto& [column, caption, text] : {std::tuple{ProjectColumn::StraightLength, "Uzunluk (m)", "60"},
                                                std::tuple{ProjectColumn::Name, "Ad", "Ana hat"}}) {
        tree.setCurrentIndex(shown.Cell(At({0}), column));
        shown.Key(Qt::Key_F2);
        QAccessibleInterface* field = editor();
        QVERIFY2(field != nullptr, caption);
        QCOMPARE(field->text(QAccessible::Name), QString::fromUtf8(caption));
        QCOMPARE(field->text(QAccessible::Value), QString::fromUtf8(text));
        QVERIFY(field->state().focused);
        shown.Key(Qt::Key_Escape);
        QVERIFY(editor() == nullptr);
    }
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::ProjectTreeTest)
#include "project_tree_test.moc"

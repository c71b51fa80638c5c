// The schematic beside the project window's tree: the selection both ways, F2 and the double click opening
// the row in the tree, the arrow keys along the lines, the view following an edit (laying out only the network
// that changed), the lines named for a screen reader, the dock's state kept in the settings, and its
// pictures written.

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeView>
#include <QWheelEvent>
#include <QtTest>

#include "project/project_model.h"
#include "report/schematic_painting.h"
#include "tests/window/contrast.h"
#include "tests/window/dark_palette.h"
#include "window/profile_view.h"
#include "window/project_window.h"
#include "window/schematic_dock.h"
#include "window/schematic_view.h"

namespace tesmiran {
namespace {

QString fixture;

// A window on the worked example with settings of its own, whose file dialog answers `savePath`.
struct Window {
    // The settings in `settingsFile`, or in the window's own folder.
    explicit Window(const QString& settingsFile = {})
        : window(std::make_unique<QSettings>(settingsFile.isEmpty() ? folder.filePath(QStringLiteral("settings.ini")) : settingsFile,
                                             QSettings::IniFormat),
                 folder.filePath(QStringLiteral("r"))) {
        ProjectWindow::Dialogs dialogs = ProjectWindow::PlatformDialogs();
        dialogs.Present = [this](QWidget&, const ShownError& message) { messages << message.Text; };
        dialogs.AskSavePath = [this](QWidget&, const QString&, const QString&, const QString&) { return savePath; };
        window.SetDialogs(dialogs);
    }
    SchematicView& View() { return window.Schematic().Schematic(); }
    QTreeView& Tree() { return *window.findChild<QTreeView*>(QStringLiteral("ProjectTree")); }
    QModelIndex Row(std::vector<std::size_t> segment) { return window.Model().IndexAt({0, std::move(segment)}); }
    void Show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Whether a cell of the tree has its field open, with the focus.
    bool EditingInTree() {
        QWidget* focus = QApplication::focusWidget();
        return qobject_cast<QLineEdit*>(focus) != nullptr && Tree().isAncestorOf(focus);
    }

    QTemporaryDir folder;
    ProjectWindow window;
    QStringList messages;
    QString savePath;
};

}  // namespace

class SchematicViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        static QTemporaryDir folder;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath(QStringLiteral("settings")));
        fixture = folder.filePath(QStringLiteral("worked_example.tesmiran"));
        QVERIFY(QFile::copy(QStringLiteral(":/fixtures/worked_example.tesmiran"), fixture));
        QVERIFY(QFile::setPermissions(fixture, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }

    void aClickSelectsTheRowAndTheTreesRowIsHighlighted() {
        Window w;
        QVERIFY(w.window.OpenProject(fixture));
        w.Show();
        SchematicView& view = w.View();
        QCOMPARE(view.Layouts().size(), 1u);
        QCOMPARE(view.Layouts()[0].Lines.size(), 6u);
        // B holü in the schematic: its row in the tree.
        const QRectF bHall = view.ViewportRectOf(0, 4);
        QVERIFY(!bHall.isEmpty());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, bHall.center().toPoint());
        QCOMPARE(w.window.Model().PlaceOf(w.Tree().currentIndex()), (ProjectPlace{0, {0, 1}}));
        // Pres 2 in the tree: highlighted here, and in view.
        w.Tree().setCurrentIndex(w.Row({0, 0, 1}));
        QCOMPARE(view.Highlighted(), (std::optional<std::pair<std::size_t, std::size_t>>({0, 3})));
        QVERIFY(QRectF(view.viewport()->rect()).intersects(view.ViewportRectOf(0, 3)));
        // The network's row is no line.
        w.Tree().setCurrentIndex(w.window.Model().IndexAt({0, {}}));
        QVERIFY(!view.Highlighted());
    }

    void theArrowsMoveAlongTheLinesAndF2OpensTheRowInTheTree() {
        Window w;
        QVERIFY(w.window.OpenProject(fixture));
        w.Show();
        SchematicView& view = w.View();
        w.Tree().setCurrentIndex(w.Row({0}));
        view.setFocus();
        const auto at = [&] { return w.window.Model().PlaceOf(w.Tree().currentIndex()).Segment; };
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(at(), (std::vector<std::size_t>{0, 0}));
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(at(), (std::vector<std::size_t>{0, 0, 1}));
        QTest::keyClick(&view, Qt::Key_Left);
        QCOMPARE(at(), (std::vector<std::size_t>{0, 0}));
        QTest::keyClick(&view, Qt::Key_End);
        QCOMPARE(at(), (std::vector<std::size_t>{0, 1, 0}));
        QTest::keyClick(&view, Qt::Key_Right);  // a machine has nothing below it
        QCOMPARE(at(), (std::vector<std::size_t>{0, 1, 0}));
        QTest::keyClick(&view, Qt::Key_F2);
        QVERIFY(w.EditingInTree());
        QCOMPARE(w.window.Model().PlaceOf(w.Tree().currentIndex()).Segment, (std::vector<std::size_t>{0, 1, 0}));
    }

    void theKeysAndTheWheelZoomAndFitShowsItWhole() {
        Window w;
        QVERIFY(w.window.OpenProject(fixture));
        w.Show();
        SchematicView& view = w.View();
        view.setFocus();
        const double start = view.Zoom();
        QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(view.Zoom() > start);
        QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(view.Zoom() < start);
        const double before = view.Zoom();
        QWheelEvent wheel(QPointF(50, 50), view.viewport()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        QVERIFY(view.Zoom() > before);
        view.FitToWindow();
        for (std::size_t i = 0; i < view.Layouts()[0].Lines.size(); ++i) {
            QVERIFY(QRectF(view.viewport()->rect()).adjusted(-1, -1, 1, 1).contains(view.ViewportRectOf(0, i)));
        }
    }

    void tabReachesTheSchematic() {
        Window w;
        QVERIFY(w.window.OpenProject(fixture));
        w.Show();
        w.Tree().setFocus();
        for (int press = 0; press < 8 && QApplication::focusWidget() != &w.View(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), &w.View());
    }

    void aDoubleClickOpensTheRowInTheTree() {
        Window w;
        QVERIFY(w.window.OpenProject(fixture));
        w.Show();
        SchematicView& view = w.View();
        const QRectF pres1 = view.ViewportRectOf(0, 2);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, pres1.center().toPoint());
        QVERIFY(w.EditingInTree());
        QCOMPARE(w.window.Model().PlaceOf(w.Tree().currentIndex()).Segment, (std::vector<std::size_t>{0, 0, 0}));
    }

    // An edit of one network lays out that network alone; its figures follow at once.
    void theViewFollowsAnEdit() {
        Window w;
        QVERIFY(w.window.OpenProject(fixture));
        ProjectDocument& document = w.window.Model().Document();
        QVERIFY(document.Change(ProjectEdit{FieldEdit{{0, {}}, ProjectField::Name, std::string("Ana")}}, {}).Succeeded());
        QVERIFY(document.Change(ProjectEdit{RowInsertion{{1, {}}, Network{"İkinci", 7.0, {}}}}, {}).Succeeded());
        SchematicView& view = w.View();
        const std::size_t before = view.LayoutsMade();
        QVERIFY(document.Change(ProjectEdit{FieldEdit{{0, {0, 0, 0}}, ProjectField::StraightLength, 0.0}}, {}).Succeeded());
        QCOMPARE(view.LayoutsMade(), before + 1);
        const SchematicLine& pres1 = view.Layouts()[0].Lines[2];
        QVERIFY(pres1.Warning);
        QCOMPARE(pres1.Figures.Text, QStringLiteral("0 m"));
        QCOMPARE(pres1.MachinePressure.Text, QStringLiteral("—"));
        QCOMPARE(view.Layouts()[0].InletName.Text, QStringLiteral("Ana"));
        QCOMPARE(view.Layouts().size(), 2u);
        // Its reason on hover, as the tree's.
        w.Show();
        w.Tree().setCurrentIndex(w.Row({0, 0, 0}));  // in view
        const QString reason = view.IndexOfLine(0, 2).data(Qt::ToolTipRole).toString();
        QVERIFY(!reason.isEmpty());
        const QPoint at = view.ViewportRectOf(0, 2).center().toPoint();
        QHelpEvent hover(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &hover);
        QTRY_COMPARE(QToolTip::text(), reason);
    }

    void eachLineIsNamedAsItsRow() {
        Window w;
        QVERIFY(w.window.OpenProject(fixture));
        w.Show();
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&w.View());
        QVERIFY(view != nullptr);
        QCOMPARE(view->role(), QAccessible::List);
        QCOMPARE(view->childCount(), 6);
        QCOMPARE(view->child(2)->text(QAccessible::Name), QStringLiteral("1.1.1.1 Pres 1, 1\" (DN 25) · 8 m, 6,9004 bar"));
        QCOMPARE(view->child(0)->role(), QAccessible::ListItem);
        w.Tree().setCurrentIndex(w.Row({0, 0, 0}));
        QVERIFY(view->child(2)->state().selected);
        QCOMPARE(view->indexOfChild(view->child(2)), 2);
    }

    void theDocksStateIsKept() {
        QTemporaryDir folder;
        const QString settings = folder.filePath(QStringLiteral("settings.ini"));
        {
            Window w(settings);
            w.Show();
            QVERIFY(w.window.Schematic().isVisible());
            w.window.findChild<QAction*>(QStringLiteral("SchematicAction"))->trigger();
            QVERIFY(!w.window.Schematic().isVisible());
            w.window.Schematic().ColouringChoice().setCurrentIndex(1);
            QCOMPARE(w.View().Colouring(), SchematicColouring::Velocity);
            w.window.close();
        }
        Window again(settings);
        again.Show();
        QVERIFY(!again.window.Schematic().isVisible());
        QCOMPARE(again.window.Schematic().ColouringChoice().currentIndex(), 1);
        QCOMPARE(again.View().Colouring(), SchematicColouring::Velocity);
    }

    void theProfileFollowsTheChoice() {
        Window w;
        QVERIFY(w.window.OpenProject(fixture));
        ProfileView& profile = w.window.Schematic().Profile();
        w.Tree().setCurrentIndex(w.Row({0, 1, 0}));
        QCOMPARE(profile.Profile().Steps.size(), 3u);
        QCOMPARE(profile.Profile().Steps.back().Name, QStringLiteral("Pres 1"));  // the lowest pressure
        w.window.findChild<QComboBox*>(QStringLiteral("ProfilePath"))->setCurrentIndex(1);
        QCOMPARE(profile.Profile().Steps.back().Name, QStringLiteral("Boya kabini"));
    }

    // Lines are graphics: each band stands out from the background by 3:1 at least, on paper, in the light
    // palette and in a dark one, and no two bands are the same colour.
    void theBandsStandOutInEveryPalette_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("paper");
        QTest::newRow("paper") << QPalette() << true;
        QTest::newRow("light") << QApplication::palette() << false;
        QTest::newRow("dark") << DarkPalette() << false;
    }
    void theBandsStandOutInEveryPalette() {
        QFETCH(QPalette, palette);
        QFETCH(bool, paper);
        const SchematicColours colours = paper ? PaperColours() : ColoursFor(palette);
        for (std::size_t i = 0; i < colours.Bands.size(); ++i) {
            QVERIFY(colours.Bands[i].alpha() == 255);
            QVERIFY2(Contrast(colours.Bands[i].rgb(), colours.Background.rgb()) >= 3.0, qPrintable(colours.Bands[i].name()));
            for (std::size_t j = 0; j < i; ++j) QVERIFY(colours.Bands[i] != colours.Bands[j]);
        }
        QVERIFY(Contrast(colours.Text.rgb(), colours.Background.rgb()) >= 4.5);
        QVERIFY(colours.Selection.alpha() == 255);
    }

    void thePicturesAreWritten() {
        Window w;
        QVERIFY(w.window.OpenProject(fixture));
        SchematicDock& dock = w.window.Schematic();
        w.savePath = w.folder.filePath(QStringLiteral("şema.png"));
        dock.ExportPng();
        QImage picture(w.savePath);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), dock.Picture().size());
        w.savePath = w.folder.filePath(QStringLiteral("şema.pdf"));
        dock.ExportPdf();
        QFile pdf(w.savePath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-1.4"));
        // A folder that is not there: said, nothing written.
        w.savePath = w.folder.filePath(QStringLiteral("yok/şema.png"));
        dock.ExportPng();
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages.front().startsWith(QStringLiteral("Şema kaydedilemedi:")));
    }
};

}  // namespace tesmiran

QTEST_MAIN(tesmiran::SchematicViewTest)
#include "schematic_view_test.moc"

// The project window: the worked example opened with its figures, edited in the tree and through the menus,
// every edit undone and done again with the window's modified mark following the undo stack; saved to the
// same bytes, exported as its table and its report (made off the window's thread, and cancelled); a typed
// value refused where it is typed; nothing set aside without asking; a save that fails keeps the old file and
// the mark; a project open in another window and a file changed on disk are asked about; the file dialogs
// start in a folder that is there; the recovery copy follows the unsaved changes, says once that it cannot be
// written and is written as a session ends; the menus' access keys; "Tesisat…" in Form1. Every dialog is a
// stand-in.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStatusBar>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <set>

#include "project/file_stamp.h"
#include "project/project_file.h"
#include "project/recent_projects.h"
#include "project/results_csv.h"
#include "tests/locales.h"
#include "tests/project/edit_columns.h"
#include "tests/project/lines_without_figures.h"
#include "tests/project/worked_example.h"
#include "tests/report/pdf_tools.h"
#include "tests/written_files.h"
#include "texts/project_column_keys.h"
#include "window/main_window.h"
#include "window/project_window.h"

namespace tesmiran {

class ProjectWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QLocale::setDefault(kTurkish); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theWorkedExampleOpensWithItsFigures();
    void namesTakenAsTypedAreSaidAndLeaveTheProjectModified();
    void aProjectGivenIsShownInTheWindowsFirstFrame();
    void aLengthChangedAndUndoneSavesToTheSameBytes();
    void everyEditIsUndoneAndDoneAgain_data();
    void everyEditIsUndoneAndDoneAgain();
    void aRefusedValueStaysWhereItIsTyped_data();
    void aRefusedValueStaysWhereItIsTyped();
    void nothingIsSetAsideWithoutAsking_data();
    void nothingIsSetAsideWithoutAsking();
    void aFileTheCoreRefusesKeepsTheProjectShown();
    void aLineWithoutFiguresIsSaidFirst_data();
    void aLineWithoutFiguresIsSaidFirst();
    void aSaveThatFailsKeepsTheOldFileAndTheMark_data();
    void aSaveThatFailsKeepsTheOldFileAndTheMark();
    void aProjectOpenInAnotherWindowIsAskedAbout_data();
    void aProjectOpenInAnotherWindowIsAskedAbout();
    void theLockGoesWithTheProject();
    void aFileChangedOnDiskIsAskedAbout_data();
    void aFileChangedOnDiskIsAskedAbout();
    void theFileDialogsStartInAFolderThatIsThere_data();
    void theFileDialogsStartInAFolderThatIsThere();
    void theTableAndTheReportAreExported();
    void aReportCancelledLeavesTheFileAsItWas_data();
    void aReportCancelledLeavesTheFileAsItWas();
    void noTableOrReportIsWrittenOverAProject();
    void theRecoveryCopyHoldsTheUnsavedChanges();
    void aRecoveryCopyThatCannotBeWrittenIsSaidOnce();
    void theEndOfTheSessionWritesALastCopy();
    void aRecoveredProjectOpensModified();
    void aRecoveredCopyThatCannotBeReadNamesItsProject();
    void theRecentProjectsAreRemembered();
    void everyMenuAndItemHasAnAccessKeyOfItsOwn();
    void theKeyboardEditsAndLeavesTheTree();
    void form1OpensTheProjectWindow();
    void aLineIsCopiedAndPastedWithWhatIsBelowIt();
    void theClipboardOfAnotherProgramIsOutsideInput_data();
    void theClipboardOfAnotherProgramIsOutsideInput();
    void aLineDraggedMovesInOneStep();
    void anUndoneRemovalOpensAsItWas();
    void anExportSaysWhereTheFileWent();
};

namespace {

// The checked-in worked example, tests/project/worked_example.tesmiran, built into the test and copied into a
// folder of its own, where every platform's program reads it as a file.
QString kFixture;

#include "tests/tools/reference_csv.inc"

// The window with a folder of its own for its settings and recovery copies, and a stand-in for each of
// its dialogs that records what it was asked and answers what the test says.
class RecordedWindow {
public:
    RecordedWindow()
        : window(std::make_unique<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat),
                 folder.filePath(QStringLiteral("recovery"))) {
        ProjectWindow::Dialogs dialogs = ProjectWindow::PlatformDialogs();
        dialogs.Present = [this](QWidget& parent, const ShownError& message) {
            messages << message.Text;
            if (!modalMessages) return;
            // As a message box does: a modal window that takes the focus, until it is closed.
            QDialog box(&parent);
            QTimer::singleShot(100, &box, &QDialog::accept);
            box.exec();
        };
        dialogs.AskSaveChanges = [this](QWidget&, const QString& name) {
            asked << name;
            return answer;
        };
        dialogs.AskOpenPath = [this](QWidget&, const QString& folder) {
            openFolders << folder;
            return openPath;
        };
        dialogs.AskSavePath = [this](QWidget&, const QString&, const QString& suggested, const QString&) {
            suggestedPaths << suggested;
            return savePath;
        };
        dialogs.AskFittings = [this](QWidget&, const QString&, const FittingCounts&) { return fittings; };
        dialogs.AskSettings = [this](QWidget&, const Settings&, std::span<const Network>, const MessagePresenter&) {
            return settings;
        };
        dialogs.AskTexts = [this](QWidget&, const ProjectTexts&) { return texts; };
        dialogs.AskOpenElsewhere = [this](QWidget&, const QString& name) {
            askedOpenElsewhere << name;
            return openElsewhere;
        };
        dialogs.AskChangedOnDisk = [this](QWidget&, const QString& name) {
            askedChangedOnDisk << name;
            return changedOnDisk;
        };
        // A print to a file.
        dialogs.RunPrintDialog = [this](QWidget&, QPrinter& printer) {
            printer.setOutputFileName(savePath);
            return true;
        };
        window.SetDialogs(dialogs);
    }

    QString Path(const QString& name) const { return folder.filePath(name); }
    // The worked example copied into the window's folder as "Fabrika.tesmiran": its path, or none.
    QString CopyOfFixture() const {
        const QString path = Path(QStringLiteral("Fabrika.tesmiran"));
        return QFile::copy(kFixture, path) ? path : QString();
    }
    QAction* Action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    void Trigger(const char* name) { Action(name)->trigger(); }
    QTreeView* Tree() { return window.findChild<QTreeView*>(QStringLiteral("ProjectTree")); }
    QString Summary() { return window.findChild<QLabel*>(QStringLiteral("Summary"))->text(); }
    QLabel* RecoveryNote() { return window.findChild<QLabel*>(QStringLiteral("RecoveryNote")); }
    const Project& Contents() { return window.Model().Contents(); }
    QModelIndex Cell(const ProjectPlace& place, ProjectColumn column) { return window.Model().IndexAt(place, column); }
    void Choose(const ProjectPlace& place, ProjectColumn column = ProjectColumn::Name) {
        Tree()->setCurrentIndex(Cell(place, column));
    }
    // Types `text` into the cell, as F2, the text and Return do; the field the cell opened, or nullptr.
    QLineEdit* Type(const ProjectPlace& place, ProjectColumn column, const QString& text) {
        Choose(place, column);
        QTest::keyClick(Tree(), Qt::Key_F2);
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (field == nullptr) return nullptr;
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();  // the view takes the text a moment after the key
        return field;
    }
    // Shows the column through the "Sütunlar" menu, as the user would before editing it.
    void ShowColumn(ProjectColumn column) {
        auto* item = window.findChild<QAction*>(QStringLiteral("Column:") + ColumnKey(column));
        if (item != nullptr) item->setChecked(true);
    }
    // The report is made off the window's thread, under its progress dialog: waits until that has gone.
    void WaitForTheReport() { QTRY_VERIFY_WITH_TIMEOUT(!Progress(), 30000); }
    QProgressDialog* Progress() { return window.findChild<QProgressDialog*>(QStringLiteral("ReportProgress")); }
    void Show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    QTemporaryDir folder;
    ProjectWindow window;
    QStringList messages;
    bool modalMessages = false;
    QStringList asked;
    QStringList suggestedPaths;
    QStringList openFolders;
    QStringList askedOpenElsewhere;
    OpenElsewhereAnswer openElsewhere = OpenElsewhereAnswer::Cancel;
    QStringList askedChangedOnDisk;
    ChangedOnDiskAnswer changedOnDisk = ChangedOnDiskAnswer::Cancel;
    ProjectWindow::SaveAnswer answer = ProjectWindow::SaveAnswer::Cancel;
    QString openPath;
    QString savePath;
    std::optional<FittingCounts> fittings;
    std::optional<Settings> settings;
    std::optional<ProjectTexts> texts;
};

// Addresses a segment of the first network by child indices from the top: {0, 1, 0} is the first
// child of the second child of segment 0. An empty path means the network itself, which the tests
// write out as ProjectPlace{0, {}}.
ProjectPlace At(std::vector<std::size_t> segment) { return {0, std::move(segment)}; }

// The project file at `path` as another program writes it: the same size, a moment later. Its new bytes.
QByteArray ChangedByAnotherProgram(const QString& path) {
    QByteArray theirs = FileBytes(path);
    theirs.replace("Tesisat", "Tesisaf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(theirs) != theirs.size() ||
        !file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime)) {
        return {};
    }
    return theirs;
}

// The figures hang together: the inlet pressure of 7 bar less the loss of 0,0996 gives 6,9004, and
// the loss stays within the permitted 0,1. Changing the sizing or the example's data changes this
// line.
const QString kSummary = QStringLiteral("Tesisat — En düşük basınç 6,9004 bar (Pres 1): kayıp 0,0996 bar ≤ 0,1 bar");

}  // namespace

void ProjectWindowTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // Static, because kFixture and the settings path point into the directory after this function
    // returns; a plain local would remove it at the end of the function.
    static QTemporaryDir folder;
    // The program's own settings, where it keeps the recent projects, in the test's place on every system.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath(QStringLiteral("settings")));
    kFixture = folder.filePath(QStringLiteral("worked_example.tesmiran"));
    QVERIFY(QFile::copy(QStringLiteral(":/fixtures/worked_example.tesmiran"), kFixture));
    // A file copied out of a Qt resource is read-only, and QFile::copy hands permissions on, so
    // without this the copies that tests save over could not be written.
    QVERIFY(QFile::setPermissions(kFixture, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

// A file whose names break a typed name's rules opens with them as shown, says so, and is modified: closing
// asks, and a save writes them as shown.
void ProjectWindowTest::namesTakenAsTypedAreSaidAndLeaveTheProjectModified() {
    RecordedWindow recorded;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    QByteArray bytes = FileBytes(kFixture);
    bytes.replace("\"Ana hat\"", R"("Ana\u001b[2J hat")");
    QVERIFY(WriteBytes(path, bytes));
    QVERIFY(recorded.window.OpenProject(path));
    QCOMPARE(recorded.Contents().Networks[0].Segments[0].Name, std::string("Ana [2J hat"));
    QCOMPARE(recorded.messages.size(), 1);
    QVERIFY2(recorded.messages[0].contains(QStringLiteral("1. şebeke, 1. hattın adı (networks[0].segments[0].name)")),
             qPrintable(recorded.messages[0]));
    QVERIFY(recorded.window.isWindowModified());
    QCOMPARE(FileBytes(path), bytes);
}

void ProjectWindowTest::theWorkedExampleOpensWithItsFigures() {
    RecordedWindow recorded;
    ProjectWindow& window = recorded.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Adsız[*] — Tesmiran"));
    QVERIFY(recorded.window.OpenProject(kFixture));
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
    QCOMPARE(window.windowTitle(), QStringLiteral("worked_example.tesmiran[*] — Tesmiran"));
    QCOMPARE(window.windowFilePath(), QFileInfo(kFixture).absoluteFilePath());
    QVERIFY(!window.isWindowModified());
    QCOMPARE(recorded.Summary(), kSummary);
    QVERIFY(!recorded.Cell({0, {}}, ProjectColumn::Name).data(ProjectModel::WarningRole).toBool());
    // The figures of tests/tools/reference_csv.py, as the results table has them.
    QCOMPARE(recorded.Cell(At({0, 0, 0}), ProjectColumn::OutletPressure).data().toString(), QStringLiteral("6,9004"));
    QCOMPARE(recorded.Cell(At({0}), ProjectColumn::Pipe).data().toString(), QStringLiteral("2 1/2\" (DN 65)"));
    QCOMPARE(recorded.Cell(At({0}), ProjectColumn::DecidedBy).data().toString(), QStringLiteral("kayıp"));
    QVERIFY(recorded.messages.isEmpty());
}

void ProjectWindowTest::aProjectGivenIsShownInTheWindowsFirstFrame() {
    // What the tree holds as the window is shown, before anything is painted: the project's rows, with
    // their figures, never an empty tree first; a file that cannot be read is said before the window shows.
    RecordedWindow recorded;
    struct ShownWith : QObject {
        QAbstractItemModel* model = nullptr;
        QStringList* messages = nullptr;
        int rows = -1;
        QStringList said;
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Show && rows < 0) {
                rows = model->rowCount();
                said = *messages;
            }
            return QObject::eventFilter(object, event);
        }
    } shown;
    shown.model = recorded.window.findChild<QTreeView*>(QStringLiteral("ProjectTree"))->model();
    shown.messages = &recorded.messages;
    recorded.window.installEventFilter(&shown);
    recorded.window.OpenAndShow(kFixture);
    QCOMPARE(shown.rows, 1);
    QVERIFY(shown.said.isEmpty());
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
    QCOMPARE(recorded.Cell(At({0, 0, 1}), ProjectColumn::OutletPressure).data().toString(), QStringLiteral("6,9273"));

    RecordedWindow failing;
    shown.rows = -1;
    shown.model = failing.window.findChild<QTreeView*>(QStringLiteral("ProjectTree"))->model();
    shown.messages = &failing.messages;
    failing.window.installEventFilter(&shown);
    failing.window.OpenAndShow(failing.Path(QStringLiteral("yok.tesmiran")));
    QCOMPARE(shown.said.size(), 1);
    QVERIFY(failing.window.isVisible());
}

void ProjectWindowTest::aLengthChangedAndUndoneSavesToTheSameBytes() {
    RecordedWindow recorded;
    recorded.Show();
    QVERIFY(recorded.window.OpenProject(kFixture));
    QLineEdit* field = recorded.Type(At({0}), ProjectColumn::StraightLength, QStringLiteral("65"));
    QVERIFY(field != nullptr);
    QCOMPARE(recorded.Contents().Networks[0].Segments[0].StraightLength, 65.0);
    QVERIFY(recorded.window.isWindowModified());
    QCOMPARE(recorded.Action("UndoAction")->text(), QStringLiteral("&Geri Al: Ana hat — Uzunluk"));
    // The whole project is sized again: the header's effective length and every pressure below it.
    QVERIFY(recorded.Summary() != kSummary);
    recorded.Trigger("UndoAction");
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
    QVERIFY(!recorded.window.isWindowModified());
    QCOMPARE(recorded.Summary(), kSummary);
    QCOMPARE(recorded.Action("UndoAction")->text(), QStringLiteral("&Geri Al"));
    QCOMPARE(recorded.Action("RedoAction")->text(), QStringLiteral("&Yinele: Ana hat — Uzunluk"));

    recorded.savePath = recorded.Path(QStringLiteral("Fabrika.tesmiran"));
    recorded.Trigger("SaveAsAction");
    QVERIFY2(recorded.messages.isEmpty(), qPrintable(recorded.messages.join(u'\n')));
    QCOMPARE(FileBytes(recorded.savePath), FileBytes(kFixture));
    QCOMPARE(recorded.window.windowTitle(), QStringLiteral("Fabrika.tesmiran[*] — Tesmiran"));
    // Done again, saved under its own name.
    recorded.Trigger("RedoAction");
    QVERIFY(recorded.window.isWindowModified());
    recorded.Trigger("SaveAction");
    QVERIFY(!recorded.window.isWindowModified());
    QCOMPARE(ReadProjectFile(recorded.savePath).Read->Networks[0].Segments[0].StraightLength, 65.0);
}

void ProjectWindowTest::everyEditIsUndoneAndDoneAgain_data() {
    QTest::addColumn<QString>("action");   // the menu's, or "" for the tree's own
    QTest::addColumn<ProjectPlace>("place");  // where the tree stands first
    QTest::addColumn<int>("column");
    QTest::addColumn<Project>("edited");
    QTest::addColumn<QString>("undoText");
    const int name = int(ProjectColumn::Name);
    QTest::newRow("Hat Ekle: after the one chosen, of its kind")
        << "AddSegmentAction" << At({0, 0, 0}) << name << ChangedWorkedExample([&](Project& p) {
               auto& drops = MainHeader(p).Children[0].Children;
               drops.insert(drops.begin() + 1, Segment{"Yeni hat", SegmentKind::Connection, false, 0, 0, {}, {}});
           })
        << "&Geri Al: Yeni hat — Hat Ekle";
    QTest::newRow("Hat Ekle on the network: a header after the others")
        << "AddSegmentAction" << ProjectPlace{0, {}} << name
        << ChangedWorkedExample([](Project& p) { p.Networks[0].Segments.push_back({"Yeni hat", SegmentKind::Main, false, 0, 0, {}, {}}); })
        << "&Geri Al: Yeni hat — Hat Ekle";
    QTest::newRow("Alt Hat Ekle: a distribution line below a header")
        << "AddChildAction" << At({0}) << name << ChangedWorkedExample([&](Project& p) {
               MainHeader(p).Children.push_back({"Yeni hat", SegmentKind::Distribution, false, 0, 0, {}, {}});
           })
        << "&Geri Al: Yeni hat — Alt Hat Ekle";
    QTest::newRow("Şebeke Ekle: at the pressure of the one chosen")
        << "AddNetworkAction" << At({0}) << name
        << ChangedWorkedExample([](Project& p) { p.Networks.push_back({"Şebeke 2", 7, {}}); }) << "&Geri Al: Şebeke 2 — Şebeke Ekle";
    QTest::newRow("Sil: a line with what is below it")
        << "RemoveAction" << At({0, 1}) << name
        << ChangedWorkedExample([&](Project& p) { MainHeader(p).Children.erase(MainHeader(p).Children.begin() + 1); }) << "&Geri Al: B holü — Sil";
    QTest::newRow("Yukarı Taşı") << "MoveUpAction" << At({0, 1}) << name
                                 << ChangedWorkedExample([&](Project& p) { std::swap(MainHeader(p).Children[0], MainHeader(p).Children[1]); })
                                 << "&Geri Al: B holü — Yukarı Taşı";
    QTest::newRow("Aşağı Taşı") << "MoveDownAction" << At({0, 0, 0}) << name << ChangedWorkedExample([&](Project& p) {
        std::swap(MainHeader(p).Children[0].Children[0], MainHeader(p).Children[0].Children[1]);
    }) << "&Geri Al: Pres 1 — Aşağı Taşı";
    QTest::newRow("Hesap Ayarları") << "SettingsAction" << At({0}) << name
                                    << ChangedWorkedExample([](Project& p) { p.Sizing = {0.2, 5, 8, 12}; })
                                    << "&Geri Al: Hesap Ayarları";
    QTest::newRow("Proje Bilgileri") << "TextsAction" << At({0}) << name
                                     << ChangedWorkedExample([](Project& p) { p.Texts = {"Yeni", "B", "C", "D"}; })
                                     << "&Geri Al: Proje Bilgileri";
    QTest::newRow("the fittings in their dialog")
        << "" << At({0}) << int(ProjectColumn::Fittings)
        << ChangedWorkedExample([&](Project& p) { MainHeader(p).Fittings = {1, 2, 3, 4, 5, 6, 7}; }) << "&Geri Al: Ana hat — Bağlantı Parçaları";
    QTest::newRow("the ring with Space") << "" << At({0}) << int(ProjectColumn::Ring)
                                         << ChangedWorkedExample([&](Project& p) { MainHeader(p).Ring = true; }) << "&Geri Al: Ana hat — Halka";
    QTest::newRow("a kind from its list")
        << "" << At({0, 1}) << int(ProjectColumn::Kind)
        << ChangedWorkedExample([&](Project& p) { MainHeader(p).Children[1].Kind = SegmentKind::Connection; }) << "&Geri Al: B holü — Tür";
    QTest::newRow("a name") << "" << ProjectPlace{0, {}} << name
                            << ChangedWorkedExample([](Project& p) { p.Networks[0].Name = "Fabrika"; }) << "&Geri Al: Tesisat — Ad";
    QTest::newRow("the inlet pressure typed beside the network's name")
        << "" << ProjectPlace{0, {}} << int(ProjectColumn::Kind)
        << ChangedWorkedExample([](Project& p) { p.Networks[0].InletPressure = 8; }) << "&Geri Al: Tesisat — Giriş Basıncı";
    QTest::newRow("Girintiyi Artır: the last line below the one above")
        << "IndentAction" << At({0, 1}) << name << ChangedWorkedExample([&](Project& p) {
               auto& halls = MainHeader(p).Children;
               halls[0].Children.push_back(halls[1]);
               halls.pop_back();
           })
        << "&Geri Al: B holü — Girintiyi Artır";
    QTest::newRow("Girintiyi Azalt: beside its parent, after it")
        << "OutdentAction" << At({0, 0, 1}) << name << ChangedWorkedExample([&](Project& p) {
               auto& halls = MainHeader(p).Children;
               halls.insert(halls.begin() + 1, halls[0].Children[1]);
               halls[0].Children.pop_back();
           })
        << "&Geri Al: Pres 2 — Girintiyi Azalt";
    QTest::newRow("Kes: a line with what is below it")
        << "CutAction" << At({0, 1}) << name
        << ChangedWorkedExample([&](Project& p) { MainHeader(p).Children.pop_back(); }) << "&Geri Al: B holü — Kes";
}

void ProjectWindowTest::everyEditIsUndoneAndDoneAgain() {
    QFETCH(QString, action);
    QFETCH(ProjectPlace, place);
    QFETCH(int, column);
    QFETCH(Project, edited);
    QFETCH(QString, undoText);
    RecordedWindow recorded;
    recorded.Show();
    QVERIFY(recorded.window.OpenProject(kFixture));
    recorded.settings = Settings{0.2, 5, 8, 12};
    recorded.texts = ProjectTexts{"Yeni", "B", "C", "D"};
    recorded.fittings = FittingCounts{1, 2, 3, 4, 5, 6, 7};
    recorded.Choose(place, static_cast<ProjectColumn>(column));
    if (!action.isEmpty()) {
        recorded.Trigger(action.toLatin1().constData());
    } else if (column == int(ProjectColumn::Kind) && place.IsNetwork()) {
        QVERIFY(recorded.Type(place, ProjectColumn::Kind, QStringLiteral("8")) != nullptr);
    } else if (column == int(ProjectColumn::Kind)) {
        QTest::keyClick(recorded.Tree(), Qt::Key_F2);
        auto* kinds = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(kinds != nullptr);
        kinds->setCurrentIndex(int(SegmentKind::Connection));
        QTest::keyClick(kinds, Qt::Key_Return);
        QApplication::processEvents();
    } else if (column == int(ProjectColumn::Ring)) {
        QTest::keyClick(recorded.Tree(), Qt::Key_Space);
    } else if (column == int(ProjectColumn::Fittings)) {
        QTest::keyClick(recorded.Tree(), Qt::Key_F2);  // the dialog, after the key
        QTRY_VERIFY(recorded.window.isWindowModified());
    } else {
        QVERIFY(recorded.Type(place, ProjectColumn::Name, QStringLiteral("Fabrika")) != nullptr);
    }
    QApplication::processEvents();
    QCOMPARE(recorded.Contents(), edited);
    QVERIFY(recorded.window.isWindowModified());
    QCOMPARE(recorded.window.History().count(), 1);
    QCOMPARE(recorded.Action("UndoAction")->text(), undoText);
    recorded.Trigger("UndoAction");
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
    QVERIFY(!recorded.window.isWindowModified());
    QCOMPARE(recorded.Summary(), kSummary);
    recorded.Trigger("RedoAction");
    QCOMPARE(recorded.Contents(), edited);
    QVERIFY(recorded.window.isWindowModified());
    QVERIFY2(recorded.messages.isEmpty(), qPrintable(recorded.messages.join(u'\n')));
}

void ProjectWindowTest::aRefusedValueStaysWhereItIsTyped_data() {
    QTest::addColumn<ProjectPlace>("place");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // the words of the calculation window's messages
    const int length = int(ProjectColumn::StraightLength);
    QTest::newRow("a number that reads two ways")
        << At({0}) << length << "1.000"
        << "Uzunluk: “1.000”\n\nBin mi, bir mi? Binlik ayırıcı kullanmadan yazın: 1000 ya da 1.\n\nHata numarası: 3";
    QTest::newRow("no number") << At({0}) << length << "12abc"
                               << "Uzunluk: “12abc”\n\nBu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5.\n\n"
                                  "Hata numarası: 3";
    QTest::newRow("a negative length") << At({0}) << length << "-5"
                                       << "Uzunluk: “-5”\n\nUzunluk negatif olamaz: pozitif bir sayı yazın.\n\n"
                                          "Hata numarası: 1";
    QTest::newRow("a negative consumption three levels down")
        << At({0, 0, 0}) << int(ProjectColumn::Consumption) << "-1"
        << "Tüketim: “-1”\n\nTüketim negatif olamaz: pozitif bir sayı yazın.\n\nHata numarası: 1";
    QTest::newRow("an inlet pressure of 0")
        << ProjectPlace{0, {}} << int(ProjectColumn::Kind) << "0"
        << "Giriş Basıncı: “0”\n\nBu değer 0'dan büyük olmalı: pozitif bir sayı yazın, örneğin 7,5.\n\nHata numarası: 1";
}

void ProjectWindowTest::aRefusedValueStaysWhereItIsTyped() {
    QFETCH(ProjectPlace, place);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    RecordedWindow recorded;
    recorded.modalMessages = true;
    recorded.Show();
    QVERIFY(recorded.window.OpenProject(kFixture));
    recorded.ShowColumn(static_cast<ProjectColumn>(column));
    QLineEdit* field = recorded.Type(place, static_cast<ProjectColumn>(column), typed);
    QVERIFY(field != nullptr);
    QCOMPARE(recorded.messages, QStringList{message});
    // The field stays open with what was typed, selected to be typed over, once the message has gone and the
    // window is active again (a window manager gives it back the activation; the offscreen platform does not);
    // nothing else changed.
    QVERIFY(field->isVisible());
    recorded.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&recorded.window));
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->text(), typed);
    QCOMPARE(field->selectedText(), typed);
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
    QCOMPARE(recorded.window.History().count(), 0);
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
    QVERIFY(!recorded.window.isWindowModified());
}

void ProjectWindowTest::nothingIsSetAsideWithoutAsking_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");  // whether the project shown is set aside
    QTest::addColumn<bool>("saved");   // whether the changes reached the file
    using Answer = ProjectWindow::SaveAnswer;
    // Nine rows, three actions by three answers. Cancel keeps the project, Discard gives it up
    // with the file untouched, and Save writes the file first and then goes on.
    for (const char* action : {"NewAction", "OpenAction", "CloseAction"}) {
        const QByteArray name(action);
        QTest::newRow(name + ", Vazgeç") << QString::fromLatin1(action) << int(Answer::Cancel) << false << false;
        QTest::newRow(name + ", Kaydetme") << QString::fromLatin1(action) << int(Answer::Discard) << true << false;
        QTest::newRow(name + ", Kaydet") << QString::fromLatin1(action) << int(Answer::Save) << true << true;
    }
}

void ProjectWindowTest::nothingIsSetAsideWithoutAsking() {
    QFETCH(QString, action);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    RecordedWindow recorded;
    recorded.Show();
    const QString path = recorded.Path(QStringLiteral("Fabrika.tesmiran"));
    // The Save rows write to this file, so each row works on a copy and leaves the shared fixture
    // as it is.
    QVERIFY(QFile::copy(kFixture, path));
    QVERIFY(recorded.window.OpenProject(path));
    recorded.Choose(At({0}));
    recorded.Trigger("RemoveAction");
    // A copy, since Contents returns a reference to the model's project, which New or Open will
    // replace before the comparison.
    const Project edited = recorded.Contents();
    recorded.answer = static_cast<ProjectWindow::SaveAnswer>(answer);
    recorded.openPath = kFixture;
    recorded.Trigger(action.toLatin1().constData());
    QCOMPARE(recorded.asked, QStringList{QStringLiteral("Fabrika.tesmiran")});
    // Reads the file back from disk: with Save it must hold the edit, and otherwise still the
    // worked example, even where the project was given up.
    QCOMPARE(ReadProjectFile(path).Read.value(), saved ? edited : WorkedExampleProject());
    if (!goesOn) {
        QCOMPARE(recorded.Contents(), edited);
        QVERIFY(recorded.window.isWindowModified());
        QVERIFY(recorded.window.isVisible());
        return;
    }
    if (action == QStringLiteral("CloseAction")) {
        QVERIFY(!recorded.window.isVisible());
        return;
    }
    QVERIFY(!recorded.window.isWindowModified());
    if (action == QStringLiteral("NewAction")) {
        QCOMPARE(recorded.Contents(), Project{});
        QCOMPARE(recorded.window.windowTitle(), QStringLiteral("Adsız[*] — Tesmiran"));
    } else {
        QCOMPARE(recorded.Contents(), WorkedExampleProject());
    }
    // Nothing is asked where nothing is unsaved.
    recorded.asked.clear();
    recorded.Trigger("NewAction");
    QVERIFY(recorded.asked.isEmpty());
}

// Contents and path must both survive a failed open: if the path moved on alone, the next Save
// would write the old project over the file that could not be read. The JSON used here breaks off
// inside the networks array.
void ProjectWindowTest::aFileTheCoreRefusesKeepsTheProjectShown() {
    RecordedWindow recorded;
    QVERIFY(recorded.window.OpenProject(kFixture));
    const QString broken = recorded.Path(QStringLiteral("Bozuk.tesmiran"));
    QVERIFY(WriteBytes(broken, "{\"format\": \"tesmiran-project\", \"version\": 1, \"networks\": ["));
    recorded.openPath = broken;
    recorded.Trigger("OpenAction");
    QCOMPARE(recorded.messages.size(), 1);
    QCOMPARE(recorded.messages.front(), ReadProjectFile(broken).Failure);
    QVERIFY(recorded.messages.front().startsWith(QStringLiteral("Proje dosyası açılamadı: ")));
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
    QCOMPARE(recorded.window.FilePath(), QFileInfo(kFixture).absoluteFilePath());
}

void ProjectWindowTest::aLineWithoutFiguresIsSaidFirst_data() {
    QTest::addColumn<Project>("project");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("note");
    for (const LinesWithoutFigures& lines : LinesWithoutFiguresCases()) {
        QTest::newRow(lines.Why) << WithLinesWithoutFigures(lines) << SummaryWithLinesWithoutFigures(lines)
                                 << lines.Missing;
    }
}

// Never "all is well" while a line has no figures: the summary says so first, with no verdict on the lowest
// pressure, and the network's row shows the warning with the same words. The file opens as any other.
void ProjectWindowTest::aLineWithoutFiguresIsSaidFirst() {
    QFETCH(Project, project);
    QFETCH(QString, summary);
    QFETCH(QString, note);
    RecordedWindow recorded;
    const QString path = recorded.Path(QStringLiteral("Taslak.tesmiran"));
    QVERIFY(WriteProjectFile(project, path).Succeeded());
    QVERIFY(recorded.window.OpenProject(path));
    QVERIFY(recorded.messages.isEmpty());
    QCOMPARE(recorded.Summary(), summary);
    const ProjectPlace network{0, {}};
    QVERIFY(recorded.Cell(network, ProjectColumn::Name).data(ProjectModel::WarningRole).toBool());
    QCOMPARE(recorded.Cell(network, ProjectColumn::Note).data().toString(), note);
    QCOMPARE(recorded.Cell(network, ProjectColumn::Name).data(Qt::ToolTipRole).toString(), note);
}

void ProjectWindowTest::aSaveThatFailsKeepsTheOldFileAndTheMark_data() {
    QTest::addColumn<QString>("place");
#ifdef Q_OS_UNIX
    QTest::newRow("full disk") << "full";
    QTest::newRow("folder without write rights") << "read-only";
#endif
    QTest::newRow("missing folder") << "missing";
}

void ProjectWindowTest::aSaveThatFailsKeepsTheOldFileAndTheMark() {
    QFETCH(QString, place);
    RecordedWindow recorded;
    QDir folder(recorded.Path(QStringLiteral("projects")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    QVERIFY(QFile::copy(kFixture, path));
    QVERIFY(recorded.window.OpenProject(path));
    recorded.Choose(At({0, 1}));
    recorded.Trigger("RemoveAction");
    QString saveTo = path;
    if (place == QStringLiteral("missing")) saveTo = recorded.Path(QStringLiteral("gone/Fabrika.tesmiran"));
#ifdef Q_OS_UNIX
    std::optional<FileSizeLimit> fullDisk;
    if (place == QStringLiteral("full")) fullDisk.emplace(512);
    if (place == QStringLiteral("read-only")) {
        if (geteuid() == 0) QSKIP("root writes into a folder without write rights");
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
#endif
    if (saveTo == path) {
        recorded.Trigger("SaveAction");
    } else {
        recorded.savePath = saveTo;
        recorded.Trigger("SaveAsAction");
    }
#ifdef Q_OS_UNIX
    fullDisk.reset();
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
    QCOMPARE(recorded.messages.size(), 1);
    QVERIFY2(recorded.messages.front().startsWith(QStringLiteral("Proje kaydedilemedi: %1\n").arg(QDir::toNativeSeparators(saveTo))),
             qPrintable(recorded.messages.front()));
    QVERIFY(recorded.window.isWindowModified());
    QCOMPARE(recorded.window.FilePath(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(FileBytes(path), FileBytes(kFixture));
    // Nothing beside it but the lock of the project open.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral(".~Fabrika.tesmiran#"), QStringLiteral("Fabrika.tesmiran")}));
}

void ProjectWindowTest::aProjectOpenInAnotherWindowIsAskedAbout_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Salt Okunur Aç") << int(OpenElsewhereAnswer::ReadOnly);
    QTest::newRow("Yine de Aç") << int(OpenElsewhereAnswer::OpenAnyway);
    QTest::newRow("Vazgeç") << int(OpenElsewhereAnswer::Cancel);
}

void ProjectWindowTest::aProjectOpenInAnotherWindowIsAskedAbout() {
    QFETCH(int, answer);
    RecordedWindow second;
    const QString path = second.Path(QStringLiteral("Fabrika.tesmiran"));
    QVERIFY(QFile::copy(kFixture, path));
    auto first = std::make_unique<RecordedWindow>();
    QVERIFY(first->window.OpenProject(path));
    QVERIFY(first->askedOpenElsewhere.isEmpty());
    second.openElsewhere = static_cast<OpenElsewhereAnswer>(answer);
    QCOMPARE(second.window.OpenProject(path), second.openElsewhere != OpenElsewhereAnswer::Cancel);
    QCOMPARE(second.askedOpenElsewhere, QStringList{QStringLiteral("Fabrika.tesmiran")});
    if (second.openElsewhere == OpenElsewhereAnswer::Cancel) {
        QCOMPARE(second.window.FilePath(), QString());
        return;
    }
    QCOMPARE(second.Contents(), WorkedExampleProject());
    second.Choose(At({0, 1}));
    second.Trigger("RemoveAction");
    const Project edited = second.Contents();
    if (second.openElsewhere == OpenElsewhereAnswer::OpenAnyway) {
        QVERIFY(!second.window.IsReadOnly());
        second.Trigger("SaveAction");
        QVERIFY(second.askedChangedOnDisk.isEmpty());
        QCOMPARE(ReadProjectFile(path).Read.value(), edited);
        return;
    }
    QVERIFY(second.window.IsReadOnly());
    QCOMPARE(second.window.windowTitle(), QStringLiteral("Fabrika.tesmiran (salt okunur)[*] — Tesmiran"));
    // Kaydet asks for a name; not the file the other window has open.
    second.savePath = path;
    second.Trigger("SaveAction");
    QCOMPARE(second.suggestedPaths.size(), 1);
    QCOMPARE(second.messages.size(), 1);
    QVERIFY2(second.messages.front().startsWith(QStringLiteral("Proje kaydedilemedi: %1\nBu dosya başka bir Tesmiran "
                                                               "penceresinde açık.")
                                                    .arg(QDir::toNativeSeparators(path))),
             qPrintable(second.messages.front()));
    QCOMPARE(FileBytes(path), FileBytes(kFixture));
    QVERIFY(second.window.isWindowModified());
    // Another name takes it, and the window is the new file's.
    second.savePath = second.Path(QStringLiteral("Fabrika 2.tesmiran"));
    second.Trigger("SaveAction");
    QCOMPARE(ReadProjectFile(second.savePath).Read.value(), edited);
    QVERIFY(!second.window.IsReadOnly());
    QCOMPARE(second.window.windowTitle(), QStringLiteral("Fabrika 2.tesmiran[*] — Tesmiran"));
    // Once the other window has let the file go, a read-only window saves over it under its own name.
    RecordedWindow third;
    third.openElsewhere = OpenElsewhereAnswer::ReadOnly;
    QVERIFY(third.window.OpenProject(path));
    QVERIFY(third.window.IsReadOnly());
    first.reset();
    third.Choose(At({0, 1}));
    third.Trigger("RemoveAction");
    third.savePath = path;
    third.Trigger("SaveAction");
    QVERIFY2(third.messages.isEmpty(), qPrintable(third.messages.join(u'\n')));
    QCOMPARE(ReadProjectFile(path).Read.value(), third.Contents());
    QVERIFY(!third.window.IsReadOnly());
}

void ProjectWindowTest::theLockGoesWithTheProject() {
    RecordedWindow recorded;
    QDir folder(recorded.Path(QStringLiteral("projects")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("Fabrika.tesmiran"));
    const QString lock = folder.filePath(QStringLiteral(".~Fabrika.tesmiran#"));
    QVERIFY(QFile::copy(kFixture, path));
    QVERIFY(recorded.window.OpenProject(path));
    QVERIFY(QFile::exists(lock));
    // Opened again in the same window: its own lock, nothing asked.
    QVERIFY(recorded.window.OpenProject(path));
    QVERIFY(recorded.askedOpenElsewhere.isEmpty());
    QVERIFY(QFile::exists(lock));
    recorded.Trigger("NewAction");
    QVERIFY(!QFile::exists(lock));
    // Saved under a name: the lock beside the new file, none beside the one before.
    QVERIFY(recorded.window.OpenProject(path));
    recorded.savePath = recorded.Path(QStringLiteral("Yeni.tesmiran"));
    recorded.Trigger("SaveAsAction");
    QVERIFY(!QFile::exists(lock));
    QVERIFY(QFile::exists(recorded.Path(QStringLiteral(".~Yeni.tesmiran#"))));
    recorded.answer = ProjectWindow::SaveAnswer::Discard;
    QVERIFY(recorded.window.close());
    QVERIFY(!QFile::exists(recorded.Path(QStringLiteral(".~Yeni.tesmiran#"))));
#ifdef Q_OS_UNIX
    // A folder without write rights takes no lock: the project opens all the same, and nothing is said.
    if (geteuid() == 0) QSKIP("root writes into a folder without write rights");
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    RecordedWindow reader;
    const bool opened = reader.window.OpenProject(path);
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(opened);
    QVERIFY(reader.messages.isEmpty());
    QVERIFY(reader.askedOpenElsewhere.isEmpty());
    QVERIFY(!QFile::exists(lock));
#endif
}

void ProjectWindowTest::aFileChangedOnDiskIsAskedAbout_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Farklı Kaydet") << int(ChangedOnDiskAnswer::SaveAs);
    QTest::newRow("Üzerine Kaydet") << int(ChangedOnDiskAnswer::SaveOver);
    QTest::newRow("Vazgeç") << int(ChangedOnDiskAnswer::Cancel);
}

void ProjectWindowTest::aFileChangedOnDiskIsAskedAbout() {
    QFETCH(int, answer);
    RecordedWindow recorded;
    const QString path = recorded.CopyOfFixture();
    QVERIFY(recorded.window.OpenProject(path));
    recorded.Choose(At({0, 1}));
    recorded.Trigger("RemoveAction");
    // Saved once, by the window itself: nothing to ask.
    recorded.Trigger("SaveAction");
    QVERIFY(recorded.askedChangedOnDisk.isEmpty());
    recorded.Trigger("UndoAction");
    const QByteArray theirs = ChangedByAnotherProgram(path);
    QVERIFY(!theirs.isEmpty());
    recorded.changedOnDisk = static_cast<ChangedOnDiskAnswer>(answer);
    recorded.savePath = recorded.Path(QStringLiteral("Benim.tesmiran"));
    recorded.Trigger("SaveAction");
    QCOMPARE(recorded.askedChangedOnDisk, QStringList{QStringLiteral("Fabrika.tesmiran")});
    switch (recorded.changedOnDisk) {
        case ChangedOnDiskAnswer::SaveAs:
            QCOMPARE(FileBytes(path), theirs);
            QCOMPARE(ReadProjectFile(recorded.savePath).Read.value(), recorded.Contents());
            QCOMPARE(recorded.window.FilePath(), recorded.savePath);
            break;
        case ChangedOnDiskAnswer::SaveOver:
            QCOMPARE(ReadProjectFile(path).Read.value(), recorded.Contents());
            QVERIFY(!recorded.window.isWindowModified());
            // Over its own save: asked no more.
            recorded.Trigger("RedoAction");
            recorded.Trigger("SaveAction");
            QCOMPARE(recorded.askedChangedOnDisk.size(), 1);
            break;
        case ChangedOnDiskAnswer::Cancel:
            QCOMPARE(FileBytes(path), theirs);
            QVERIFY(recorded.window.isWindowModified());
            break;
    }
}

void ProjectWindowTest::theFileDialogsStartInAFolderThatIsThere_data() {
    QTest::addColumn<bool>("documents");   // whether the home has its documents folder
    QTest::addColumn<QString>("last");     // the folder of the project opened last: "", "there" or "gone"
    QTest::addColumn<QString>("expected");  // under the home
    QTest::newRow("a home without Documents") << false << "" << "";
    QTest::newRow("a home with Documents") << true << "" << "Documents";
    QTest::newRow("the last project's folder") << true << "there" << "Projeler";
    QTest::newRow("the last project's folder, gone since") << false << "gone" << "";
}

void ProjectWindowTest::theFileDialogsStartInAFolderThatIsThere() {
#ifdef Q_OS_UNIX
    QFETCH(bool, documents);
    QFETCH(QString, last);
    QFETCH(QString, expected);
    QTemporaryDir home;
    const QByteArray homeBefore = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    if (documents) QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    RecordedWindow recorded;
    if (!last.isEmpty()) {
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Projeler")));
        const QString project = QDir(home.path()).filePath(QStringLiteral("Projeler/Fabrika.tesmiran"));
        QVERIFY(QFile::copy(kFixture, project));
        QVERIFY(recorded.window.OpenProject(project));
        recorded.Trigger("NewAction");
        if (last == QStringLiteral("gone")) QVERIFY(QDir(QFileInfo(project).absolutePath()).removeRecursively());
    }
    for (const char* action : {"SaveAsAction", "SaveAction", "ExportCsvAction", "ExportPdfAction"}) recorded.Trigger(action);
    recorded.answer = ProjectWindow::SaveAnswer::Discard;
    recorded.Trigger("OpenAction");
    qputenv("HOME", homeBefore);
    const QString folder = QDir(home.path()).filePath(expected);
    QCOMPARE(recorded.suggestedPaths.size(), 4);
    for (const QString& suggested : recorded.suggestedPaths) QCOMPARE(QFileInfo(suggested).absolutePath(), QDir::cleanPath(folder));
    QCOMPARE(recorded.openFolders, QStringList{QDir::cleanPath(folder)});
#else
    QSKIP("the home and its documents folder are the system's own on Windows");
#endif
}

void ProjectWindowTest::theTableAndTheReportAreExported() {
    RecordedWindow recorded;
    QVERIFY(recorded.window.OpenProject(kFixture));
    recorded.savePath = recorded.Path(QStringLiteral("Tesisat.csv"));
    recorded.Trigger("ExportCsvAction");
    QCOMPARE(recorded.suggestedPaths.back(), QFileInfo(kFixture).absolutePath() + QStringLiteral("/worked_example.csv"));
    QCOMPARE(FileBytes(recorded.savePath),
             "\xEF\xBB\xBF" + (kWorkedExampleTurkish.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());

    if (!HavePopplerTools()) QSKIP("pdftotext, pdfinfo or pdffonts is not installed here");
    recorded.savePath = recorded.Path(QStringLiteral("rapor.pdf"));
    recorded.Trigger("ExportPdfAction");
    recorded.WaitForTheReport();
    QVERIFY2(recorded.messages.isEmpty(), qPrintable(recorded.messages.join(u'\n')));
    const QString text = PdfText(recorded.savePath);
    for (const QString& expected : {QStringLiteral("Basınçlı Hava Tesisatı Boru Çapı Hesabı"), QStringLiteral("Örnek Fabrika"),
                                    QStringLiteral("2 1/2\" (DN 65)"), QStringLiteral("2\" (DN 50)"),
                                    QStringLiteral("1\" (DN 25)"), QStringLiteral("1 1/4\" (DN 32)"), kSummary.mid(10)}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    }
    // The report of what the window holds, not of the file: an edit shows.
    recorded.Choose(At({0, 1}));
    recorded.Trigger("RemoveAction");
    recorded.Trigger("ExportPdfAction");
    recorded.WaitForTheReport();
    QVERIFY(!PdfText(recorded.savePath).contains(QStringLiteral("Boya kabini")));
    // Printed to a file, the same report.
    recorded.savePath = recorded.Path(QStringLiteral("baskı.pdf"));
    recorded.Trigger("PrintAction");
    recorded.WaitForTheReport();
    QVERIFY2(recorded.messages.isEmpty(), qPrintable(recorded.messages.join(u'\n')));
    QVERIFY(PdfText(recorded.savePath).contains(QStringLiteral("Örnek Fabrika")));
}

void ProjectWindowTest::aReportCancelledLeavesTheFileAsItWas_data() {
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("saved, no file") << QByteArray("ExportPdfAction") << false;
    QTest::newRow("saved over a file") << QByteArray("ExportPdfAction") << true;
    QTest::newRow("printed to a file") << QByteArray("PrintAction") << true;
}

// Cancelled from its progress dialog as the window gets back to its events, whatever the worker has done
// by then: no file, or the old one as it was, and nothing to say.
void ProjectWindowTest::aReportCancelledLeavesTheFileAsItWas() {
    QFETCH(QByteArray, action);
    QFETCH(bool, fileThere);
    RecordedWindow recorded;
    QVERIFY(recorded.window.OpenProject(kFixture));
    recorded.savePath = recorded.Path(QStringLiteral("rapor.pdf"));
    if (fileThere) QVERIFY(WriteBytes(recorded.savePath, "the report that was here"));
    recorded.Trigger(action.constData());
    // The window's thread is back before the report is made.
    QProgressDialog* progress = recorded.Progress();
    QVERIFY(progress != nullptr);
    QVERIFY(progress->windowModality() == Qt::WindowModal);
    QPushButton* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    QCOMPARE(cancel->text(), QStringLiteral("Vazgeç"));
    cancel->click();
    recorded.WaitForTheReport();
    QVERIFY2(recorded.messages.isEmpty(), qPrintable(recorded.messages.join(u'\n')));
    const QStringList left = QDir(recorded.folder.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(left, fileThere ? QStringList{QStringLiteral("rapor.pdf")} : QStringList{});
    if (fileThere) QCOMPARE(FileBytes(recorded.savePath), QByteArray("the report that was here"));
}

void ProjectWindowTest::noTableOrReportIsWrittenOverAProject() {
    RecordedWindow recorded;
    const QString path = recorded.Path(QStringLiteral("Fabrika.tesmiran"));
    QVERIFY(QFile::copy(kFixture, path));
    QVERIFY(recorded.window.OpenProject(path));
    recorded.savePath = path;
    for (const char* action : {"ExportCsvAction", "ExportPdfAction"}) {
        recorded.messages.clear();
        recorded.Trigger(action);
        QCOMPARE(recorded.messages.size(), 1);
        QVERIFY(recorded.messages.front().contains(QStringLiteral("Bu bir proje dosyası")));
    }
    QCOMPARE(FileBytes(path), FileBytes(kFixture));
}

void ProjectWindowTest::theRecoveryCopyHoldsTheUnsavedChanges() {
    RecordedWindow recorded;
    const QString path = recorded.CopyOfFixture();
    QVERIFY(recorded.window.OpenProject(path));
    const QString copy = recorded.window.Recovery().Path();
    recorded.window.WriteRecoveryCopy();
    QVERIFY(!QFile::exists(copy));  // nothing unsaved
    recorded.Choose(At({0, 1}));
    recorded.Trigger("RemoveAction");
    recorded.window.WriteRecoveryCopy();
    QCOMPARE(ReadProjectFile(copy).Read.value(), recorded.Contents());
    // Undone back to the file: nothing to recover.
    recorded.Trigger("UndoAction");
    QVERIFY(!QFile::exists(copy));
    recorded.Trigger("RedoAction");
    recorded.window.WriteRecoveryCopy();
    QVERIFY(QFile::exists(copy));
    recorded.Trigger("SaveAction");
    QVERIFY(!QFile::exists(copy));
    recorded.Trigger("UndoAction");
    recorded.window.WriteRecoveryCopy();
    QVERIFY(QFile::exists(copy));
    recorded.answer = ProjectWindow::SaveAnswer::Discard;
    QVERIFY(recorded.window.close());
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(QDir(recorded.Path(QStringLiteral("recovery"))).entryList(QDir::Files), QStringList());
}

void ProjectWindowTest::aRecoveryCopyThatCannotBeWrittenIsSaidOnce() {
#ifdef Q_OS_UNIX
    RecordedWindow recorded;
    const QString path = recorded.CopyOfFixture();
    QVERIFY(recorded.window.OpenProject(path));
    recorded.Choose(At({0, 1}));
    recorded.Trigger("RemoveAction");
    recorded.window.WriteRecoveryCopy();
    const Project copied = recorded.Contents();
    const QString copy = recorded.window.Recovery().Path();
    QCOMPARE(ReadProjectFile(copy).Read.value(), copied);
    QVERIFY(recorded.RecoveryNote()->isHidden());
    recorded.Trigger("AddNetworkAction");
    {
        const FileSizeLimit fullDisk(512);
        recorded.window.WriteRecoveryCopy();
        recorded.window.WriteRecoveryCopy();  // a minute later, still full
    }
    // The last good copy stays; it is said where the user looks, and in no box.
    QCOMPARE(ReadProjectFile(copy).Read.value(), copied);
    const QString note = QStringLiteral("“Fabrika.tesmiran” projesinin kurtarma kopyası yazılamıyor: %1. Her dakika yeniden "
                                        "denenecek; son yazılan kopya korunuyor.")
                             .arg(QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(recorded.RecoveryNote()->text(), note);
    QVERIFY(!recorded.RecoveryNote()->isHidden());
    QCOMPARE(recorded.window.statusBar()->currentMessage(), note);
    QVERIFY(recorded.messages.isEmpty());
    // Room again: the next minute writes it, and the note goes.
    recorded.window.WriteRecoveryCopy();
    QCOMPARE(ReadProjectFile(copy).Read.value(), recorded.Contents());
    QVERIFY(recorded.RecoveryNote()->isHidden());
    QCOMPARE(recorded.window.statusBar()->currentMessage(), QString());
#else
    QSKIP("the file size limit is a Unix one");
#endif
}

void ProjectWindowTest::theEndOfTheSessionWritesALastCopy() {
    RecordedWindow recorded;
    const QString path = recorded.CopyOfFixture();
    QVERIFY(recorded.window.OpenProject(path));
    recorded.Choose(At({0, 1}));
    recorded.Trigger("RemoveAction");
    const QString copy = recorded.window.Recovery().Path();
    // A session that may not ask ends with the work in the copy, not a minute behind it.
    QVERIFY(recorded.window.EndSession(false));
    QCOMPARE(ReadProjectFile(copy).Read.value(), recorded.Contents());
    QVERIFY(recorded.asked.isEmpty());
    recorded.Trigger("AddNetworkAction");
    recorded.answer = ProjectWindow::SaveAnswer::Cancel;
    QVERIFY(!recorded.window.EndSession(true));
    QCOMPARE(recorded.asked, QStringList{QStringLiteral("Fabrika.tesmiran")});
    QCOMPARE(ReadProjectFile(copy).Read.value(), recorded.Contents());
    // Let go at the user's word: no copy for the next start.
    recorded.answer = ProjectWindow::SaveAnswer::Discard;
    QVERIFY(recorded.window.EndSession(true));
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(FileBytes(path), FileBytes(kFixture));
}

void ProjectWindowTest::aRecoveredProjectOpensModified() {
    RecordedWindow recorded;
    const QString recovery = recorded.Path(QStringLiteral("recovery"));
    const QString path = recorded.Path(QStringLiteral("Fabrika.tesmiran"));
    QVERIFY(QFile::copy(kFixture, path));
    Project project = WorkedExampleProject();
    project.Networks[0].Name = "Kurtarılan";
    {
        // A copy its owner left: once the owner is gone it is unlocked, as after a crash.
        RecoveryCopy left(recovery);
        QCOMPARE(left.Write(project, path, StampOf(path)), std::nullopt);
    }
    std::vector<LeftRecoveryCopy> copies = ClaimLeftRecoveryCopies(recovery);
    QCOMPARE(copies.size(), std::size_t{1});
    QVERIFY(recorded.window.OpenRecovered(copies.front()));
    QVERIFY2(recorded.messages.isEmpty(), qPrintable(recorded.messages.join(u'\n')));
    QCOMPARE(recorded.Contents(), project);
    QVERIFY(recorded.window.isWindowModified());
    QCOMPARE(recorded.window.FilePath(), path);
    // Its own copy holds it now; the one left is gone.
    QCOMPARE(QDir(recovery).entryList({QStringLiteral("*.tesmiran")}, QDir::Files),
             QStringList{QFileInfo(recorded.window.Recovery().Path()).fileName()});
    QCOMPARE(ReadProjectFile(recorded.window.Recovery().Path()).Read.value(), project);
    QVERIFY(ClaimLeftRecoveryCopies(recovery).empty());  // its owner runs
    // Its file changed since the copy was made: a save over it asks.
    const QByteArray theirs = ChangedByAnotherProgram(path);
    QVERIFY(!theirs.isEmpty());
    recorded.Trigger("SaveAction");
    QCOMPARE(recorded.askedChangedOnDisk, QStringList{QStringLiteral("Fabrika.tesmiran")});
    QCOMPARE(FileBytes(path), theirs);
}

void ProjectWindowTest::aRecoveredCopyThatCannotBeReadNamesItsProject() {
    RecordedWindow recorded;
    const QString recovery = recorded.Path(QStringLiteral("recovery"));
    {
        RecoveryCopy left(recovery);
        QCOMPARE(left.Write(WorkedExampleProject(), QStringLiteral("/plant/Fabrika.tesmiran")), std::nullopt);
        QVERIFY(WriteBytes(left.Path(), ""));  // as a full disk once left it
    }
    std::vector<LeftRecoveryCopy> copies = ClaimLeftRecoveryCopies(recovery);
    QCOMPARE(copies.size(), std::size_t{1});
    QVERIFY(!recorded.window.OpenRecovered(copies.front()));
    QCOMPARE(recorded.messages,
             QStringList{QStringLiteral("Kurtarma kopyası açılamadı: %1\ndosya boş.")
                             .arg(QDir::toNativeSeparators(QStringLiteral("/plant/Fabrika.tesmiran")))});
    QVERIFY(!recorded.messages.front().contains(QStringLiteral("recovery-")));
    QVERIFY(QFile::exists(copies.front().CopyPath));  // kept, for a later try
}

void ProjectWindowTest::theRecentProjectsAreRemembered() {
    RecordedWindow recorded;
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        // Newest first, as in the menu: paths[0] is Proje 9 and paths[i] is Proje 9 - i.
        paths.prepend(recorded.Path(QStringLiteral("Proje %1.tesmiran").arg(i)));
        QVERIFY(QFile::copy(kFixture, paths.front()));
        QVERIFY(recorded.window.OpenProject(paths.front()));
    }
    QVERIFY(recorded.window.OpenProject(paths[3]));
    // The list holds eight. After ten opens it is paths[0] to paths[7]; opening paths[3] again
    // moves it to the front without a second entry, giving paths[3], then 0 to 2, then 4 to 7.
    const QStringList expected = QStringList{paths[3]} + paths.mid(0, 3) + paths.mid(4, 4);
    auto* menu = recorded.window.findChild<QMenu*>(QStringLiteral("RecentMenu"));
    QStringList shown;
    for (QAction* action : menu->actions()) shown << action->toolTip();
    QCOMPARE(shown, QDir::toNativeSeparators(expected.join(u'|')).split(u'|'));
    QCOMPARE(menu->actions().front()->text(), QStringLiteral("&1 Proje 6.tesmiran"));
    // A project that is gone is said so, and dropped from the list.
    QVERIFY(QFile::remove(paths[0]));
    // Index 1 is paths[0], the file just removed; the failed open takes its entry out, so eight
    // become seven.
    menu->actions().at(1)->trigger();
    QCOMPARE(recorded.messages.size(), 1);
    QCOMPARE(menu->actions().size(), 7);
    QSettings settings(recorded.Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
    QCOMPARE(RecentProjects(settings).front(), paths[3]);
}

void ProjectWindowTest::everyMenuAndItemHasAnAccessKeyOfItsOwn() {
    RecordedWindow recorded;
    // Gives the letter after the ampersand in lower case, so that &S and &s clash, and a null
    // QChar where there is no ampersand or nothing after it.
    const auto key = [](const QString& text) {
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    // A std::function, because the lambda calls itself for submenus. The set of letters is new on
    // each call: two items may share a letter as long as they are in different menus.
    const std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& actions,
                                                                                  const QString& where) {
        std::set<char16_t> keys;
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            const QChar letter = key(action->text());
            QVERIFY2(!letter.isNull(), qPrintable(where + QStringLiteral(": ") + action->text()));
            QVERIFY2(keys.insert(letter.unicode()).second, qPrintable(where + QStringLiteral(": ") + action->text()));
            // The recent projects are left out, as their items are numbered by position; the
            // menu's own title has already been checked above.
            if (QMenu* menu = action->menu(); menu != nullptr && menu->objectName() != QStringLiteral("RecentMenu")) {
                check(menu->actions(), action->text());
            }
        }
    };
    check(recorded.window.menuBar()->actions(), QStringLiteral("menu bar"));
    const std::vector<std::pair<const char*, QKeySequence>> shortcuts{
        {"NewAction", QKeySequence::New},       {"OpenAction", QKeySequence::Open},
        {"SaveAction", QKeySequence::Save},     {"SaveAsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"PrintAction", QKeySequence::Print},   {"CloseAction", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"UndoAction", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"RedoAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"AddSegmentAction", QKeySequence(Qt::Key_Insert)}, {"RemoveAction", QKeySequence::Delete},
    };
    for (const auto& [name, shortcut] : shortcuts) QCOMPARE(recorded.Action(name)->shortcut(), shortcut);
}

void ProjectWindowTest::theKeyboardEditsAndLeavesTheTree() {
    RecordedWindow recorded;
    recorded.Show();
    QVERIFY(recorded.window.OpenProject(kFixture));
    QTreeView* tree = recorded.Tree();
    tree->setFocus();
    recorded.Choose(At({0}), ProjectColumn::Name);
    // The arrows go from value to value along the row, past the columns hidden ("No" at first).
    QTest::keyClick(tree, Qt::Key_Right);
    QCOMPARE(tree->currentIndex(), recorded.Cell(At({0}), ProjectColumn::Kind));
    // F2 edits the cell; Escape leaves it as it was.
    QTest::keyClick(tree, Qt::Key_F2);
    QVERIFY(qobject_cast<QComboBox*>(QApplication::focusWidget()) != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), tree);
    // Tab leaves the tree for the summary, which a screen reader reads there.
    QTest::keyClick(tree, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Summary"));
    // Delete and Insert act on the tree's row.
    tree->setFocus();
    recorded.Choose(At({0, 1, 0}));
    QTest::keyClick(tree, Qt::Key_Delete);
    QVERIFY(recorded.Contents().Networks[0].Segments[0].Children[1].Children.empty());
    // Headers and cells have the names a screen reader says.
    QCOMPARE(tree->model()->headerData(int(ProjectColumn::OutletPressure), Qt::Horizontal).toString(),
             QStringLiteral("Çıkış Basıncı (bar)"));
    QVERIFY(!tree->model()->headerData(int(ProjectColumn::Share), Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
}

void ProjectWindowTest::form1OpensTheProjectWindow() {
    // The program's own settings, in the test's place: the project opened last comes up.
    RememberProject(*ProgramSettings(), kFixture);
    Form1 form;
    // Whatever the window would say or ask is recorded and answered "Vazgeç", never a box that waits.
    QStringList said;
    form.SetProjectWindowSetUp([&said](ProjectWindow& window) {
        ProjectWindow::Dialogs dialogs = ProjectWindow::PlatformDialogs();
        dialogs.Present = [&said](QWidget&, const ShownError& message) { said << message.Text; };
        dialogs.AskSaveChanges = [&said](QWidget&, const QString& name) {
            said << name;
            return ProjectWindow::SaveAnswer::Cancel;
        };
        dialogs.AskOpenElsewhere = [&said](QWidget&, const QString& name) {
            said << name;
            return OpenElsewhereAnswer::Cancel;
        };
        window.SetDialogs(dialogs);
    });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto projectWindows = [] {
        QList<ProjectWindow*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<ProjectWindow*>(widget)) windows << window;
        }
        return windows;
    };
    QVERIFY(projectWindows().isEmpty());  // made only when asked for
    QTest::keyClick(&form, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(projectWindows().size(), 1);  // a button's access key presses it a moment later
    ProjectWindow* window = projectWindows().front();
    QVERIFY(window->isVisible());
    QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
    QCOMPARE(window->Model().Contents(), WorkedExampleProject());
    // Asked again, the same window comes to the front.
    form.findChild<QPushButton*>(QStringLiteral("ProjectButton"))->click();
    QCOMPARE(projectWindows().size(), 1);
    window->close();
    QTRY_VERIFY(projectWindows().isEmpty());  // closed, it is gone
}

void ProjectWindowTest::aLineIsCopiedAndPastedWithWhatIsBelowIt() {
    RecordedWindow recorded;
    recorded.Show();
    QVERIFY(recorded.window.OpenProject(kFixture));
    recorded.Choose(At({0, 0}));  // A holü, with Pres 1 and Pres 2
    recorded.Trigger("CopyAction");
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    // Our own type holds the segments as the file does; the text is the tree's rows under its headings.
    QVERIFY(copied->hasFormat(QStringLiteral("application/x-tesmiran-segments")));
    const QStringList lines = copied->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith(QStringLiteral("Ad\tNo\tTür\t")));
    QVERIFY(lines[1].startsWith(QStringLiteral("A holü\t1.1.1\tDağıtım Hattı\t")));
    QVERIFY(lines[3].startsWith(QStringLiteral("Pres 2\t1.1.1.2\t")));
    QCOMPARE(lines[1].count(u'\t'), kProjectColumnCount - 1);
    QVERIFY(recorded.window.History().count() == 0);  // a copy changes nothing

    // Pasted after the line chosen, beside it, in one step.
    recorded.Choose(At({0, 1}));
    recorded.Trigger("PasteAction");
    const Project pasted = ChangedWorkedExample([&](Project& p) { MainHeader(p).Children.push_back(MainHeader(p).Children[0]); });
    QCOMPARE(recorded.Contents(), pasted);
    QCOMPARE(recorded.window.History().count(), 1);
    QCOMPARE(recorded.Action("UndoAction")->text(), QStringLiteral("&Geri Al: A holü — Yapıştır"));
    QVERIFY(recorded.Tree()->isExpanded(recorded.Cell(At({0, 2}), ProjectColumn::Name)));
    recorded.Trigger("UndoAction");
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
    QVERIFY2(recorded.messages.isEmpty(), qPrintable(recorded.messages.join(u'\n')));
}

void ProjectWindowTest::theClipboardOfAnotherProgramIsOutsideInput_data() {
    QTest::addColumn<QByteArray>("segments");  // what our own type holds; empty for the text alone
    QTest::addColumn<QString>("message");      // what the window says; empty for nothing
    QTest::newRow("text alone is no segments") << QByteArray() << QString();
    QTest::newRow("a negative length")
        << QByteArray(R"({"format": "tesmiran-project", "version": 1, "networks": [{"inletPressure": 7,)"
                      R"( "segments": [{"kind": "main", "straightLength": -4}]}]})")
        << "Panodaki hatlar okunamadı: 1. şebeke, 1. hattın düz uzunluğu (networks[0].segments[0].straightLength): "
           "negatif bir uzunluk olamaz.";
    QTest::newRow("no project") << QByteArray("[1, 2]")
                                << "Panodaki hatlar okunamadı: bir Tesmiran proje dosyası değil: JSON bir nesne ({…}) değil.";
}

void ProjectWindowTest::theClipboardOfAnotherProgramIsOutsideInput() {
    QFETCH(QByteArray, segments);
    QFETCH(QString, message);
    RecordedWindow recorded;
    QVERIFY(recorded.window.OpenProject(kFixture));
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Ad\tNo\nTorna\t1.1"));
    if (!segments.isEmpty()) data->setData(QStringLiteral("application/x-tesmiran-segments"), segments);
    QGuiApplication::clipboard()->setMimeData(data);
    recorded.Choose(At({0}));
    // The window hears of the clipboard's change when the system says it, which on Windows is an event
    // later: "Yapıştır" is there for our own type alone.
    QTRY_COMPARE(recorded.Action("PasteAction")->isEnabled(), !segments.isEmpty());
    recorded.Trigger("PasteAction");
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
    QCOMPARE(recorded.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

void ProjectWindowTest::aLineDraggedMovesInOneStep() {
    RecordedWindow recorded;
    QVERIFY(recorded.window.OpenProject(kFixture));
    QAbstractItemModel* model = recorded.Tree()->model();
    // Boya kabini onto A holü: its last line, with nothing left below B holü.
    const QModelIndex painting = recorded.Cell(At({0, 1, 0}), ProjectColumn::Name);
    std::unique_ptr<QMimeData> dragged(model->mimeData({painting}));
    QVERIFY(dragged != nullptr);
    QVERIFY(model->dropMimeData(dragged.get(), Qt::MoveAction, -1, 0, recorded.Cell(At({0, 0}), ProjectColumn::Name)));
    const Project moved = ChangedWorkedExample([&](Project& p) {
        auto& halls = MainHeader(p).Children;
        halls[0].Children.push_back(halls[1].Children[0]);
        halls[1].Children.clear();
    });
    QCOMPARE(recorded.Contents(), moved);
    QCOMPARE(recorded.window.History().count(), 1);
    QCOMPARE(recorded.Action("UndoAction")->text(), QStringLiteral("&Geri Al: Boya kabini — Taşı"));
    // Not below itself.
    dragged.reset(model->mimeData({recorded.Cell(At({0}), ProjectColumn::Name)}));
    QVERIFY(!model->dropMimeData(dragged.get(), Qt::MoveAction, 0, 0, recorded.Cell(At({0, 0}), ProjectColumn::Name)));
    QCOMPARE(recorded.Contents(), moved);
    // A copy (Ctrl with the drag) puts it in anew.
    dragged.reset(model->mimeData({recorded.Cell(At({0, 0, 2}), ProjectColumn::Name)}));
    QVERIFY(model->dropMimeData(dragged.get(), Qt::CopyAction, 0, 0, recorded.Cell(At({0, 1}), ProjectColumn::Name)));
    QCOMPARE(recorded.Contents().Networks[0].Segments[0].Children[1].Children.at(0).Name, std::string("Boya kabini"));
    recorded.Trigger("UndoAction");
    recorded.Trigger("UndoAction");
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
}

void ProjectWindowTest::anUndoneRemovalOpensAsItWas() {
    RecordedWindow recorded;
    QVERIFY(recorded.window.OpenProject(kFixture));
    QTreeView* tree = recorded.Tree();
    // Ana hat open, A holü closed, B holü open.
    tree->collapse(recorded.Cell(At({0, 0}), ProjectColumn::Name));
    recorded.Choose(At({0}));
    recorded.Trigger("RemoveAction");
    recorded.Trigger("UndoAction");
    QCOMPARE(recorded.Contents(), WorkedExampleProject());
    QVERIFY(tree->isExpanded(recorded.Cell(At({0}), ProjectColumn::Name)));
    QVERIFY(!tree->isExpanded(recorded.Cell(At({0, 0}), ProjectColumn::Name)));
    QVERIFY(tree->isExpanded(recorded.Cell(At({0, 1}), ProjectColumn::Name)));
}

void ProjectWindowTest::anExportSaysWhereTheFileWent() {
    RecordedWindow recorded;
    QVERIFY(recorded.window.OpenProject(kFixture));
    recorded.savePath = recorded.Path(QStringLiteral("Tesisat.csv"));
    recorded.Trigger("ExportCsvAction");
    QCOMPARE(recorded.window.statusBar()->currentMessage(),
             QStringLiteral("CSV tablosu kaydedildi: ") + QDir::toNativeSeparators(recorded.savePath));
    recorded.savePath = recorded.Path(QStringLiteral("rapor.pdf"));
    recorded.Trigger("ExportPdfAction");
    recorded.WaitForTheReport();
    QCOMPARE(recorded.window.statusBar()->currentMessage(),
             QStringLiteral("PDF raporu kaydedildi: ") + QDir::toNativeSeparators(recorded.savePath));
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::ProjectWindowTest)
#include "project_window_test.moc"

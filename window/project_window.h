#pragma once

// The project window: a plant's networks in a tree (project/project_model.h) with their sizing, edited
// where they stand, every change one command on an undo stack, saved to the project's file, exported as
// its results table (CSV) and its report (PDF, print). Nothing is lost: the window is modified exactly
// while the undo stack is away from its clean state; "Yeni", "Aç…", "Kapat" and quitting ask first; a
// save that fails says where and why and keeps the window modified; while there are unsaved changes, a
// recovery copy (project/recovery_copy.h) is written every minute, which the next start offers after a crash.
// While a project's file is open its lock lies beside it (project/project_lock.h): a second window on the
// same file is asked to open it read-only or anyway, and a read-only one saves only under another name. A
// save over a file that another program changed since it was opened or saved asks first.

#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "project/file_stamp.h"
#include "project/held_lock.h"
#include "project/project_document.h"
#include "project/project_model.h"
#include "project/recovery_copy.h"
#include "report/report_printing.h"
#include "window/message_box.h"
#include "window/project_file_questions.h"
#include "window/project_edit_command.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace tesmiran {

class ProjectTree;
class SchematicDock;

class ProjectWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class SaveAnswer { Save, Discard, Cancel };

    // What the window asks and tells the user through; by default the platform's dialogs and the program's
    // own. Tests put stand-ins here, so that nothing modal blocks them.
    struct Dialogs {
        MessagePresenter Present;
        // "Değişiklikler kaydedilsin mi?": Kaydet, Kaydetme, Vazgeç.
        std::function<SaveAnswer(QWidget& parent, const QString& projectName)> AskSaveChanges;
        // The project to open, starting in `folder`; empty when the user cancels.
        std::function<QString(QWidget& parent, const QString& folder)> AskOpenPath;
        // The file to write, starting from the whole path `suggested`; `suffix` ("tesmiran", "csv", "pdf")
        // is added to a name without one. Empty when the user cancels.
        std::function<QString(QWidget& parent, const QString& caption, const QString& suggested, const QString& suffix)>
            AskSavePath;
        PrintDialogRunner RunPrintDialog;
        std::function<std::optional<FittingCounts>(QWidget& parent, const QString& segmentName, const FittingCounts& counts)>
            AskFittings;
        // `networks`: the project's, whose inlet pressures the dialog holds the permitted loss against.
        std::function<std::optional<Settings>(QWidget& parent, const Settings& settings,
                                              std::span<const Network> networks, const MessagePresenter& present)>
            AskSettings;
        std::function<std::optional<ProjectTexts>(QWidget& parent, const ProjectTexts& texts)> AskTexts;
        // The project `fileName` is open in another window: read-only, anyway, or not.
        std::function<OpenElsewhereAnswer(QWidget& parent, const QString& fileName)> AskOpenElsewhere;
        // The file `fileName` changed on disk since it was opened or saved: save under another name, over it,
        // or not.
        std::function<ChangedOnDiskAnswer(QWidget& parent, const QString& fileName)> AskChangedOnDisk;
    };
    static Dialogs PlatformDialogs();

    // A window with a new project ("Adsız"). `settings` keeps the recent projects and the last folder (the
    // program's own settings when left out); the recovery copies go into `recoveryFolder`.
    explicit ProjectWindow(std::unique_ptr<QSettings> settings = nullptr, const QString& recoveryFolder = RecoveryFolder(),
                           QWidget* parent = nullptr);
    ~ProjectWindow() override;

    void SetDialogs(Dialogs dialogs);

    // Opens the project at `path` in place of the one shown, without asking about unsaved changes (the
    // caller has). False, with the core's message shown and the project shown kept, when it cannot be read
    // or when another window has it open and the user lets it be. Where its folder takes no lock (no right
    // to write there) the project opens without one, and nothing is said.
    bool OpenProject(const QString& path);
    // The project opened last (the recent list's first), or a new one when there is none or it cannot be
    // read (then the message says why).
    void OpenLastOrNew();
    // Takes a recovered copy in place of the project shown: its project, with the path of its own file,
    // modified, since nothing of it is saved. Its files go once this window's own copy holds it. False,
    // with the message and the copy kept, when it cannot be read.
    bool OpenRecovered(LeftRecoveryCopy& copy);

    const ProjectDocument& Document() const noexcept { return document_; }
    const ProjectModel& Model() const noexcept { return model_; }
    QUndoStack& History() noexcept { return history_; }
    // The schematic and the profile beside the tree.
    SchematicDock& Schematic() const noexcept { return *schematic_; }
    // The project's file; empty before the first save.
    const QString& FilePath() const noexcept { return path_; }
    // Opened read-only beside another window: "Kaydet" asks for another name.
    bool IsReadOnly() const noexcept { return readOnly_; }

    // What the window does when the desktop's session ends: writes a last recovery copy of unsaved work,
    // then, where the session may ask (`mayAsk`), asks as closing does. False when the user keeps the
    // session from ending.
    bool EndSession(bool mayAsk);

    // What the timer does every minute: writes the recovery copy while there are unsaved changes that it
    // does not hold yet. A copy that cannot be written is said once, in the status bar and under the
    // summary, until one is written again; the last one written stays.
    void WriteRecoveryCopy();
    const RecoveryCopy& Recovery() const noexcept { return recovery_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The handlers of the menus, delivered through Deliver(); none catches anything.
    void NewProject();
    void Open();
    void OpenRecent(const QString& path);
    void Save();
    void SaveAs();
    void ExportCsv();
    void ExportPdf();
    void Print();
    void ReportFinished(const OutputOutcome& outcome);
    void AddNetwork();
    void AddSegment();
    void AddChildSegment();
    void MoveUp();
    void MoveDown();
    void Remove();
    void Cut();
    void Copy();
    void Paste();
    void Indent();
    void Outdent();
    void EditTexts();
    void EditSettings();
    void EditFittings(const QModelIndex& index);

    void Deliver(const std::function<void()>& handler) noexcept;
    void Present(const QString& message, bool notice = false);

    void SetUpMenus();
    // The schematic's dock beside the tree and its entry in the "Görünüm" menu (window/project_window_schematic.cpp).
    void SetUpSchematic();
    QAction* AddAction(QMenu& menu, const QString& text, const char* name, const QKeySequence& shortcut,
                       void (ProjectWindow::*handler)());
    void ShowRecentProjects();
    void FollowState();
    void ShowSummary();
    void ShowTitle();

    // Whether the project shown may go: there are no unsaved changes, or the user saved them or let them go.
    bool MaySetAside();
    bool SaveTo(const QString& path);
    bool SaveAsked();
    bool SaveUnderNameAsked();
    void TakeProject(Project project, const QString& path);
    // The lock beside the file at `path`, taken; nullptr where this window holds it already or none was had,
    // with why in `taking`.
    std::unique_ptr<HeldLock> LockBeside(const QString& path, HeldLock::Taking& taking) const;
    bool ChangedOnDisk() const;
    QString FolderToStartIn() const;
    void ShowRecoveryTrouble(const QString& note);
    QString SuggestedPath(const QString& suffix) const;
    QString AskPathToWrite(const QString& caption, const QString& suffix);

    // An edit as a command of the undo stack, named `text`.
    void Push(ProjectEdit edit, const QString& text);
    void ShowSpot(const ProjectEdit& applied, const std::optional<OpenRows>& open);
    OpenRows OpenRowsAt(const ProjectPlace& place) const;
    bool CheckTypedText(const QModelIndex& index, const QString& text, bool tell);
    // The row the menus act on: the tree's current one, if any.
    std::optional<ProjectPlace> CurrentPlace() const;
    // The segments chosen in the tree (the current row where none is selected), none below another.
    std::vector<ProjectPlace> ChosenSegments() const;
    // The relocation of the current segment one level in (below the line above it) or out (beside its
    // parent); nullopt where it has no such place.
    std::optional<RowRelocation> IndentOf(bool in) const;

    ProjectDocument document_;
    ProjectModel model_{document_};
    QUndoStack history_;
    ProjectTree* tree_ = nullptr;
    SchematicDock* schematic_ = nullptr;
    QLabel* summary_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    std::unique_ptr<QSettings> settings_;
    Dialogs dialogs_;
    QString path_;
    std::unique_ptr<HeldLock> lock_;  // beside path_, where one was had
    FileStamp stamp_;                 // path_ as this window last read or wrote it
    bool readOnly_ = false;
    RecoveryCopy recovery_;
    QLabel* recoveryNote_ = nullptr;
    QString recoveryTrouble_;  // what the window says while its recovery copy cannot be written
    QTimer* recoveryTimer_ = nullptr;
    std::optional<int> copiedAt_;  // the undo index the recovery copy holds; nullopt for none
    QAction* addSegment_ = nullptr;
    QAction* addChild_ = nullptr;
    QAction* moveUp_ = nullptr;
    QAction* moveDown_ = nullptr;
    QAction* remove_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* indent_ = nullptr;
    QAction* outdent_ = nullptr;
    bool clipboardHasSegments_ = false;  // whether the clipboard holds segments of our own type
};

}  // namespace tesmiran

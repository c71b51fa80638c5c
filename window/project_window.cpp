#include "window/project_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSessionManager>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <functional>

#include "project/project_file.h"
#include "project/project_lock.h"
#include "project/recent_projects.h"
#include "project/results_csv.h"
#include "project/start_folder.h"
#include "project/segment_clipboard.h"
#include "report/project_report.h"
#include "report/project_report_job.h"
#include "report/report_file_name.h"
#include "texts/error_message.h"
#include "texts/error_texts.h"
#include "texts/network_figures.h"
#include "texts/open_project_texts.h"
#include "texts/project_file_texts.h"
#include "texts/project_window_texts.h"
#include "window/column_choice.h"
#include "window/column_widths.h"
#include "texts/report_progress_texts.h"
#include "window/event_delivery.h"
#include "window/project_edit_command.h"
#include "window/project_texts_dialog.h"
#include "window/frozen_name_column.h"
#include "window/project_tree.h"
#include "window/screen_fit.h"
#include "window/report_progress.h"
#include "window/schematic_dock.h"
#include "window/segment_fittings_dialog.h"
#include "window/settings_dialog.h"

namespace tesmiran {
namespace {

constexpr int kRecoveryIntervalMs = 60 * 1000;  // a minute of work at most is lost to a crash

// bar: the pressure of a network added beside none. A project file holds no network without a pressure
// above 0, and 7 bar is a plant's usual; the tree shows it at once, to be typed over.
constexpr double kNewNetworkPressure = 7.0;

// Asks with three buttons and gives back the answer that belongs to the one pressed.
ProjectWindow::SaveAnswer AskSaveChangesInBox(QWidget& parent, const QString& projectName) {
    constexpr std::array answers{ProjectWindow::SaveAnswer::Save, ProjectWindow::SaveAnswer::Discard,
                                 ProjectWindow::SaveAnswer::Cancel};
    // The button's position is the index into `answers`, so the two lists have to keep one order:
    // 0 is Save, 1 Discard, 2 Cancel.
    return answers[AskInMessageBox(&parent, QStringLiteral("Tesmiran"), SaveChangesQuestion(),
                                   UnsavedChangesNote(projectName),
                                   {QStringLiteral("&Kaydet"), QStringLiteral("Kaydet&me"), QStringLiteral("&Vazgeç")})];
}

// Gives an empty string when the dialog is cancelled, which Open takes as "leave the project as it
// is".
QString AskOpenPathInDialog(QWidget& parent, const QString& folder) {
    return QFileDialog::getOpenFileName(&parent, QStringLiteral("Proje Aç"), folder, ProjectFileFilter());
}

QString AskSavePathInDialog(QWidget& parent, const QString& caption, const QString& suggested, const QString& suffix) {
    // The folder given as the dialog is made: the platform's own dialog (Windows') takes it from there and
    // drops the folder of a path handed to selectFile.
    const QFileInfo proposed(suggested);
    QFileDialog dialog(&parent, caption, proposed.absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix to a name without one before it asks about a file of that name.
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilter(FileFilterOf(suffix));
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// What the menus say of an action, as the undo stack names its command: without the access key and the
// dots that lead to a dialog.
QString CommandName(const QAction& action) {
    // "Proje &Bilgileri…" becomes "Proje Bilgileri", which the undo action then shows as "Geri Al:
    // Proje Bilgileri". The three dots are one character, so one is chopped.
    QString text = action.text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("…"))) text.chop(1);
    return text;
}

// The kind a segment below one of `kind` is most likely to be: a distribution line off the header, a drop
// off a distribution line.
SegmentKind KindBelow(SegmentKind kind) {
    // Below a Connection comes another Connection: there is no kind further down to go to.
    return kind == SegmentKind::Main ? SegmentKind::Distribution : SegmentKind::Connection;
}

// Filled by position, so a member added to Segment or moved in it has to be followed here. The
// kind is only a first guess by the caller; the user can change it in the tree.
Segment NewSegment(SegmentKind kind) { return Segment{NewSegmentName().toStdString(), kind, false, 0, 0, {}, {}}; }

}  // namespace

ProjectWindow::Dialogs ProjectWindow::PlatformDialogs() {
    return {ShowInMessageBox,   AskSaveChangesInBox, AskOpenPathInDialog, AskSavePathInDialog,
            RunPrintDialog,     AskSegmentFittings,  AskSettings,         AskProjectTexts,
            AskAboutProjectOpenElsewhere, AskAboutFileChangedOnDisk};
}

ProjectWindow::ProjectWindow(std::unique_ptr<QSettings> settings, const QString& recoveryFolder, QWidget* parent)
    : QMainWindow(parent),
      settings_(settings ? std::move(settings) : ProgramSettings()),
      dialogs_(PlatformDialogs()),
      recovery_(recoveryFolder) {
    setObjectName(QStringLiteral("ProjectWindow"));
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    tree_ = new ProjectTree(centre);
    tree_->setModel(&model_);
    tree_->setAccessibleName(QStringLiteral("Tesisat"));
    // A segment dragged with everything below it: moved within the tree, copied with Ctrl or from another window.
    // The names' view lies over the tree's first column, so a line is taken by its name there.
    const std::array<QAbstractItemView*, 2> views{tree_, tree_->Names()};
    for (QAbstractItemView* view : views) {
        view->setDragEnabled(true);
        view->setAcceptDrops(true);
        view->setDropIndicatorShown(true);
        view->setDragDropMode(QAbstractItemView::DragDrop);
        view->setDefaultDropAction(Qt::MoveAction);
    }
    summary_ = new QLabel(centre);
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    // Reached with Tab and read there, as the results of the calculation window are.
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary_->setFocusPolicy(Qt::StrongFocus);
    // Its shown text is its name for a screen reader, as the calculation window's results are named.
    summary_->setAccessibleDescription(QStringLiteral("Şebekelerin makinelerdeki en düşük basıncı"));
    // Under the summary, while the recovery copy cannot be written: where the eye goes after an edit.
    recoveryNote_ = new QLabel(centre);
    recoveryNote_->setObjectName(QStringLiteral("RecoveryNote"));
    recoveryNote_->setTextFormat(Qt::PlainText);
    recoveryNote_->setWordWrap(true);
    recoveryNote_->hide();
    layout->addWidget(tree_, 1);
    layout->addWidget(summary_);
    layout->addWidget(recoveryNote_);
    setCentralWidget(centre);

    document_.SetRecorder([this](std::vector<ProjectEdit> edits, const QString& text) {
        history_.push(new ProjectEditCommand(
            document_, std::move(edits), text, [this](const ProjectPlace& place) { return OpenRowsAt(place); },
            [this](const ProjectEdit& applied, const std::optional<OpenRows>& open) { ShowSpot(applied, open); }));
    });
    tree_->SetTextCheck(
        [this](const QModelIndex& index, const QString& text, bool tell) { return CheckTypedText(index, text, tell); });
    tree_->SetFittingsEditor([this](const QModelIndex& index) { Deliver([this, index] { EditFittings(index); }); });
    SetUpMenus();
    SetUpSchematic();

    connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        setWindowModified(!clean);
        // Saved, or undone back to what the file holds: nothing to recover.
        if (clean) {
            recovery_.Remove();
            copiedAt_.reset();
            ShowRecoveryTrouble({});
        }
    });
    connect(&document_, &ProjectDocument::Recomputed, this, &ProjectWindow::ShowSummary);
    connect(&model_, &QAbstractItemModel::modelReset, this, &ProjectWindow::FollowState);
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &ProjectWindow::FollowState);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &ProjectWindow::FollowState);
    connect(&model_, &QAbstractItemModel::rowsMoved, this, &ProjectWindow::FollowState);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, &ProjectWindow::FollowState);
    // Asked once for each change of the clipboard, not on every move in the tree: the clipboard of another
    // program answers only after a round trip to it.
    const auto followClipboard = [this] {
        const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
        clipboardHasSegments_ = clipboard != nullptr && clipboard->hasFormat(QString::fromLatin1(kSegmentsMimeType));
        FollowState();
    };
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, followClipboard);
    followClipboard();

#if QT_CONFIG(sessionmanager)
    // A desktop that ends its session asks first too; a session that ends all the same leaves the copy.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!EndSession(manager.allowsInteraction())) manager.cancel();
    });
    // A session kept for later: the copy holds the work as it is now.
    connect(qApp, &QGuiApplication::saveStateRequest, this, [this](QSessionManager&) { WriteRecoveryCopy(); });
#endif
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setInterval(kRecoveryIntervalMs);
    connect(recoveryTimer_, &QTimer::timeout, this, [this] { WriteRecoveryCopy(); });
    recoveryTimer_->start();

    TakeProject(Project{}, {});
    // Room for the values and the first figures beside the tree; the rest a scroll away.
    OpenWithinScreen(*this, QSize(1400, 600));
}

ProjectWindow::~ProjectWindow() {
    // The schematic's views follow the document and the model, which go before the window's children.
    delete schematic_;
    // The undo stack says it is clean once more as it goes, after the members it would reach.
    disconnect(&history_, nullptr, this, nullptr);
}

void ProjectWindow::SetDialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }

void ProjectWindow::SetUpMenus() {
    QMenu& file = *menuBar()->addMenu(QStringLiteral("&Dosya"));
    AddAction(file, QStringLiteral("&Yeni"), "NewAction", QKeySequence::New, &ProjectWindow::NewProject);
    AddAction(file, QStringLiteral("&Aç…"), "OpenAction", QKeySequence::Open, &ProjectWindow::Open);
    recentMenu_ = file.addMenu(QStringLiteral("&Son Açılanlar"));
    recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
    file.addSeparator();
    AddAction(file, QStringLiteral("&Kaydet"), "SaveAction", QKeySequence::Save, &ProjectWindow::Save);
    AddAction(file, QStringLiteral("&Farklı Kaydet…"), "SaveAsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
              &ProjectWindow::SaveAs);
    file.addSeparator();
    AddAction(file, QStringLiteral("&CSV Olarak Dışa Aktar…"), "ExportCsvAction", {}, &ProjectWindow::ExportCsv);
    AddAction(file, QStringLiteral("&PDF Raporu…"), "ExportPdfAction", {}, &ProjectWindow::ExportPdf);
    AddAction(file, QStringLiteral("Ya&zdır…"), "PrintAction", QKeySequence::Print, &ProjectWindow::Print);
    file.addSeparator();
    QAction* close = file.addAction(QStringLiteral("Kapa&t"));
    close->setObjectName(QStringLiteral("CloseAction"));
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu& edit = *menuBar()->addMenu(QStringLiteral("Dü&zen"));
    // The undo stack's own actions name what they undo: "Geri Al: Uzunluk".
    QAction* undo = history_.createUndoAction(this, QStringLiteral("&Geri Al:"));
    undo->setObjectName(QStringLiteral("UndoAction"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = history_.createRedoAction(this, QStringLiteral("&Yinele:"));
    redo->setObjectName(QStringLiteral("RedoAction"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // With nothing to undo, no colon after the word (after the action has taken the stack's text).
    connect(&history_, &QUndoStack::undoTextChanged, undo, [undo](const QString& text) {
        if (text.isEmpty()) undo->setText(QStringLiteral("&Geri Al"));
    });
    connect(&history_, &QUndoStack::redoTextChanged, redo, [redo](const QString& text) {
        if (text.isEmpty()) redo->setText(QStringLiteral("&Yinele"));
    });
    undo->setText(QStringLiteral("&Geri Al"));
    redo->setText(QStringLiteral("&Yinele"));
    edit.addAction(undo);
    edit.addAction(redo);
    edit.addSeparator();
    AddAction(edit, QStringLiteral("Şebeke &Ekle"), "AddNetworkAction", {}, &ProjectWindow::AddNetwork);
    addSegment_ = AddAction(edit, QStringLiteral("&Hat Ekle"), "AddSegmentAction", QKeySequence(Qt::Key_Insert),
                            &ProjectWindow::AddSegment);
    addChild_ = AddAction(edit, QStringLiteral("A&lt Hat Ekle"), "AddChildAction", QKeySequence(Qt::ALT | Qt::Key_Insert),
                          &ProjectWindow::AddChildSegment);
    edit.addSeparator();
    moveUp_ = AddAction(edit, QStringLiteral("Y&ukarı Taşı"), "MoveUpAction", QKeySequence(Qt::CTRL | Qt::Key_Up),
                        &ProjectWindow::MoveUp);
    moveDown_ = AddAction(edit, QStringLiteral("&Aşağı Taşı"), "MoveDownAction", QKeySequence(Qt::CTRL | Qt::Key_Down),
                          &ProjectWindow::MoveDown);
    edit.addSeparator();
    remove_ = AddAction(edit, QStringLiteral("&Sil"), "RemoveAction", QKeySequence::Delete, &ProjectWindow::Remove);
    edit.addSeparator();
    cut_ = AddAction(edit, QStringLiteral("&Kes"), "CutAction", QKeySequence::Cut, &ProjectWindow::Cut);
    copy_ = AddAction(edit, QStringLiteral("K&opyala"), "CopyAction", QKeySequence::Copy, &ProjectWindow::Copy);
    paste_ = AddAction(edit, QStringLiteral("Ya&pıştır"), "PasteAction", QKeySequence::Paste, &ProjectWindow::Paste);
    edit.addSeparator();
    // Beside Ctrl+Up and Ctrl+Down, which move a line among its neighbours: Ctrl+Right takes it one level
    // in, Ctrl+Left one level out, as the tree opens and closes with Right and Left.
    indent_ = AddAction(edit, QStringLiteral("Girintiyi A&rtır"), "IndentAction", QKeySequence(Qt::CTRL | Qt::Key_Right),
                        &ProjectWindow::Indent);
    outdent_ = AddAction(edit, QStringLiteral("Girintiyi A&zalt"), "OutdentAction", QKeySequence(Qt::CTRL | Qt::Key_Left),
                         &ProjectWindow::Outdent);

    QMenu& project = *menuBar()->addMenu(QStringLiteral("&Proje"));
    AddAction(project, QStringLiteral("Proje &Bilgileri…"), "TextsAction", {}, &ProjectWindow::EditTexts);
    AddAction(project, QStringLiteral("&Hesap Ayarları…"), "SettingsAction", {}, &ProjectWindow::EditSettings);

    menuBar()->addMenu((new ColumnChoice(*tree_, *settings_, this))->Menu());
}

// Adds an action whose handler is a method of this window without arguments. `name` becomes the
// object name and has to be Latin-1; an empty `shortcut` leaves the action without a key.
QAction* ProjectWindow::AddAction(QMenu& menu, const QString& text, const char* name, const QKeySequence& shortcut,
                                  void (ProjectWindow::*handler)()) {
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // The handler goes through Deliver, so that an error thrown in it becomes a message instead of
    // passing through Qt's event loop, which does not support exceptions from handlers.
    connect(action, &QAction::triggered, this, [this, handler] { Deliver([this, handler] { (this->*handler)(); }); });
    return action;
}

// The wrapper for handlers that have no typed text to quote: the message is composed with an empty
// column name and text, where CheckTypedText gives both. Being noexcept, it ends the program
// should an exception get out of it after all.
void ProjectWindow::Deliver(const std::function<void()>& handler) noexcept {
    DeliverEvent(
        *this, handler,
        {[](const RuntimeError& error) {
             return ShownError{static_cast<int>(error.Number()), ComposeErrorMessage(error, {}, {})};
         },
         {}},
        [this](QWidget& parent, const ShownError& message) { dialogs_.Present(parent, message); });
}

// Shows a message that comes from an outcome and not from a thrown error, hence the number 0.
void ProjectWindow::Present(const QString& message, bool notice) { dialogs_.Present(*this, ShownError{0, message, notice}); }

// --- The project and its file --------------------------------------------------------------------------

void ProjectWindow::TakeProject(Project project, const QString& path) {
    document_.Reset(std::move(project));
    history_.clear();
    history_.setClean();
    path_ = path;
    // The file's lock and stamp are the caller's to give; a project without a file has neither.
    lock_.reset();
    stamp_ = {};
    readOnly_ = false;
    recovery_.Remove();
    copiedAt_.reset();
    ShowTitle();
    tree_->expandAll();
    tree_->Widths()->Fit();
    const QModelIndex first = model_.index(0, 0);
    if (first.isValid()) tree_->setCurrentIndex(first);
    FollowState();
}

bool ProjectWindow::OpenProject(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Before the reading: a change while it reads counts as one after it, and the next save asks.
    const FileStamp stamp = StampOf(absolute);
    ProjectReading reading = ReadProjectFile(path);
    if (!reading.Read) {
        if (!QFileInfo::exists(path)) ForgetProject(*settings_, path);
        ShowRecentProjects();
        Present(reading.Failure);
        return false;
    }
    HeldLock::Taking taking = HeldLock::Taking::Unavailable;
    std::unique_ptr<HeldLock> lock = LockBeside(absolute, taking);
    if (taking == HeldLock::Taking::Taken && !lock) lock = std::move(lock_);  // this window's own file again
    bool readOnly = false;
    if (taking == HeldLock::Taking::HeldElsewhere) {
        switch (dialogs_.AskOpenElsewhere(*this, QFileInfo(absolute).fileName())) {
            case OpenElsewhereAnswer::ReadOnly: readOnly = true; break;
            case OpenElsewhereAnswer::OpenAnyway: break;
            case OpenElsewhereAnswer::Cancel: return false;
        }
    }
    TakeProject(std::move(*reading.Read), absolute);
    lock_ = std::move(lock);
    stamp_ = stamp;
    readOnly_ = readOnly;
    ShowTitle();
    if (!reading.Notice.isEmpty()) {
        // Names the file holds otherwise: modified, so that closing asks, and a save writes them as shown.
        history_.resetClean();
        Present(reading.Notice, true);
    }
    RememberProject(*settings_, path_);
    ShowRecentProjects();
    return true;
}

// With no recent project, or one that cannot be read, the empty project from the constructor
// remains.
void ProjectWindow::OpenLastOrNew() {
    const QStringList recent = RecentProjects(*settings_);
    if (!recent.isEmpty()) OpenProject(recent.front());
}

bool ProjectWindow::OpenRecovered(LeftRecoveryCopy& copy) {
    ProjectReading reading = ReadProjectFile(copy.CopyPath);
    if (!reading.Read) {
        // Named by its project, not by the copy's own path in the data folder, which says nothing to the user.
        Present(RecoveredCopyNotOpened(copy.FilePath.isEmpty() ? UntitledName() : copy.FilePath,
                                       reading.Failure.section(QLatin1Char('\n'), 1)));
        return false;
    }
    TakeProject(std::move(*reading.Read), copy.FilePath);
    if (!path_.isEmpty()) {
        // Its file as it was when its window last read or wrote it: a save over a file changed since asks.
        stamp_ = copy.Stamp;
        HeldLock::Taking taking = HeldLock::Taking::Unavailable;
        lock_ = LockBeside(path_, taking);
    }
    // Nothing of it is saved: modified until it is, whatever is undone.
    history_.resetClean();
    WriteRecoveryCopy();
    RemoveLeftRecoveryCopy(copy);
    return true;
}

void ProjectWindow::WriteRecoveryCopy() {
    if (history_.isClean() || copiedAt_ == history_.index()) return;
    const std::optional<QString> why = recovery_.Write(model_.Contents(), path_, stamp_);
    if (!why) {
        copiedAt_ = history_.index();
        ShowRecoveryTrouble({});
        return;
    }
    // Said once, where the user looks, not in a box every minute; the next minute tries again.
    if (recoveryTrouble_.isEmpty()) {
        ShowRecoveryTrouble(RecoveryCopyNotWritten(path_.isEmpty() ? UntitledName() : QFileInfo(path_).fileName(), *why));
    }
}

void ProjectWindow::ShowRecoveryTrouble(const QString& note) {
    if (note == recoveryTrouble_) return;
    recoveryTrouble_ = note;
    recoveryNote_->setText(note);
    recoveryNote_->setVisible(!note.isEmpty());
    if (note.isEmpty()) {
        statusBar()->clearMessage();
    } else {
        statusBar()->showMessage(note);
    }
}

bool ProjectWindow::EndSession(bool mayAsk) {
    // The work first: a session may end without waiting for any answer.
    WriteRecoveryCopy();
    if (!mayAsk) return true;
    if (!MaySetAside()) return false;
    // Let go at the user's word: no copy of it is offered at the next start. Should the session go on after
    // all, the next minute copies the work again.
    if (!history_.isClean()) {
        recovery_.Remove();
        copiedAt_.reset();
    }
    return true;
}

// Whether the present project may be replaced or closed. True means it is clean, was saved just
// now, or its edits may go; on false the caller has to leave everything as it is.
bool ProjectWindow::MaySetAside() {
    if (history_.isClean()) return true;
    switch (dialogs_.AskSaveChanges(*this, path_.isEmpty() ? UntitledName() : QFileInfo(path_).fileName())) {
        // Choosing Save is not enough: if the file dialog is cancelled or the write fails, this is
        // false and the project stays open.
        case SaveAnswer::Save: return SaveAsked();
        // The stack is left unclean here. If the user then cancels the open dialog, the project is
        // still there, still modified.
        case SaveAnswer::Discard: return true;
        case SaveAnswer::Cancel: return false;
    }
    return false;
}

std::unique_ptr<HeldLock> ProjectWindow::LockBeside(const QString& path, HeldLock::Taking& taking) const {
    const QString lockPath = ProjectLockPath(path);
    if (lock_ && lock_->Path() == lockPath) {
        taking = HeldLock::Taking::Taken;
        return nullptr;
    }
    auto lock = std::make_unique<HeldLock>(lockPath);
    taking = lock->Take();
    if (taking != HeldLock::Taking::Taken) lock.reset();
    return lock;
}

bool ProjectWindow::ChangedOnDisk() const {
    // A file gone is no one's work to lose: it is written again.
    const FileStamp now = StampOf(path_);
    return now.Exists && now != stamp_;
}

bool ProjectWindow::SaveTo(const QString& path) {
    const QString target = QFileInfo(path).absoluteFilePath();
    const bool overOwnFile = target == path_;
    HeldLock::Taking taking = HeldLock::Taking::Unavailable;
    std::unique_ptr<HeldLock> lock;
    if (!overOwnFile || readOnly_) {
        // Another name, or the file this window has read-only: not over a file another window has open.
        lock = LockBeside(target, taking);
        if (taking == HeldLock::Taking::HeldElsewhere) {
            Present(NotSavedOverAnOpenFile(target));
            return false;
        }
    }
    if (overOwnFile && ChangedOnDisk()) {
        switch (dialogs_.AskChangedOnDisk(*this, QFileInfo(target).fileName())) {
            case ChangedOnDiskAnswer::SaveAs: return SaveUnderNameAsked();
            case ChangedOnDiskAnswer::SaveOver: break;
            case ChangedOnDiskAnswer::Cancel: return false;
        }
    }
    // Opened anyway beside another window: the lock, once that one has let it go.
    if (overOwnFile && !lock_ && !lock) lock = LockBeside(target, taking);
    const OutputOutcome outcome = WriteProjectFile(model_.Contents(), target);
    if (!outcome.Succeeded()) {
        Present(outcome.Message());
        return false;
    }
    if (lock) {
        lock_ = std::move(lock);
    } else if (!overOwnFile && taking != HeldLock::Taking::Taken) {
        lock_.reset();  // none could be had beside the new file: none stays beside the old one
    }
    stamp_ = StampOf(target);
    readOnly_ = false;
    path_ = target;
    history_.setClean();
    RememberProject(*settings_, path_);
    ShowRecentProjects();
    ShowTitle();
    return true;
}

bool ProjectWindow::SaveAsked() {
    // A read-only window never writes over its file: it asks for a name, as a project never saved does.
    if (path_.isEmpty() || readOnly_) return SaveUnderNameAsked();
    return SaveTo(path_);
}

bool ProjectWindow::SaveUnderNameAsked() {
    const QString path = AskPathToWrite(QStringLiteral("Farklı Kaydet"), QStringLiteral("tesmiran"));
    return !path.isEmpty() && SaveTo(path);
}

QString ProjectWindow::FolderToStartIn() const {
    // The project's folder, else the one of the project opened or saved last, else the documents, else home:
    // one that is there, so that the path proposed can be saved to.
    return FirstExistingFolder(
        {path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath(), LastProjectFolder(*settings_), DocumentsFolder()});
}

QString ProjectWindow::SuggestedPath(const QString& suffix) const {
    const QString folder = FolderToStartIn();
    const QString project = QString::fromStdString(model_.Contents().Texts.Name);
    if (suffix == QStringLiteral("pdf")) return QDir(folder).filePath(SuggestedReportFileName(project, QDate::currentDate()));
    // The table beside its project, under the project file's name.
    if (!path_.isEmpty()) return QDir(folder).filePath(QFileInfo(path_).completeBaseName() + QLatin1Char('.') + suffix);
    return QDir(folder).filePath(SuggestedProjectFileName(project, suffix));
}

// Asks for a path and gives it back, or an empty string when the dialog was cancelled or the
// choice refused; the callers treat both alike and write nothing.
QString ProjectWindow::AskPathToWrite(const QString& caption, const QString& suffix) {
    const QString path = dialogs_.AskSavePath(*this, caption, SuggestedPath(suffix), suffix);
    if (path.isEmpty()) return {};
    // A table or a report in place of a project file would lose the project.
    if (suffix != QStringLiteral("tesmiran") && path.endsWith(QStringLiteral(".tesmiran"), Qt::CaseInsensitive)) {
        Present(NotOverAProjectFile(path));
        return {};
    }
    return path;
}

void ProjectWindow::NewProject() {
    if (MaySetAside()) TakeProject(Project{}, {});
}

void ProjectWindow::Open() {
    if (!MaySetAside()) return;
    const QString path = dialogs_.AskOpenPath(*this, FolderToStartIn());
    if (!path.isEmpty()) OpenProject(path);
}

void ProjectWindow::OpenRecent(const QString& path) {
    if (MaySetAside()) OpenProject(path);
}

void ProjectWindow::Save() { SaveAsked(); }

void ProjectWindow::SaveAs() { SaveUnderNameAsked(); }

void ProjectWindow::ExportCsv() {
    const QString path = AskPathToWrite(QStringLiteral("CSV Olarak Dışa Aktar"), QStringLiteral("csv"));
    if (path.isEmpty()) return;
    const OutputOutcome outcome = WriteResultsCsv(document_.Contents(), path, QLocale());
    if (outcome.HasFailed()) {
        Present(outcome.Message());
        return;
    }
    statusBar()->showMessage(CsvWrittenNote(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

// The report is made off the window's thread, from a copy of the project and its sizing as they stand now.
void ProjectWindow::ExportPdf() {
    if (ReportRunsOver(*this)) return;
    const QString path = AskPathToWrite(QStringLiteral("PDF Raporu"), QStringLiteral("pdf"));
    if (path.isEmpty()) return;
    RunWithProgress(*this,
                    ProjectReportJob::SavingPdf(document_.Contents(), document_.Sizings(), QDateTime::currentDateTime(),
                                                path),
                    MakingReportNote(), [this, path](const OutputOutcome& outcome) {
                        ReportFinished(outcome);
                        if (outcome.Succeeded()) {
                            statusBar()->showMessage(
                                PdfWrittenNote(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
                        }
                    });
}

void ProjectWindow::Print() {
    if (ReportRunsOver(*this)) return;
    auto job = ProjectReportJob::Printing(document_.Contents(), document_.Sizings(), QDateTime::currentDateTime(),
                                          *this, dialogs_.RunPrintDialog,
                                          QFileInfo(SuggestedPath(QStringLiteral("pdf"))).fileName());
    if (auto* outcome = std::get_if<OutputOutcome>(&job)) return ReportFinished(*outcome);
    RunWithProgress(*this, std::move(std::get<std::unique_ptr<ProjectReportJob>>(job)), PrintingReportNote(),
                    [this](const OutputOutcome& outcome) { ReportFinished(outcome); });
}

void ProjectWindow::ReportFinished(const OutputOutcome& outcome) {
    if (outcome.HasFailed()) Present(outcome.Message());
}

void ProjectWindow::closeEvent(QCloseEvent* event) {
    bool closes = false;
    Deliver([this, &closes] { closes = MaySetAside(); });
    if (!closes) {
        event->ignore();
        return;
    }
    recovery_.Remove();
    lock_.reset();
    event->accept();
}

// --- The edits ------------------------------------------------------------------------------------------

void ProjectWindow::Push(ProjectEdit edit, const QString& text) { document_.Change(std::move(edit), text); }

OpenRows ProjectWindow::OpenRowsAt(const ProjectPlace& place) const {
    OpenRows open;
    const std::function<void(const QModelIndex&, std::vector<std::size_t>&)> walk = [&](const QModelIndex& row,
                                                                                      std::vector<std::size_t>& path) {
        if (!tree_->isExpanded(row)) return;
        open.push_back(path);
        for (int child = 0; child < model_.rowCount(row); ++child) {
            path.push_back(static_cast<std::size_t>(child));
            walk(model_.index(child, 0, row), path);
            path.pop_back();
        }
    };
    std::vector<std::size_t> path;
    walk(model_.IndexAt(place), path);
    return open;
}

void ProjectWindow::ShowSpot(const ProjectEdit& applied, const std::optional<OpenRows>& open) {
    const std::optional<TreeSpot> spot = SpotAfter(applied, document_.Contents());
    if (!spot) return;
    const QModelIndex index = spot->Field ? model_.IndexOf(spot->Place, *spot->Field) : model_.IndexAt(spot->Place);
    if (!index.isValid()) return;
    tree_->expand(index.parent());
    if (std::holds_alternative<RowInsertion>(applied)) {
        // A row put back opens as it was; one put in (pasted, dropped) opens all the way down, as a new
        // project's tree does.
        if (open) {
            for (const std::vector<std::size_t>& path : *open) {
                ProjectPlace place = spot->Place;
                place.Segment.insert(place.Segment.end(), path.begin(), path.end());
                tree_->expand(model_.IndexAt(place));
            }
        } else {
            tree_->expandRecursively(index);
        }
    }
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
}

bool ProjectWindow::CheckTypedText(const QModelIndex& index, const QString& text, bool tell) {
    bool taken = false;
    // From inside the field's event filter: nothing may leave it.
    Deliver([&] {
        const Outcome<std::optional<ProjectEdit>> edit = model_.EditOf(index, text, Qt::EditRole);
        taken = edit.Succeeded();
        if (!taken && tell) dialogs_.Present(*this, ShownError{edit.ErrorNumber(), edit.Message()});
    });
    return taken;
}

// The row the edit actions work on, whichever of its cells is current; nullopt when there is none.
std::optional<ProjectPlace> ProjectWindow::CurrentPlace() const {
    const QModelIndex current = tree_->currentIndex();
    if (!current.isValid()) return std::nullopt;
    return model_.PlaceOf(current);
}

void ProjectWindow::AddNetwork() {
    const Project& project = document_.Contents();
    const std::optional<ProjectPlace> current = CurrentPlace();
    Network network{NewNetworkName(static_cast<int>(project.Networks.size()) + 1).toStdString(), kNewNetworkPressure, {}};
    std::size_t at = project.Networks.size();
    if (current) {
        at = current->Network + 1;
        // A network beside the one chosen is most likely fed by a compressor room at the same pressure.
        network.InletPressure = project.Networks[current->Network].InletPressure;
    }
    Push(RowInsertion{{at, {}}, std::move(network)}, CommandName(*findChild<QAction*>(QStringLiteral("AddNetworkAction"))));
    tree_->edit(model_.IndexAt({at, {}}));
}

void ProjectWindow::AddSegment() {
    const Project& project = document_.Contents();
    if (project.Networks.empty()) return;
    std::optional<ProjectPlace> current = CurrentPlace();
    ProjectPlace place;
    Segment segment = NewSegment(SegmentKind::Main);
    if (!current) current = ProjectPlace{project.Networks.size() - 1, {}};
    if (current->IsNetwork()) {
        // On a network's row: a line from its compressor room, after the others.
        place = {current->Network, {project.Networks[current->Network].Segments.size()}};
    } else {
        // After the chosen one, beside it, of its kind.
        place = *current;
        ++place.Segment.back();
        segment.Kind = SegmentAt(project.Networks[current->Network], current->Segment)->Kind;
    }
    Push(RowInsertion{place, std::move(segment)}, CommandName(*addSegment_));
    tree_->edit(model_.IndexAt(place));
}

void ProjectWindow::AddChildSegment() {
    const std::optional<ProjectPlace> current = CurrentPlace();
    if (!current) return;
    const Project& project = document_.Contents();
    // A project file holds no deeper tree.
    if (current->Segment.size() >= static_cast<std::size_t>(kMostSegmentLevels)) return;
    ProjectPlace place = *current;
    Segment segment = NewSegment(SegmentKind::Main);
    if (current->IsNetwork()) {
        place.Segment = {project.Networks[current->Network].Segments.size()};
    } else {
        const Segment& parent = *SegmentAt(project.Networks[current->Network], current->Segment);
        segment.Kind = KindBelow(parent.Kind);
        place.Segment.push_back(parent.Children.size());
    }
    Push(RowInsertion{place, std::move(segment)}, CommandName(*addChild_));
    tree_->edit(model_.IndexAt(place));
}

void ProjectWindow::MoveUp() {
    if (const std::optional<ProjectPlace> current = CurrentPlace()) {
        const RowMove move{*current, RowMove::Direction::Up};
        if (CanApply(document_.Contents(), move)) Push(move, CommandName(*moveUp_));
    }
}

void ProjectWindow::MoveDown() {
    if (const std::optional<ProjectPlace> current = CurrentPlace()) {
        const RowMove move{*current, RowMove::Direction::Down};
        if (CanApply(document_.Contents(), move)) Push(move, CommandName(*moveDown_));
    }
}

void ProjectWindow::Remove() {
    // Removes without a question, as the command keeps the inverse edit that puts the row back.
    if (const std::optional<ProjectPlace> current = CurrentPlace()) Push(RowRemoval{*current}, CommandName(*remove_));
}

std::vector<ProjectPlace> ProjectWindow::ChosenSegments() const {
    QModelIndexList chosen = tree_->selectionModel()->selectedIndexes();
    if (chosen.isEmpty() && tree_->currentIndex().isValid()) chosen << tree_->currentIndex();
    std::vector<ProjectPlace> places = model_.RowsOf(chosen);
    std::erase_if(places, [](const ProjectPlace& place) { return place.IsNetwork(); });
    return places;
}

void ProjectWindow::Copy() {
    const std::vector<ProjectPlace> places = ChosenSegments();
    if (!places.empty()) QGuiApplication::clipboard()->setMimeData(SegmentsMimeData(model_, places).release());
}

void ProjectWindow::Cut() {
    const std::vector<ProjectPlace> places = ChosenSegments();
    if (places.empty()) return;
    Copy();
    // The last first, so that the places of the others stay as they are.
    std::vector<ProjectEdit> removals;
    for (auto place = places.rbegin(); place != places.rend(); ++place) removals.push_back(RowRemoval{*place});
    document_.Change(std::move(removals), CommandName(*cut_));
}

void ProjectWindow::Paste() {
    const Project& project = document_.Contents();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (project.Networks.empty() || data == nullptr || !data->hasFormat(QString::fromLatin1(kSegmentsMimeType))) return;
    const Outcome<std::vector<Segment>> segments = SegmentsFromJson(data->data(QString::fromLatin1(kSegmentsMimeType)));
    if (!segments.Succeeded()) {
        Present(segments.Message());
        return;
    }
    // As "Hat Ekle" puts a line in: after the chosen one, beside it; on a network's row, after its lines.
    ProjectPlace place = CurrentPlace().value_or(ProjectPlace{project.Networks.size() - 1, {}});
    if (place.IsNetwork()) {
        place.Segment = {project.Networks[place.Network].Segments.size()};
    } else {
        ++place.Segment.back();
    }
    std::vector<ProjectEdit> insertions;
    for (const Segment& segment : segments.Value()) {
        insertions.push_back(RowInsertion{place, segment});
        ++place.Segment.back();
    }
    document_.Change(std::move(insertions), CommandName(*paste_));
}

std::optional<RowRelocation> ProjectWindow::IndentOf(bool in) const {
    const std::optional<ProjectPlace> current = CurrentPlace();
    if (!current || current->IsNetwork()) return std::nullopt;
    ProjectPlace to = *current;
    if (in) {
        // The last line below the one above it.
        if (to.Segment.back() == 0) return std::nullopt;
        --to.Segment.back();
        to.Segment.push_back(document_.SegmentAtPlace(to)->Children.size());
    } else {
        // Beside its parent, after it.
        if (to.Segment.size() < 2) return std::nullopt;
        to.Segment.pop_back();
        ++to.Segment.back();
    }
    const RowRelocation relocation{*current, to};
    if (!CanApply(document_.Contents(), relocation)) return std::nullopt;
    return relocation;
}

void ProjectWindow::Indent() {
    if (const std::optional<RowRelocation> relocation = IndentOf(true)) Push(*relocation, CommandName(*indent_));
}

void ProjectWindow::Outdent() {
    if (const std::optional<RowRelocation> relocation = IndentOf(false)) Push(*relocation, CommandName(*outdent_));
}

void ProjectWindow::EditTexts() {
    const std::optional<ProjectTexts> texts = dialogs_.AskTexts(*this, document_.Contents().Texts);
    if (texts && *texts != document_.Contents().Texts) {
        Push(TextsEdit{*texts}, CommandName(*findChild<QAction*>(QStringLiteral("TextsAction"))));
    }
}

void ProjectWindow::EditSettings() {
    const std::optional<Settings> settings =
        dialogs_.AskSettings(*this, document_.Contents().Sizing, document_.Contents().Networks, dialogs_.Present);
    if (settings && *settings != document_.Contents().Sizing) {
        Push(SettingsEdit{*settings}, CommandName(*findChild<QAction*>(QStringLiteral("SettingsAction"))));
    }
}

// Opened by the tree in place of a cell editor; the segment's name is passed along to the dialog.
void ProjectWindow::EditFittings(const QModelIndex& index) {
    const QModelIndex name = index.siblingAtColumn(static_cast<int>(ProjectColumn::Name));
    const std::optional<FittingCounts> counts = dialogs_.AskFittings(
        *this, name.data().toString(), index.data(Qt::EditRole).value<FittingCounts>());
    // Goes through the model like a typed value, so the edit hook names it after the column and
    // puts it on the undo stack.
    if (counts) model_.setData(index, QVariant::fromValue(*counts), Qt::EditRole);
}

// --- What the window shows ------------------------------------------------------------------------------

void ProjectWindow::ShowTitle() {
    const QString name = path_.isEmpty() ? UntitledName() : QFileInfo(path_).fileName();
    setWindowTitle(QStringLiteral("%1[*] — Tesmiran").arg(readOnly_ ? ReadOnlyTitle(name) : name));
    setWindowFilePath(path_);
    setWindowModified(!history_.isClean());
}

// Builds the menu anew from the settings; to be called after each change of the list, as
// OpenProject and SaveTo do.
void ProjectWindow::ShowRecentProjects() {
    recentMenu_->clear();
    const QStringList recent = RecentProjects(*settings_);
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // The access keys 1 to 8, the file's name, its folder in the tooltip.
        QAction* action = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { Deliver([this, path] { OpenRecent(path); }); });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

void ProjectWindow::FollowState() {
    const std::optional<ProjectPlace> current = CurrentPlace();
    const Project& project = document_.Contents();
    addSegment_->setEnabled(!project.Networks.empty());
    addChild_->setEnabled(current && current->Segment.size() < static_cast<std::size_t>(kMostSegmentLevels));
    moveUp_->setEnabled(current && CanApply(project, RowMove{*current, RowMove::Direction::Up}));
    moveDown_->setEnabled(current && CanApply(project, RowMove{*current, RowMove::Direction::Down}));
    remove_->setEnabled(current.has_value());
    const bool segment = current && !current->IsNetwork();
    cut_->setEnabled(segment);
    copy_->setEnabled(segment);
    paste_->setEnabled(!project.Networks.empty() && clipboardHasSegments_);
    indent_->setEnabled(IndentOf(true).has_value());
    outdent_->setEnabled(IndentOf(false).has_value());
}

void ProjectWindow::ShowSummary() {
    const Project& project = document_.Contents();
    QStringList lines;
    for (std::size_t i = 0; i < project.Networks.size(); ++i) {
        lines << NetworkSummaryLine(project.Networks[i], document_.Sizings()[i], project.Sizing);
    }
    summary_->setText(lines.isEmpty() ? NoNetworksNote() : lines.join(QLatin1Char('\n')));
}

}  // namespace tesmiran

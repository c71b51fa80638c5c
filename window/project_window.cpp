#include "window/project_window.h"

#include <QAction>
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
#include <QPushButton>
#include <QSessionManager>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "project/project_file.h"
#include "project/recent_projects.h"
#include "project/results_csv.h"
#include "report/project_report_job.h"
#include "report/report_file_name.h"
#include "texts/error_message.h"
#include "texts/error_texts.h"
#include "texts/network_figures.h"
#include "texts/project_window_texts.h"
#include "texts/report_progress_texts.h"
#include "window/event_delivery.h"
#include "window/project_edit_command.h"
#include "window/project_texts_dialog.h"
#include "window/project_tree.h"
#include "window/report_progress.h"
#include "window/segment_fittings_dialog.h"
#include "window/settings_dialog.h"

namespace tesmiran {
namespace {

constexpr int kRecoveryIntervalMs = 60 * 1000;  // a minute of work at most is lost to a crash
constexpr int kFittingsCharacters = 28;          // of the fittings' cell: two or three kinds at a glance

// bar: the pressure of a network added beside none. A project file holds no network without a pressure
// above 0, and 7 bar is a plant's usual; the tree shows it at once, to be typed over.
constexpr double kNewNetworkPressure = 7.0;

ProjectWindow::SaveAnswer AskSaveChangesInBox(QWidget& parent, const QString& projectName) {
    constexpr std::array answers{ProjectWindow::SaveAnswer::Save, ProjectWindow::SaveAnswer::Discard,
                                 ProjectWindow::SaveAnswer::Cancel};
    return answers[AskInMessageBox(&parent, QStringLiteral("Tesmiran"), SaveChangesQuestion(),
                                   UnsavedChangesNote(projectName),
                                   {QStringLiteral("&Kaydet"), QStringLiteral("Kaydet&me"), QStringLiteral("&Vazgeç")})];
}

QString AskOpenPathInDialog(QWidget& parent, const QString& folder) {
    return QFileDialog::getOpenFileName(&parent, QStringLiteral("Proje Aç"), folder, ProjectFileFilter());
}

QString AskSavePathInDialog(QWidget& parent, const QString& caption, const QString& suggested, const QString& suffix) {
    QFileDialog dialog(&parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix to a name without one before it asks about a file of that name.
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilter(FileFilterOf(suffix));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// What the menus say of an action, as the undo stack names its command: without the access key and the
// dots that lead to a dialog.
QString CommandName(const QAction& action) {
    QString text = action.text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("…"))) text.chop(1);
    return text;
}

// The kind a segment below one of `kind` is most likely to be: a distribution line off the header, a drop
// off a distribution line.
SegmentKind KindBelow(SegmentKind kind) {
    return kind == SegmentKind::Main ? SegmentKind::Distribution : SegmentKind::Connection;
}

Segment NewSegment(SegmentKind kind) { return Segment{NewSegmentName().toStdString(), kind, false, 0, 0, {}, {}}; }

}  // namespace

ProjectWindow::Dialogs ProjectWindow::PlatformDialogs() {
    return {ShowInMessageBox, AskSaveChangesInBox, AskOpenPathInDialog, AskSavePathInDialog, RunPrintDialog,
            AskSegmentFittings, AskSettings,       AskProjectTexts};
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
    summary_ = new QLabel(centre);
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    // Reached with Tab and read there, as the results of the calculation window are.
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary_->setFocusPolicy(Qt::StrongFocus);
    // Its shown text is its name for a screen reader, as the calculation window's results are named.
    summary_->setAccessibleDescription(QStringLiteral("Şebekelerin makinelerdeki en düşük basıncı"));
    layout->addWidget(tree_, 1);
    layout->addWidget(summary_);
    setCentralWidget(centre);

    model_.SetEditHook([this](const ProjectEdit& edit) {
        const auto* cell = std::get_if<CellEdit>(&edit);
        Push(edit, cell != nullptr ? ColumnName(cell->Column) : QString());
    });
    tree_->SetTextCheck([this](const QModelIndex& index, const QString& text) { return CheckTypedText(index, text); });
    tree_->SetFittingsEditor([this](const QModelIndex& index) { Deliver([this, index] { EditFittings(index); }); });
    SetUpMenus();

    connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        setWindowModified(!clean);
        // Saved, or undone back to what the file holds: nothing to recover.
        if (clean) {
            recovery_.Remove();
            copiedAt_.reset();
        }
    });
    connect(&model_, &ProjectModel::Recomputed, this, &ProjectWindow::ShowSummary);
    connect(&model_, &QAbstractItemModel::modelReset, this, &ProjectWindow::FollowState);
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &ProjectWindow::FollowState);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &ProjectWindow::FollowState);
    connect(&model_, &QAbstractItemModel::rowsMoved, this, &ProjectWindow::FollowState);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, &ProjectWindow::FollowState);

#if QT_CONFIG(sessionmanager)
    // A desktop that ends its session asks first too; a session that ends all the same leaves the copy.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (manager.allowsInteraction() && !MaySetAside()) manager.cancel();
    });
#endif
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setInterval(kRecoveryIntervalMs);
    connect(recoveryTimer_, &QTimer::timeout, this, [this] { WriteRecoveryCopy(); });
    recoveryTimer_->start();

    TakeProject(Project{}, {});
    // Room for the values and the first figures beside the tree; the rest a scroll away.
    resize(QSize(1400, 600).boundedTo(screen()->availableSize()));
}

ProjectWindow::~ProjectWindow() {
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
    addChild_ = AddAction(edit, QStringLiteral("A&lt Hat Ekle"), "AddChildAction", {}, &ProjectWindow::AddChildSegment);
    edit.addSeparator();
    moveUp_ = AddAction(edit, QStringLiteral("Y&ukarı Taşı"), "MoveUpAction", QKeySequence(Qt::CTRL | Qt::Key_Up),
                        &ProjectWindow::MoveUp);
    moveDown_ = AddAction(edit, QStringLiteral("&Aşağı Taşı"), "MoveDownAction", QKeySequence(Qt::CTRL | Qt::Key_Down),
                          &ProjectWindow::MoveDown);
    edit.addSeparator();
    remove_ = AddAction(edit, QStringLiteral("&Sil"), "RemoveAction", QKeySequence::Delete, &ProjectWindow::Remove);

    QMenu& project = *menuBar()->addMenu(QStringLiteral("&Proje"));
    AddAction(project, QStringLiteral("Proje &Bilgileri…"), "TextsAction", {}, &ProjectWindow::EditTexts);
    AddAction(project, QStringLiteral("&Hesap Ayarları…"), "SettingsAction", {}, &ProjectWindow::EditSettings);
}

QAction* ProjectWindow::AddAction(QMenu& menu, const QString& text, const char* name, const QKeySequence& shortcut,
                                  void (ProjectWindow::*handler)()) {
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, handler] { Deliver([this, handler] { (this->*handler)(); }); });
    return action;
}

void ProjectWindow::Deliver(const std::function<void()>& handler) noexcept {
    DeliverEvent(
        *this, handler,
        {[](const RuntimeError& error) {
             return ShownError{static_cast<int>(error.Number()), ComposeErrorMessage(error, {}, {})};
         },
         {}},
        [this](QWidget& parent, const ShownError& message) { dialogs_.Present(parent, message); });
}

void ProjectWindow::Present(const QString& message, bool notice) { dialogs_.Present(*this, ShownError{0, message, notice}); }

// --- The project and its file --------------------------------------------------------------------------

void ProjectWindow::TakeProject(Project project, const QString& path) {
    model_.Reset(std::move(project));
    history_.clear();
    history_.setClean();
    path_ = path;
    recovery_.Remove();
    copiedAt_.reset();
    ShowTitle();
    tree_->expandAll();
    tree_->header()->resizeSections(QHeaderView::ResizeToContents);
    // The fittings of a line in a few words can run long: the cell shows their start, its tooltip all.
    const int fittingsWidth = tree_->fontMetrics().averageCharWidth() * kFittingsCharacters;
    const int fittings = static_cast<int>(ProjectColumn::Fittings);
    if (tree_->header()->sectionSize(fittings) > fittingsWidth) tree_->header()->resizeSection(fittings, fittingsWidth);
    const QModelIndex first = model_.index(0, 0);
    if (first.isValid()) tree_->setCurrentIndex(first);
    FollowState();
}

bool ProjectWindow::OpenProject(const QString& path) {
    ProjectReading reading = ReadProjectFile(path);
    if (!reading.Read) {
        if (!QFileInfo::exists(path)) ForgetProject(*settings_, path);
        ShowRecentProjects();
        Present(reading.Failure);
        return false;
    }
    TakeProject(std::move(*reading.Read), QFileInfo(path).absoluteFilePath());
    RememberProject(*settings_, path_);
    ShowRecentProjects();
    return true;
}

void ProjectWindow::OpenLastOrNew() {
    const QStringList recent = RecentProjects(*settings_);
    if (!recent.isEmpty()) OpenProject(recent.front());
}

bool ProjectWindow::OpenRecovered(LeftRecoveryCopy& copy) {
    ProjectReading reading = ReadProjectFile(copy.CopyPath);
    if (!reading.Read) {
        Present(reading.Failure);
        return false;
    }
    TakeProject(std::move(*reading.Read), copy.FilePath);
    // Nothing of it is saved: modified until it is, whatever is undone.
    history_.resetClean();
    WriteRecoveryCopy();
    RemoveLeftRecoveryCopy(copy);
    return true;
}

void ProjectWindow::WriteRecoveryCopy() {
    if (history_.isClean() || copiedAt_ == history_.index()) return;
    if (recovery_.Write(model_.Contents(), path_)) copiedAt_ = history_.index();
}

bool ProjectWindow::MaySetAside() {
    if (history_.isClean()) return true;
    switch (dialogs_.AskSaveChanges(*this, path_.isEmpty() ? UntitledName() : QFileInfo(path_).fileName())) {
        case SaveAnswer::Save: return SaveAsked();
        case SaveAnswer::Discard: return true;
        case SaveAnswer::Cancel: return false;
    }
    return false;
}

bool ProjectWindow::SaveTo(const QString& path) {
    const OutputOutcome outcome = WriteProjectFile(model_.Contents(), path);
    if (!outcome.Succeeded()) {
        Present(outcome.Message());
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    history_.setClean();
    RememberProject(*settings_, path_);
    ShowRecentProjects();
    ShowTitle();
    return true;
}

bool ProjectWindow::SaveAsked() {
    if (path_.isEmpty()) {
        const QString path = AskPathToWrite(QStringLiteral("Farklı Kaydet"), QStringLiteral("tesmiran"));
        return !path.isEmpty() && SaveTo(path);
    }
    return SaveTo(path_);
}

QString ProjectWindow::SuggestedPath(const QString& suffix) const {
    QString folder = path_.isEmpty() ? LastProjectFolder(*settings_) : QFileInfo(path_).absolutePath();
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString project = QString::fromStdString(model_.Contents().Texts.Name);
    if (suffix == QStringLiteral("pdf")) return QDir(folder).filePath(SuggestedReportFileName(project, QDate::currentDate()));
    // The table beside its project, under the project file's name.
    if (!path_.isEmpty()) return QDir(folder).filePath(QFileInfo(path_).completeBaseName() + QLatin1Char('.') + suffix);
    return QDir(folder).filePath(SuggestedProjectFileName(project, suffix));
}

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
    QString folder = path_.isEmpty() ? LastProjectFolder(*settings_) : QFileInfo(path_).absolutePath();
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = dialogs_.AskOpenPath(*this, folder);
    if (!path.isEmpty()) OpenProject(path);
}

void ProjectWindow::OpenRecent(const QString& path) {
    if (MaySetAside()) OpenProject(path);
}

void ProjectWindow::Save() { SaveAsked(); }

void ProjectWindow::SaveAs() {
    const QString path = AskPathToWrite(QStringLiteral("Farklı Kaydet"), QStringLiteral("tesmiran"));
    if (!path.isEmpty()) SaveTo(path);
}

void ProjectWindow::ExportCsv() {
    const QString path = AskPathToWrite(QStringLiteral("CSV Olarak Dışa Aktar"), QStringLiteral("csv"));
    if (path.isEmpty()) return;
    const OutputOutcome outcome = WriteResultsCsv(model_.Contents(), path, QLocale());
    if (outcome.HasFailed()) Present(outcome.Message());
}

// The report is made off the window's thread, from a copy of the project and its sizing as they stand now.
void ProjectWindow::ExportPdf() {
    if (ReportRunsOver(*this)) return;
    const QString path = AskPathToWrite(QStringLiteral("PDF Raporu"), QStringLiteral("pdf"));
    if (path.isEmpty()) return;
    RunWithProgress(*this, ProjectReportJob::SavingPdf(model_.Contents(), model_.Sizings(), QDateTime::currentDateTime(), path),
                    MakingReportNote(), [this](const OutputOutcome& outcome) { ReportFinished(outcome); });
}

void ProjectWindow::Print() {
    if (ReportRunsOver(*this)) return;
    auto job = ProjectReportJob::Printing(model_.Contents(), model_.Sizings(), QDateTime::currentDateTime(), *this,
                                          dialogs_.RunPrintDialog, QFileInfo(SuggestedPath(QStringLiteral("pdf"))).fileName());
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
    event->accept();
}

// --- The edits ------------------------------------------------------------------------------------------

void ProjectWindow::Push(ProjectEdit edit, const QString& text) {
    history_.push(new ProjectEditCommand(model_, std::move(edit), text,
                                         [this](const ProjectEdit& applied) { ShowSpot(applied); }));
}

void ProjectWindow::ShowSpot(const ProjectEdit& applied) {
    const std::optional<TreeSpot> spot = SpotAfter(applied, model_.Contents());
    if (!spot) return;
    const QModelIndex index = model_.IndexAt(spot->Place, spot->Column);
    if (!index.isValid()) return;
    tree_->expand(index.parent());
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
}

bool ProjectWindow::CheckTypedText(const QModelIndex& index, const QString& text) {
    bool taken = false;
    DeliverEvent(
        *this,
        [&] {
            model_.EditOf(index, text, Qt::EditRole);
            taken = true;
        },
        {[&](const RuntimeError& error) {
             return ShownError{static_cast<int>(error.Number()),
                               ComposeErrorMessage(error, ColumnName(ProjectModel::ColumnOf(index)), text)};
         },
         {}},
        [this](QWidget& parent, const ShownError& message) { dialogs_.Present(parent, message); });
    return taken;
}

std::optional<ProjectPlace> ProjectWindow::CurrentPlace() const {
    const QModelIndex current = tree_->currentIndex();
    if (!current.isValid()) return std::nullopt;
    return model_.PlaceOf(current);
}

void ProjectWindow::AddNetwork() {
    const Project& project = model_.Contents();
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
    const Project& project = model_.Contents();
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
    const Project& project = model_.Contents();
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
        if (CanApply(model_.Contents(), move)) Push(move, CommandName(*moveUp_));
    }
}

void ProjectWindow::MoveDown() {
    if (const std::optional<ProjectPlace> current = CurrentPlace()) {
        const RowMove move{*current, RowMove::Direction::Down};
        if (CanApply(model_.Contents(), move)) Push(move, CommandName(*moveDown_));
    }
}

void ProjectWindow::Remove() {
    if (const std::optional<ProjectPlace> current = CurrentPlace()) Push(RowRemoval{*current}, CommandName(*remove_));
}

void ProjectWindow::EditTexts() {
    const std::optional<ProjectTexts> texts = dialogs_.AskTexts(*this, model_.Contents().Texts);
    if (texts && *texts != model_.Contents().Texts) {
        Push(TextsEdit{*texts}, CommandName(*findChild<QAction*>(QStringLiteral("TextsAction"))));
    }
}

void ProjectWindow::EditSettings() {
    const std::optional<Settings> settings =
        dialogs_.AskSettings(*this, model_.Contents().Sizing, dialogs_.Present);
    if (settings && *settings != model_.Contents().Sizing) {
        Push(SettingsEdit{*settings}, CommandName(*findChild<QAction*>(QStringLiteral("SettingsAction"))));
    }
}

void ProjectWindow::EditFittings(const QModelIndex& index) {
    const QModelIndex name = index.siblingAtColumn(static_cast<int>(ProjectColumn::Name));
    const std::optional<FittingCounts> counts = dialogs_.AskFittings(
        *this, name.data().toString(), index.data(Qt::EditRole).value<FittingCounts>());
    if (counts) model_.setData(index, QVariant::fromValue(*counts), Qt::EditRole);
}

// --- What the window shows ------------------------------------------------------------------------------

void ProjectWindow::ShowTitle() {
    setWindowTitle(QStringLiteral("%1[*] — Tesmiran").arg(path_.isEmpty() ? UntitledName() : QFileInfo(path_).fileName()));
    setWindowFilePath(path_);
    setWindowModified(!history_.isClean());
}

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
    const Project& project = model_.Contents();
    addSegment_->setEnabled(!project.Networks.empty());
    addChild_->setEnabled(current && current->Segment.size() < static_cast<std::size_t>(kMostSegmentLevels));
    moveUp_->setEnabled(current && CanApply(project, RowMove{*current, RowMove::Direction::Up}));
    moveDown_->setEnabled(current && CanApply(project, RowMove{*current, RowMove::Direction::Down}));
    remove_->setEnabled(current.has_value());
}

void ProjectWindow::ShowSummary() {
    const Project& project = model_.Contents();
    QStringList lines;
    for (std::size_t i = 0; i < project.Networks.size(); ++i) {
        lines << NetworkSummaryLine(project.Networks[i], model_.Sizings()[i], project.Sizing);
    }
    summary_->setText(lines.isEmpty() ? NoNetworksNote() : lines.join(QLatin1Char('\n')));
}

}  // namespace tesmiran

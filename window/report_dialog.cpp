#include "window/report_dialog.h"

#include <QDate>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

#include "report/report_file_name.h"
#include "report/report_pdf.h"
#include "texts/error_texts.h"
#include "ui_report_dialog.h"
#include "window/breaks_as_blanks.h"
#include "window/event_delivery.h"

namespace tesmiran {
namespace {

constexpr int kTextFieldCharacters = 40;  // wide enough for a project's name at a glance

QString AskSaveFileName(QWidget& parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(&parent, QStringLiteral("PDF Olarak Kaydet"), suggested,
                                        QStringLiteral("PDF belgesi (*.pdf)"));
}

}  // namespace

ReportDialog::ReportDialog(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ReportDialog>()),
      askFileName_(AskSaveFileName),
      runPrintDialog_(RunPrintDialog),
      presentError_(ShowInMessageBox) {
    ui_->setupUi(this);
    for (QLineEdit* text : {ui_->ProjectText, ui_->LineSectionText, ui_->PreparedByText}) {
        text->setMinimumWidth(text->fontMetrics().averageCharWidth() * kTextFieldCharacters);
        ShowPastedBreaksAsBlanks(*text);
    }
    // The platform orders the buttons; Return saves, Escape and "Kapat" close.
    savePdf_ = ui_->Buttons->addButton(QStringLiteral("PDF Olarak &Kaydet…"), QDialogButtonBox::ActionRole);
    savePdf_->setObjectName(QStringLiteral("SavePdfButton"));
    savePdf_->setDefault(true);
    print_ = ui_->Buttons->addButton(QStringLiteral("&Yazdır…"), QDialogButtonBox::ActionRole);
    print_->setObjectName(QStringLiteral("PrintButton"));
    QPushButton* close = ui_->Buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Kap&at"));
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(savePdf_, &QPushButton::clicked, this, [this] { Deliver(&ReportDialog::SaveAsPdf); });
    connect(print_, &QPushButton::clicked, this, [this] { Deliver(&ReportDialog::Print); });
    connect(ui_->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ReportDialog::~ReportDialog() = default;

void ReportDialog::SetResults(ReportContents results) { results_ = std::move(results); }

void ReportDialog::SetSaveFileNameAsker(SaveFileNameAsker asker) { askFileName_ = std::move(asker); }

void ReportDialog::SetPrintDialogRunner(PrintDialogRunner runner) { runPrintDialog_ = std::move(runner); }

void ReportDialog::SetErrorPresenter(MessagePresenter presenter) { presentError_ = std::move(presenter); }

ReportContents ReportDialog::Contents() const {
    ReportContents contents = results_;
    contents.Project = ui_->ProjectText->text().trimmed();
    contents.LineSection = ui_->LineSectionText->text().trimmed();
    contents.PreparedBy = ui_->PreparedByText->text().trimmed();
    contents.MadeAt = ReportMadeAt(QDateTime::currentDateTime());
    return contents;
}

QString ReportDialog::SuggestedPath() const {
    QString folder = lastFolder_;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath(SuggestedReportFileName(ui_->ProjectText->text(), QDate::currentDate()));
}

void ReportDialog::SaveAsPdf() {
    const QString path = askFileName_(*this, SuggestedPath());
    if (path.isEmpty()) return;
    const OutputOutcome outcome = WriteReportPdf(Contents(), path);
    if (!outcome.Succeeded()) {
        ShowFailure(outcome);
        return;
    }
    lastFolder_ = QFileInfo(path).absolutePath();
}

void ReportDialog::Print() { ShowFailure(PrintReportAsked(Contents(), *this, runPrintDialog_)); }

void ReportDialog::ShowFailure(const OutputOutcome& outcome) {
    if (outcome.HasFailed()) presentError_(*this, ShownError{0, outcome.Message()});
}

void ReportDialog::Deliver(void (ReportDialog::*handler)()) noexcept {
    DeliverEvent(
        *this, [this, handler] { (this->*handler)(); },
        {[](const RuntimeError&) { return ShownError{0, UnexpectedReportError()}; }, {}}, presentError_);
}

}  // namespace tesmiran

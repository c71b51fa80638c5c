#include "window/report_dialog.h"

#include <QDate>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "report/report_file_name.h"
#include "report/report_pdf.h"
#include "texts/error_texts.h"
#include "texts/one_line_text.h"
#include "ui_report_dialog.h"
#include "window/event_delivery.h"
#include "window/one_line_field.h"

namespace tesmiran {
namespace {

constexpr int kTextFieldCharacters = 40;  // wide enough for a project's name at a glance

const QString kPdfSuffix = QStringLiteral(".pdf");

// The save dialog. Qt's own one (where the platform has no dialog of its own) reads a name with double
// quotes as several names, and would save `rapor "son".pdf` as `son`: such a name is refused with the
// reason, and asked for again. (No platform's file names hold the double quote.)
QString AskSaveFileName(QWidget& parent, const QString& suggested) {
    return ReportDialog::AskSaveFileNameWithQtDialog(parent, suggested);
}

}  // namespace

QString ReportDialog::AskSaveFileNameWithQtDialog(QWidget& parent, const QString& suggested) {
    QFileDialog dialog(&parent, QStringLiteral("PDF Olarak Kaydet"), suggested, QStringLiteral("PDF belgesi (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(kPdfSuffix.mid(1));
    dialog.selectFile(suggested);
    while (dialog.exec() == QDialog::Accepted) {
        const auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (typed == nullptr || !typed->text().contains(QLatin1Char('"'))) {
            const QStringList chosen = dialog.selectedFiles();
            return chosen.isEmpty() ? QString() : chosen.front();
        }
        ShowInMessageBox(dialog, ShownError{0, QStringLiteral("Dosya adında çift tırnak (\") olamaz: başka bir ad yazın.")});
    }
    return {};
}

namespace {

// Whether to write over a file already there that the save dialog did not ask about.
bool ConfirmOverwrite(QWidget& parent, const QString& path) {
    return QMessageBox::question(&parent, QStringLiteral("Tesmiran"),
                                 QStringLiteral("%1 zaten var. Üzerine yazılsın mı?").arg(QDir::toNativeSeparators(path)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// A folder the save dialog can start in: one that is there. Where it is not, the dialog would start in the
// folder the program was started from.
QString ExistingFolder(const QString& folder) { return !folder.isEmpty() && QDir(folder).exists() ? folder : QString(); }

}  // namespace

ReportDialog::ReportDialog(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ReportDialog>()),
      askFileName_(AskSaveFileName),
      confirmOverwrite_(ConfirmOverwrite),
      runPrintDialog_(RunPrintDialog),
      presentError_(ShowInMessageBox) {
    ui_->setupUi(this);
    for (QLineEdit* text : {ui_->ProjectText, ui_->LineSectionText, ui_->PreparedByText}) {
        text->setMinimumWidth(text->fontMetrics().averageCharWidth() * kTextFieldCharacters);
        TakeAsOneLine(*text, kMostReportTextLength);
    }
    ui_->SavedNote->hide();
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

void ReportDialog::SetOverwriteConfirmer(OverwriteConfirmer confirmer) { confirmOverwrite_ = std::move(confirmer); }

ReportContents ReportDialog::Contents() const {
    ReportContents contents = results_;
    contents.Project = OneLineOfPlainText(ui_->ProjectText->text(), kMostReportTextLength);
    contents.LineSection = OneLineOfPlainText(ui_->LineSectionText->text(), kMostReportTextLength);
    contents.PreparedBy = OneLineOfPlainText(ui_->PreparedByText->text(), kMostReportTextLength);
    contents.MadeAt = ReportMadeAt(QDateTime::currentDateTime());
    return contents;
}

QString ReportDialog::SuggestedPath() const {
    QString folder = ExistingFolder(lastFolder_);
    if (folder.isEmpty()) folder = ExistingFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath(SuggestedName());
}

QString ReportDialog::SuggestedName() const {
    return SuggestedReportFileName(ui_->ProjectText->text(), QDate::currentDate());
}

void ReportDialog::SaveAsPdf() {
    QString path = askFileName_(*this, SuggestedPath());
    if (path.isEmpty()) return;
    // A name typed without the suffix gets it, so that the file opens as the PDF it is; a file of that name
    // already there was not what the save dialog asked about.
    if (!path.endsWith(kPdfSuffix, Qt::CaseInsensitive)) {
        path += kPdfSuffix;
        if (QFileInfo::exists(path) && !confirmOverwrite_(*this, path)) return;
    }
    const OutputOutcome outcome = WriteReportPdf(Contents(), path);
    if (!outcome.Succeeded()) {
        ShowFailure(outcome);
        return;
    }
    lastFolder_ = QFileInfo(path).absolutePath();
    ui_->SavedNote->setText(QStringLiteral("Rapor kaydedildi: %1").arg(QDir::toNativeSeparators(path)));
    ui_->SavedNote->show();
}

void ReportDialog::Print() { ShowFailure(PrintReportAsked(Contents(), *this, runPrintDialog_, SuggestedName())); }

void ReportDialog::ShowFailure(const OutputOutcome& outcome) {
    if (outcome.HasFailed()) presentError_(*this, ShownError{0, outcome.Message()});
}

void ReportDialog::Deliver(void (ReportDialog::*handler)()) noexcept {
    DeliverEvent(
        *this, [this, handler] { (this->*handler)(); },
        {[](const RuntimeError&) { return ShownError{0, UnexpectedReportError()}; }, {}}, presentError_);
}

}  // namespace tesmiran

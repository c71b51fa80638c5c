#include "window/report_dialog.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include "ui_report_dialog.h"
#include "window/critical_message.h"
#include "window/report_file_name.h"
#include "window/report_page.h"
#include "window/report_pdf.h"
#include "window/report_printing.h"
#include "window/typed_text.h"

namespace tesmiran {
namespace {

constexpr int kTextFieldCharacters = 40;  // wide enough for a project's name at a glance

QString AskSaveFileName(QWidget& parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(&parent, QStringLiteral("PDF Olarak Kaydet"), suggested,
                                        QStringLiteral("PDF belgesi (*.pdf)"));
}

bool RunPrintDialog(QWidget& parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, &parent);
    // One page: there is no range, selection or current page to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

ReportDialog::ReportDialog(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ReportDialog>()),
      askFileName_(AskSaveFileName),
      runPrintDialog_(RunPrintDialog),
      presentError_(ShowCriticalMessage) {
    ui_->setupUi(this);
    for (QLineEdit* text : {ui_->ProjectText, ui_->LineSectionText, ui_->PreparedByText}) {
        text->setMinimumWidth(text->fontMetrics().averageCharWidth() * kTextFieldCharacters);
        ShowPastedBreaksAsBlanks(*text);
    }
    connect(ui_->SavePdfButton, &QPushButton::clicked, this, [this] { Deliver(&ReportDialog::SaveAsPdf); });
    connect(ui_->PrintButton, &QPushButton::clicked, this, [this] { Deliver(&ReportDialog::Print); });
    connect(ui_->CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

ReportDialog::~ReportDialog() = default;

void ReportDialog::SetResults(ReportContents results) { results_ = std::move(results); }

void ReportDialog::SetSaveFileNameAsker(SaveFileNameAsker asker) { askFileName_ = std::move(asker); }

void ReportDialog::SetPrintDialogRunner(PrintDialogRunner runner) { runPrintDialog_ = std::move(runner); }

void ReportDialog::SetErrorPresenter(ErrorPresenter presenter) { presentError_ = std::move(presenter); }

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
    const QString failure = WriteReportPdf(Contents(), path);
    if (!failure.isEmpty()) {
        presentError_(*this, failure);
        return;
    }
    lastFolder_ = QFileInfo(path).absolutePath();
}

void ReportDialog::Print() {
    // Made only when asked for: setting up a printer loads the platform's print support.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ReportPageLayout());
    printer.setDocName(ReportTitle());
    if (!runPrintDialog_(*this, printer)) return;
    const QString failure = PrintReport(Contents(), printer);
    if (!failure.isEmpty()) presentError_(*this, failure);
}

void ReportDialog::Deliver(void (ReportDialog::*handler)()) noexcept {
    try {
        try {
            (this->*handler)();
        } catch (...) {
            presentError_(*this,
                          QStringLiteral("Beklenmeyen bir hata oluştu; rapor yazılamadı. Program çalışmaya "
                                         "devam ediyor."));
        }
    } catch (...) {
        qWarning("Tesmiran: an error could not be shown");
    }
}

}  // namespace tesmiran

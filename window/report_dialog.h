#pragma once

// The dialog "Hesap Raporu": three optional texts for the page ("Proje :", "Hat / Bölüm :", "Hazırlayan :")
// and the buttons that save the report as a PDF or print it. The caller keeps one instance for the run,
// so that the texts and the folder last saved in stay until the program ends; nothing is stored on disk.
// It is modal: the results it was given cannot change beneath it while it is open.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "report/report_contents.h"
#include "report/report_printing.h"
#include "window/message_box.h"

class QPushButton;

namespace Ui {
class ReportDialog;
}

namespace tesmiran {

class ReportDialog : public QDialog {
    Q_OBJECT

public:
    explicit ReportDialog(QWidget* parent = nullptr);
    ~ReportDialog() override;

    // The report of the results just shown (ReportOfCalculation); the dialog adds its texts and the date
    // when it writes or prints.
    void SetResults(ReportContents results);

    // What the dialog asks and tells the user through; by default the platform's save dialog, the print
    // dialog and a message box. Tests put stand-ins here, so that nothing modal blocks them.
    // The file to save to, starting from the whole path `suggested`; the empty text when the user cancels.
    using SaveFileNameAsker = std::function<QString(QWidget& parent, const QString& suggested)>;
    void SetSaveFileNameAsker(SaveFileNameAsker asker);
    // The default asker: the platform's save dialog (or Qt's own), starting from `suggested`, with ".pdf"
    // added to a name typed without a suffix. Qt's own dialog reads a name with double quotes as several
    // names and would save `rapor "son".pdf` as `son`: such a name is refused with the reason and asked
    // for again, never saved under another.
    static QString AskSaveFileNameWithQtDialog(QWidget& parent, const QString& suggested);
    // Whether to write over `path`, a file already there that the save dialog did not ask about (a name
    // typed without ".pdf" whose PDF is there).
    using OverwriteConfirmer = std::function<bool(QWidget& parent, const QString& path)>;
    void SetOverwriteConfirmer(OverwriteConfirmer confirmer);
    void SetPrintDialogRunner(PrintDialogRunner runner);
    void SetErrorPresenter(MessagePresenter presenter);

    // The report as it would be written now: the results, the dialog's texts as one line of plain text each
    // (OneLineOfPlainText), and the present date and time.
    ReportContents Contents() const;

    // Where the save dialog starts: the suggested name in the folder last saved in during this run, or at
    // first in the user's documents folder, or where there is none, the home folder (never the folder the
    // program was started from).
    QString SuggestedPath() const;
    // The name a save or a print to a file suggests: "Tesmiran raporu <proje> <tarih>.pdf".
    QString SuggestedName() const;

private:
    void SaveAsPdf();
    void Print();
    void ShowFailure(const OutputOutcome& outcome);
    // Runs a button's handler; anything that leaves it is shown, so that no exception reaches the event loop.
    void Deliver(void (ReportDialog::*handler)()) noexcept;

    std::unique_ptr<Ui::ReportDialog> ui_;
    QPushButton* savePdf_ = nullptr;
    QPushButton* print_ = nullptr;
    ReportContents results_;
    QString lastFolder_;  // empty until a report has been saved in this run
    SaveFileNameAsker askFileName_;
    OverwriteConfirmer confirmOverwrite_;
    PrintDialogRunner runPrintDialog_;
    MessagePresenter presentError_;
};

}  // namespace tesmiran

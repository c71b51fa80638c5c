// The dialog "Hesap Raporu": its texts go on the page without blanks around them, it saves where the
// user says (starting in the documents folder, then in the last folder), says when a save fails, prints
// through the print dialog, and its buttons stand and answer as the platform's do.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "report/report_contents.h"
#include "sizing/sizing_from_texts.h"
#include "window/report_dialog.h"

namespace tesmiran {

// QtTest runs the private slots below in the order they are declared. Most tests build a
// RecordedDialog of their own, whose message, save and overwrite or print questions are answered
// by lambdas, so no modal window waits for a user. A test fills fields and clicks buttons found by
// object name, then checks the files in a temporary folder, the recorded paths and errors, and
// what the dialog would suggest next. The exceptions drive Qt's real file dialog by a timer, or
// look at a bare dialog's captions.
class ReportDialogTest : public QObject {
    Q_OBJECT

private slots:
    void theTextsGoOnThePageWithoutBlanksAround();
    void pastedTextsStayOneLineOfPlainText();
    void cancellingTheSaveDialogWritesNothing();
    void theSaveDialogStartsInDocumentsThenInTheLastFolder();
    void aNameTypedWithoutPdfGetsIt();
    void aNameWithDoubleQuotesIsRefusedNeverSavedUnderAnother();
    void aFailedSaveIsShownAndItsFolderNotSuggestedAgain();
    void printingGoesThroughThePrintDialog();
    void noPrinterIsShown();
    void theButtonsAnswerReturnAndEscape();
    void theDialogsTextsHaveAccessKeys();
};

namespace {

// These three texts must size to an inner diameter of 60.8 mm, which a test below looks for in the
// report contents.
ReportContents WorkedExample() {
    PipeSizing sizing;
    SizeFromTexts(sizing, "10", "100", "7");
    return ReportOfSizing(sizing);
}

// The dialog with the worked example's results, its own dialogs replaced by stand-ins.
class RecordedDialog {
public:
    // The lambdas capture this, so a RecordedDialog has to stay where it was built. Results are
    // set first, as the reports need them before any button is pressed.
    RecordedDialog() {
        dialog.SetResults(WorkedExample());
        dialog.SetErrorPresenter([this](QWidget&, const ShownError& message) { errors << message.Text; });
        // The suggestion is recorded before the answer is given, so a cancelled save leaves an
        // entry too.
        dialog.SetSaveFileNameAsker([this](QWidget&, const QString& suggested) {
            suggestedPaths << suggested;
            return savePath;
        });
    }
    // The name must be the widget's exact object name: findChild returns null for any other, and
    // the tests use the pointer directly.
    QLineEdit* Text(const char* name) { return dialog.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The path is set before the click because the asker reads savePath while the click is
    // handled. The tests check files and errors straight afterwards, so the save has to be
    // finished when click() returns.
    void SaveAs(const QString& path) {
        savePath = path;
        Button("SavePdfButton")->click();
    }

    ReportDialog dialog;
    // Null until SaveAs is called, which the dialog takes as a cancelled question.
    QString savePath;
    // One entry for each time a save name was asked for, so its size also counts the questions.
    QStringList suggestedPaths;
    QStringList errors;
};

}  // namespace

void ReportDialogTest::pastedTextsStayOneLineOfPlainText() {
    RecordedDialog report;
    // 1 + 198 + 1 is exactly 200 units, so the field cuts nothing off. U+2029 is the paragraph
    // separator: each one must become one space, and runs of them are not merged.
    report.Text("ProjectText")->setText(QStringLiteral("x") + QString(198, QChar(0x2029)) + QStringLiteral("y"));
    // Qt's text documents use U+FDD0 and U+FDD1 to mark frames and U+FFFC to stand for an embedded
    // object, so they may not reach the page as text. An escape takes exactly four hex digits, so
    // the b and c after them are letters of the text.
    report.Text("LineSectionText")->setText(QStringLiteral("a\uFDD0b\uFDD1c\uFFFCd"));
    // The emoji is two UTF-16 units, making 201 in all. A plain cut at 200 would leave its first
    // half, so the field must stop at 199.
    report.Text("PreparedByText")->setText(QString(199, QLatin1Char('x')) + QStringLiteral("😀"));
    const ReportContents contents = report.dialog.Contents();
    QCOMPARE(contents.Project, QStringLiteral("x") + QString(198, QLatin1Char(' ')) + QStringLiteral("y"));
    QCOMPARE(contents.LineSection, QStringLiteral("a b c d"));
    // The field takes 200 units at most, and never half of the emoji at its end.
    QCOMPARE(report.Text("PreparedByText")->text(), QString(199, QLatin1Char('x')));
}

void ReportDialogTest::theTextsGoOnThePageWithoutBlanksAround() {
    RecordedDialog report;
    // The no-break space at the end has to go as well, while the space between the two words
    // stays.
    report.Text("ProjectText")->setText(QStringLiteral("  Kompresör Odası \u00a0"));
    report.Text("LineSectionText")->setText(QStringLiteral("\tHat 3 "));
    report.Text("PreparedByText")->setText(QStringLiteral(" Ayşe Öztürk"));
    const ReportContents contents = report.dialog.Contents();
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE((QStringList{contents.Project, contents.LineSection, contents.PreparedBy}),
             (QStringList{"Kompresör Odası", "Hat 3", "Ayşe Öztürk"}));
    QVERIFY(!contents.MadeAt.isEmpty());
    QCOMPARE(contents.InnerDiameter, QStringLiteral("60.8 mm"));  // the results it was given
}

void ReportDialogTest::cancellingTheSaveDialogWritesNothing() {
    QTemporaryDir folder;
    RecordedDialog report;
    report.SaveAs(QString());
    // Shows that the question was really asked, so that the empty results below come from the
    // cancelling.
    QCOMPARE(report.suggestedPaths.size(), 1);
    QCOMPARE(report.errors, QStringList());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void ReportDialogTest::theSaveDialogStartsInDocumentsThenInTheLastFolder() {
    RecordedDialog report;
    // A slash cannot stand in a file name; the suggested name further down has a space in its
    // place.
    report.Text("ProjectText")->setText(QStringLiteral("Çağlayan/Ilıca"));
#ifndef Q_OS_WIN
    // A home of the test's own (Windows finds its documents folder elsewhere): first without a documents
    // folder, then with one.
    QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // A failing QCOMPARE returns from the test at once, so the guard is what puts HOME back on
    // every way out. It refers to realHome, which is declared earlier and therefore outlives it.
    const auto restore = qScopeGuard([&realHome] { qputenv("HOME", realHome); });
    // No documents folder: the home folder, never the folder the program was started from.
    QCOMPARE(QFileInfo(report.dialog.SuggestedPath()).absolutePath(), QFileInfo(home.path()).absoluteFilePath());
    // Made only after the check above, which needs the folder to be absent. The same dialog must
    // then find it, so the place is looked up anew for each suggestion.
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
#endif
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The date is read on both sides of the call: if midnight passes in between, the name may
    // carry either day.
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString first = report.dialog.SuggestedPath();
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(documents).absoluteFilePath());
    QVERIFY2(QFileInfo(first).fileName() == QStringLiteral("Tesmiran raporu Çağlayan Ilıca %1.pdf").arg(before) ||
                 QFileInfo(first).fileName() == QStringLiteral("Tesmiran raporu Çağlayan Ilıca %1.pdf").arg(after),
             qPrintable(first));
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("başka ad.pdf"));
    report.SaveAs(path);
    QCOMPARE(report.errors, QStringList());
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(report.dialog.SuggestedPath()).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    // The dialog says where the file went; the texts stay for the next report.
    QCOMPARE(report.dialog.findChild<QLabel*>(QStringLiteral("SavedNote"))->text(),
             QStringLiteral("Rapor kaydedildi: %1").arg(QDir::toNativeSeparators(path)));
    // The slash is replaced in the file name alone, not in the field.
    QCOMPARE(report.Text("ProjectText")->text(), QStringLiteral("Çağlayan/Ilıca"));
}

void ReportDialogTest::aNameTypedWithoutPdfGetsIt() {
    QTemporaryDir folder;
    RecordedDialog report;
    int asked = 0;
    bool overwrite = false;
    // Both variables are captured by reference, so changing overwrite later changes the answer of
    // the confirmer already installed.
    report.dialog.SetOverwriteConfirmer([&](QWidget&, const QString&) {
        ++asked;
        return overwrite;
    });
    report.SaveAs(QDir(folder.path()).filePath(QStringLiteral("rapor")));
    QVERIFY(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("rapor.pdf"))));
    QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("rapor"))));
    QCOMPARE(asked, 0);
    // Its PDF already there was not what the save dialog asked about: asked here, and kept when declined.
    const QString old = QDir(folder.path()).filePath(QStringLiteral("eski.pdf"));
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These are 24 bytes, the size compared below to tell the old file from a new report.
    file.write("the report that was here");
    file.close();
    report.SaveAs(QDir(folder.path()).filePath(QStringLiteral("eski")));
    QCOMPARE(asked, 1);
    // Still 24 bytes, so declining left the old file as it was.
    QCOMPARE(QFileInfo(old).size(), qint64(24));
    overwrite = true;
    report.SaveAs(QDir(folder.path()).filePath(QStringLiteral("eski")));
    QVERIFY(QFileInfo(old).size() > 24);
    // Covers all three saves: a declined overwrite is not reported as an error either.
    QCOMPARE(report.errors, QStringList());
}

void ReportDialogTest::aNameWithDoubleQuotesIsRefusedNeverSavedUnderAnother() {
#ifdef Q_OS_WIN
    QSKIP("Windows has a save dialog of its own, which takes no name with a double quote");
#endif
    QTemporaryDir folder;
    // A text that is not empty, so the comparison at the end can pass only if the call gave an
    // empty name.
    QString result = QStringLiteral("(not asked)");
    QStringList refusals;
    int step = 0;
    // Qt's own file dialog, as on a desktop without a dialog of its own: the name typed, then accepted.
    QTimer driver;
    // The call below blocks in the modal dialog's own event loop, so the timer, started
    // beforehand, does the typing from inside it.
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // Looked for first: while a refusal is open it is the active modal widget, in front of the
        // file dialog. It is closed in a tick of its own, and the next tick types again.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refusals << box->text();
            box->accept();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Returning without moving the step on means the next tick simply tries again.
        if (name == nullptr) return;
        if (step == 0) {
            // Qt's file dialog reads quoted parts as file names of their own, so this text could
            // otherwise come back as just b.
            name->setText(QStringLiteral("a \"b\" c.pdf"));
        } else if (step == 1) {
            name->setText(QStringLiteral("rapor \"son\".pdf"));
        } else {
            // After two refused names the dialog is cancelled; without this it would stay open and
            // the test would never go on.
            dialog->reject();
            return;
        }
        ++step;
        QTest::keyClick(name, Qt::Key_Return);
    });
    driver.start();
    QWidget parent;
    result = ReportDialog::AskSaveFileNameWithQtDialog(parent, QDir(folder.path()).filePath(QStringLiteral("rapor.pdf")));
    QCOMPARE(result, QString());  // never "b" or "son"
    QCOMPARE(refusals.size(), 2);
    QCOMPARE(refusals.front(), QStringLiteral("Dosya adında çift tırnak (\") olamaz: başka bir ad yazın."));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

void ReportDialogTest::aFailedSaveIsShownAndItsFolderNotSuggestedAgain() {
    QTemporaryDir folder;
    RecordedDialog report;
    // The folder "gone" is never created, so the file cannot be opened for writing.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("gone/rapor.pdf"));
    report.SaveAs(path);
    QCOMPARE(report.errors.size(), 1);
    // Only the start is compared; the text after the blank line is left open.
    QVERIFY2(report.errors.front().startsWith(
                 QStringLiteral("Rapor kaydedilemedi:\n%1\n\n").arg(QDir::toNativeSeparators(path))),
             qPrintable(report.errors.front()));
    // The added slash limits the match to that very folder: a neighbour such as "gone2" would not
    // count.
    QVERIFY(!report.dialog.SuggestedPath().startsWith(QFileInfo(path).absolutePath() + QLatin1Char('/')));
}

void ReportDialogTest::printingGoesThroughThePrintDialog() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("yazdırılan.pdf"));
    RecordedDialog report;
    int asked = 0;
    // Returning true stands for accepting the print dialog, false for cancelling it. QCOMPARE
    // cannot be used in a lambda that returns bool, so a wrong parent or name returns false, and
    // the missing file fails the test below.
    report.dialog.SetPrintDialogRunner([&](QWidget& parent, QPrinter& printer) {
        ++asked;
        if (&parent != &report.dialog) return false;  // over the report's dialog
        // A print to a file is offered under the name a save suggests.
        if (printer.docName() != report.dialog.SuggestedName()) return false;
        // Printing to a PDF file lets the test run on a machine without a printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    report.Button("PrintButton")->click();
    QCOMPARE(asked, 1);
    QCOMPARE(report.errors, QStringList());
    QVERIFY(QFile::exists(path));
    // Cancelled in the print dialog: nothing is printed, nothing said.
    QVERIFY(QFile::remove(path));
    // The file from the first print was removed just before, so finding none afterwards shows that
    // cancelling printed nothing.
    report.dialog.SetPrintDialogRunner([](QWidget&, QPrinter&) { return false; });
    report.Button("PrintButton")->click();
    QVERIFY(!QFile::exists(path));
    QCOMPARE(report.errors, QStringList());
}

void ReportDialogTest::noPrinterIsShown() {
    RecordedDialog report;
    // The runner accepts, so the message cannot be mistaken for the answer to a cancelled print,
    // which is silent.
    report.dialog.SetPrintDialogRunner([](QWidget&, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        return true;
    });
    report.Button("PrintButton")->click();
    QCOMPARE(report.errors, QStringList{QStringLiteral("Yazıcı bulunamadı: rapor yazdırılmadı. Bir yazıcı kurun ya "
                                                       "da raporu PDF olarak kaydedin.")});
}

void ReportDialogTest::theButtonsAnswerReturnAndEscape() {
    RecordedDialog report;
    report.dialog.show();
    // Focus and key presses reach the fields reliably only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&report.dialog));
    // The platform's button box holds them, "Kapat" in the role that closes.
    auto* buttons = report.dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QCOMPARE(buttons->buttonRole(report.Button("CloseButton")), QDialogButtonBox::RejectRole);
    // A button in the action role does not close the dialog by itself, so it stays open for
    // another report.
    QCOMPARE(buttons->buttonRole(report.Button("SavePdfButton")), QDialogButtonBox::ActionRole);
    // Return in a text saves.
    report.Text("ProjectText")->setFocus();
    QTest::keyClick(report.Text("ProjectText"), Qt::Key_Return);
    // No path was set, so this save counts as cancelled, but the recorded suggestion shows that
    // Return asked for it. One entry, not two, means the key was not handled twice.
    QCOMPARE(report.suggestedPaths.size(), 1);
    QVERIFY(report.dialog.isVisible());
    QTest::keyClick(&report.dialog, Qt::Key_Escape);
    QVERIFY(!report.dialog.isVisible());
}

void ReportDialogTest::theDialogsTextsHaveAccessKeys() {
    ReportDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Hesap Raporu"));
    QStringList keys;
    for (const auto& [caption, text, field] : {std::tuple{"ProjectCaption", "&Proje :", "ProjectText"},
                                               std::tuple{"LineSectionCaption", "&Hat / Bölüm :", "LineSectionText"},
                                               std::tuple{"PreparedByCaption", "Hazır&layan :", "PreparedByText"}}) {
        const QLabel* label = dialog.findChild<QLabel*>(QString::fromLatin1(caption));
        QCOMPARE(label->text(), QString::fromUtf8(text));
        // A label's access key moves the focus to its buddy, so without the right one the key
        // would do nothing or lead to another field.
        QCOMPARE(label->buddy(), dialog.findChild<QLineEdit*>(QString::fromLatin1(field)));
        // Takes the letter after the ampersand: "Hazır&layan :" gives "layan :", then "l". Lower
        // case makes letters that differ only in case count as the same key.
        keys << label->text().section(QLatin1Char('&'), 1).left(1).toLower();
    }
    for (const auto& [button, text] : {std::pair{"SavePdfButton", "PDF Olarak &Kaydet…"},
                                       std::pair{"PrintButton", "&Yazdır…"}, std::pair{"CloseButton", "Kap&at"}}) {
        const QPushButton* push = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
        QCOMPARE(push->text(), QString::fromUtf8(text));
        keys << push->text().section(QLatin1Char('&'), 1).left(1).toLower();
    }
    keys.removeDuplicates();
    // Three captions and three buttons give p, h, l, k, y and a. Two controls sharing a letter
    // would leave fewer than six.
    QCOMPARE(keys.size(), 6);
}

}  // namespace tesmiran

// Makes the QApplication that widgets need and runs the class. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tesmiran::ReportDialogTest)
#include "report_dialog_test.moc"

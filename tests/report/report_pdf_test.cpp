// The report's page and its PDF: real text on one A4 page with every font embedded, PDF/A-1b, black on
// white whatever the desktop's colours, a write that fails says where and why and keeps the file that was
// there, and a print is the same page.

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <optional>

#include "pdf_tools.h"
#include "report/report_contents.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "report/report_printing.h"
#include "texts/calculation.h"
#include "tests/locales.h"
#include "tests/written_files.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tesmiran {

class ReportPdfTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void thePdfHoldsTheFigures_data();
    void thePdfHoldsTheFigures();
    void thePdfIsPdfA();
    void thePageFitsOnOnePage_data();
    void thePageFitsOnOnePage();
    void aDarkDesktopStillPrintsBlackOnWhite();
    void aFailedWriteSaysWhereAndWhyAndKeepsTheOldFile_data();
    void aFailedWriteSaysWhereAndWhyAndKeepsTheOldFile();
    void printingPrintsTheSamePage();
    void aFailedPrintToAFileKeepsTheOldFile();
    void noPrinterGivesAMessage();
    void noPrinterOnWindowsIsSaidWithoutADialog();
};

namespace {

// All the Turkish letters, both cases, and markup and a Turkish percentage ("%100", which QString::arg
// would read as a place holder) that must show as typed.
const QString kProject = QStringLiteral("Çağlayan <Fabrika> & Ilıca");
const QString kLineSection = QStringLiteral("Kompresör Odası / Hat 3, %100 yük");
const QString kPreparedBy = QStringLiteral("Ayşe Öztürk, Müh. — ığüşöçİ ĞÜŞÖÇI");

// The report of a press, with the three texts of the dialog and the date, and, with `straightLength`, the
// length made by the worked example's fittings (eight 90° elbows, two tees through the branch, two ball
// valves) from it.
ReportContents ReportOfPress(const QString& flow, const QString& length, const QString& pressure,
                             const QString& straightLength = {}) {
    Calculation calculation;
    Calculation::InputTexts texts{flow, length, pressure};
    if (!straightLength.isEmpty()) {
        const EffectiveLength outcome = SolveEffectiveLength(flow.toStdString(), pressure.toStdString(),
                                                             straightLength.toStdString(), {8, 0, 0, 0, 2, 2, 0},
                                                             QLocale().decimalPoint().at(0).toLatin1());
        texts[1] = QString::fromStdString(outcome.Length);
        calculation.FollowInputs(texts);
        calculation.FittingsWritten(outcome);
    }
    calculation.FollowInputs(texts);
    calculation.Press(texts);
    ReportContents report = ReportOfCalculation(calculation).value();
    report.Project = kProject;
    report.LineSection = kLineSection;
    report.PreparedBy = kPreparedBy;
    report.MadeAt = ReportMadeAt(QDateTime::currentDateTime());
    return report;
}

ReportContents WorkedExample() {
    return ReportOfPress(QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("7"));
}

}  // namespace

void ReportPdfTest::thePdfHoldsTheFigures_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("straightLength");  // of the fittings, when they made the length
    QTest::addColumn<QStringList>("found");

    const QStringList method{"DIN 2440", "6 m/s", "güvenli taraftadır", "1,01325 bar"};
    // Figures from tests/tools/reference_report.py.
    QTest::newRow("10, 100, 7 in Turkish")
        << kTurkish << "100" << ""
        << QStringList{"10 m³/dk", "100 m", "7 bar (efektif)", "60,8 mm", "2 1/2\" (DN 65)", "68,8 mm",
                       "0,054 bar", "6,95 bar", "5,7 m/s"} + method;
    QTest::newRow("10, 100, 7")
        << QLocale::c() << "100" << ""
        << QStringList{"10 m³/dk", "100 m", "7 bar (efektif)", "60.8 mm", "2 1/2\" (DN 65)", "68.8 mm",
                       "0.054 bar", "6.95 bar", "5.7 m/s"} + InLocale(method, QLocale::c());
    const QString warning =
        QStringLiteral("Uyarı: Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için 2 1/2\" (DN 65) seçin.");
    QTest::newRow("10, 5, 7 in Turkish: too fast")
        << kTurkish << "5" << ""
        << QStringList{"5 m", "33,4 mm", "1 1/4\" (DN 32)", "35,9 mm", "0,070 bar", "6,93 bar", "20,8 m/s", warning};
    QTest::newRow("10, 5, 7: too fast")
        << QLocale::c() << "5" << ""
        << QStringList{"5 m", "33.4 mm", "1 1/4\" (DN 32)", "35.9 mm", "0.070 bar", "6.93 bar", "20.8 m/s", warning};
    const QString source = QStringLiteral("Crane, Flow of Fluids, Technical Paper 410");
    QTest::newRow("fittings in Turkish")
        << kTurkish << "" << "50"
        << QStringList{"75,2 m", "50 m", "90° Dirsek", "16,5 m", "T Parça, Branşman", "8,3 m", "Küresel Vana",
                       "0,4 m", "25,2 m", "57,4 mm", "2 1/2\" (DN 65)", "68,8 mm", "0,041 bar", "6,96 bar", source};
    QTest::newRow("fittings")
        << QLocale::c() << "" << "50"
        << QStringList{"75.2 m", "50 m", "90° Dirsek", "16.5 m", "8.3 m", "0.4 m", "25.2 m", "57.4 mm", "68.8 mm",
                       "0.041 bar", "6.96 bar", source};
}

void ReportPdfTest::thePdfHoldsTheFigures() {
    QFETCH(QLocale, locale);
    QFETCH(QString, length);
    QFETCH(QString, straightLength);
    QFETCH(QStringList, found);
    if (!HavePopplerTools()) QSKIP("pdftotext, pdfinfo or pdffonts is not installed here");
    QLocale::setDefault(locale);
    const ReportContents report = ReportOfPress(QStringLiteral("10"), length, QStringLiteral("7"), straightLength);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    QVERIFY(WriteReportPdf(report, path).Succeeded());

    const QString text = PdfText(path);
    found << QStringLiteral("Basınçlı Hava Hattı Boru Çapı Hesabı") << QStringLiteral("Tesmiran 1.0") << kProject
          << kLineSection << kPreparedBy << report.MadeAt;
    for (const QString& expected : found) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    }
    QCOMPARE(text.contains(QStringLiteral("Technical Paper 410")), !straightLength.isEmpty());
    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(PdfInfo(path, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    QCOMPARE(PdfInfo(path, QStringLiteral("Title")), QStringLiteral("Basınçlı Hava Hattı Boru Çapı Hesabı"));
    QCOMPARE(PdfInfo(path, QStringLiteral("Creator")), QStringLiteral("Tesmiran 1.0"));
    const auto fonts = PdfFonts(path);
    QVERIFY(!fonts.isEmpty());
    for (const auto& [name, embedded] : fonts) QVERIFY2(embedded, qPrintable(name));
}

void ReportPdfTest::thePdfIsPdfA() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    QVERIFY(WriteReportPdf(WorkedExample(), path).Succeeded());
    const QByteArray pdf = FileContents(path);
    // PDF/A-1b: the identification in the XMP metadata and the sRGB output intent.
    QVERIFY(pdf.contains("pdfaid:part=\"1\""));
    QVERIFY(pdf.contains("pdfaid:conformance=\"B\""));
    QVERIFY(pdf.contains("/S/GTS_PDFA1"));
}

void ReportPdfTest::thePageFitsOnOnePage_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("withFittings");
    QTest::addColumn<bool>("longest");        // every text at the longest the dialog takes, in one word
    QTest::addColumn<double>("leastScale");   // the page drawn at least this large
    QTest::addColumn<QString>("lastWords");   // of the method, at the foot of the page

    QTest::newRow("worked example") << "100" << false << false << 1.0 << "en küçük standart ölçü önerilir.";
    // At full size with the fonts of Linux; a font with taller lines (Windows') may shrink it a little.
    QTest::newRow("fullest page: fittings and a warning")
        << "5" << true << false << 0.9 << "yuvarlama boruyu hiç küçültmez.";
    QTest::newRow("longest texts") << "5" << true << true << 0.3 << "yuvarlama boruyu hiç küçültmez.";
}

void ReportPdfTest::thePageFitsOnOnePage() {
    QFETCH(QString, length);
    QFETCH(bool, withFittings);
    QFETCH(bool, longest);
    QFETCH(double, leastScale);
    QFETCH(QString, lastWords);
    QLocale::setDefault(kTurkish);
    ReportContents contents = ReportOfPress(QStringLiteral("10"), length, QStringLiteral("7"));
    if (withFittings) {
        contents.Fittings = ReportOfPress(QStringLiteral("10"), {}, QStringLiteral("7"), QStringLiteral("50")).Fittings;
    }
    // The most the dialog's fields take.
    constexpr int kMostCharacters = 200;
    if (longest) {
        const QString word(kMostCharacters, QLatin1Char('W'));
        contents.Project = contents.LineSection = contents.PreparedBy = word;
        // Seven kinds of fitting, as many as the dialog offers.
        const ReportFitting elbows = contents.Fittings->Fittings.front();
        for (int i = 0; i < 4; ++i) contents.Fittings->Fittings.push_back(elbows);
    }

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(ReportPageLayout());
    const QSizeF body(writer.width(), writer.height());
    const ReportLayout layout = LayOutReport(contents, writer, body);
    const QSizeF drawn = layout.Document->size() * layout.Scale;
    QVERIFY2(drawn.width() <= body.width() * (1 + 1e-9), qPrintable(QString::number(drawn.width() / body.width())));
    QVERIFY2(drawn.height() <= body.height(), qPrintable(QString::number(drawn.height() / body.height())));
    QVERIFY2(layout.Scale >= leastScale, qPrintable(QString::number(layout.Scale)));
    // Paper is not the screen: twice the desktop's font size changes nothing on the page.
    const QFont desktop = QGuiApplication::font();
    QFont larger = desktop;
    larger.setPointSizeF(desktop.pointSizeF() * 2);
    QGuiApplication::setFont(larger);
    const double scaleWithLargerFont = LayOutReport(contents, writer, body).Scale;
    QGuiApplication::setFont(desktop);
    QCOMPARE(scaleWithLargerFont, layout.Scale);

    if (!HavePopplerTools()) QSKIP("pdftotext or pdfinfo is not installed here");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    QVERIFY(WriteReportPdf(contents, path).Succeeded());
    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    QString text = PdfText(path);
    QVERIFY2(text.endsWith(lastWords), qPrintable(text.right(80)));  // there whole, nothing cut off below
    if (longest) {
        text.remove(QLatin1Char(' '));
        QVERIFY(text.contains(QString(kMostCharacters, QLatin1Char('W'))));  // broken into lines, not cut off
    }
}

void ReportPdfTest::aDarkDesktopStillPrintsBlackOnWhite() {
    if (Tool("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed here");
    const QPalette desktop = QGuiApplication::palette();
    QPalette dark = desktop;
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) dark.setColor(role, Qt::white);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) dark.setColor(role, Qt::black);
    QGuiApplication::setPalette(dark);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    const bool written = WriteReportPdf(WorkedExample(), path).Succeeded();
    QGuiApplication::setPalette(desktop);
    QVERIFY(written);
    ToolOutput("pdftoppm", {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("40"),
                            QStringLiteral("-singlefile"), path, folder.filePath(QStringLiteral("page"))});
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    int darkest = 255;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) darkest = std::min(darkest, qGray(page.pixel(x, y)));
    }
    QCOMPARE(qGray(page.pixel(0, 0)), 255);
    QVERIFY2(darkest < 64, qPrintable(QString::number(darkest)));
}

void ReportPdfTest::aFailedWriteSaysWhereAndWhyAndKeepsTheOldFile_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("why");  // the error number whose words the message ends with; 0: the platform's own
#ifdef Q_OS_UNIX
    QTest::newRow("missing folder") << "missing" << ENOENT;
    QTest::newRow("folder that is a file") << "file" << ENOTDIR;
    // Writes beyond 4 KiB fail as on a full disk (EFBIG instead of ENOSPC), for root too.
    QTest::newRow("full disk") << "full" << EFBIG;
    // Its last byte does not fit: the last write fails, which QSaveFile alone does not tell.
    QTest::newRow("a disk that fills with the last byte") << "full at the end" << EFBIG;
    QTest::newRow("folder without write rights") << "read-only" << EACCES;
#else
    QTest::newRow("missing folder") << "missing" << 0;
    QTest::newRow("folder that is a file") << "file" << 0;
#endif
}

void ReportPdfTest::aFailedWriteSaysWhereAndWhyAndKeepsTheOldFile() {
    QFETCH(QString, place);
    QFETCH(int, why);
    QTemporaryDir folder;
    QDir dir(folder.path());
    const QByteArray old = "the report that was here";
    QString path;
    if (place == QStringLiteral("missing")) {
        path = dir.filePath(QStringLiteral("gone/rapor.pdf"));
    } else if (place == QStringLiteral("file")) {
        QFile file(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        path = dir.filePath(QStringLiteral("notes.txt/rapor.pdf"));
    } else {
        QVERIFY(dir.mkdir(QStringLiteral("reports")));
        path = dir.filePath(QStringLiteral("reports/rapor.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const ReportContents report = WorkedExample();
#ifdef Q_OS_UNIX
    std::optional<FileSizeLimit> full;
    if (place == QStringLiteral("full")) full.emplace(4096);
    if (place == QStringLiteral("full at the end")) {
        const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
        QVERIFY(WriteReportPdf(report, whole).Succeeded());
        const qint64 size = QFileInfo(whole).size();
        QVERIFY(QFile::remove(whole));
        full.emplace(static_cast<rlim_t>(size - 1));
    }
    if (place == QStringLiteral("read-only")) {
        if (geteuid() == 0) QSKIP("root writes into a folder without write rights");
        QFile::setPermissions(dir.filePath(QStringLiteral("reports")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
#endif
    const OutputOutcome outcome = WriteReportPdf(report, path);
#ifdef Q_OS_UNIX
    full.reset();
    QFile::setPermissions(dir.filePath(QStringLiteral("reports")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
    QCOMPARE(outcome.Result(), OutputOutcome::Status::Failed);
    // Where, then why after a blank line: the system's own words for what went wrong.
    const QString where = QStringLiteral("Rapor kaydedilemedi:\n%1\n\n").arg(QDir::toNativeSeparators(path));
    QVERIFY2(outcome.Message().startsWith(where), qPrintable(outcome.Message()));
    const QString reason = outcome.Message().mid(where.size());
    if (why != 0) {
        QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(why)));
    } else {
        QVERIFY2(!reason.trimmed().isEmpty(), "the platform says why");
    }
    if (place.startsWith(QStringLiteral("full")) || place == QStringLiteral("read-only")) {
        QCOMPARE(FileContents(path), old);
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("reports"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("rapor.pdf")});
    } else {
        QVERIFY(!QFile::exists(path));
    }
}

void ReportPdfTest::printingPrintsTheSamePage() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("yazdırılan.pdf"));
    int asked = 0;
    const auto toFile = [&](QWidget&, QPrinter& printer) {
        ++asked;
        // The page as it reaches the print dialog: A4 with the binder's margins.
        if (printer.pageLayout().pageSize().id() != QPageSize::A4 ||
            printer.pageLayout().margins(QPageLayout::Millimeter).left() != 25) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    QWidget parent;  // of the print dialog, which the stand-in shows none of
    QCOMPARE(PrintReportAsked(WorkedExample(), parent, toFile).Result(),
             OutputOutcome::Status::Done);
    QCOMPARE(asked, 1);
    QVERIFY(QFile::exists(path));
    if (!HavePopplerTools()) QSKIP("pdftotext or pdfinfo is not installed here");
    QCOMPARE(PdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = PdfText(path);
    for (const QString& expected : {kProject, QStringLiteral("60.8 mm"), QStringLiteral("5.7 m/s"), QStringLiteral("DIN 2440")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
}

void ReportPdfTest::aFailedPrintToAFileKeepsTheOldFile() {
#ifndef Q_OS_UNIX
    QSKIP("a full disk is simulated with RLIMIT_FSIZE");
#else
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("yazdırılan.pdf"));
    const QByteArray old = "the report that was here";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const ReportContents report = WorkedExample();
    // Writes beyond 4 KiB fail as on a full disk, for root too.
    std::optional<FileSizeLimit> full(4096);
    const OutputOutcome outcome = PrintReport(report, printer);
    full.reset();
    QCOMPARE(outcome.Result(), OutputOutcome::Status::Failed);
    QVERIFY2(outcome.Message().startsWith(
                 QStringLiteral("Rapor yazdırılamadı:\n%1\n\n").arg(QDir::toNativeSeparators(path))),
             qPrintable(outcome.Message()));
    QCOMPARE(FileContents(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("yazdırılan.pdf")});
#endif
}

void ReportPdfTest::noPrinterGivesAMessage() {
    // What Qt leaves where the system has no printer: PDF output, with no file to write to. (Never a real
    // printer here: a page would come out of it.)
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    const OutputOutcome outcome = PrintReport(WorkedExample(), printer);
    QCOMPARE(outcome.Result(), OutputOutcome::Status::Failed);
    QCOMPARE(outcome.Message(), QStringLiteral("Yazıcı bulunamadı: rapor yazdırılmadı. Bir yazıcı kurun ya da raporu "
                                               "PDF olarak kaydedin."));
}

void ReportPdfTest::noPrinterOnWindowsIsSaidWithoutADialog() {
#ifndef Q_OS_WIN
    QSKIP("Qt's own print dialog prints to a PDF file without a printer");
#else
    // The platform's print dialog itself: never opened where there is a printer to open it on.
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this Windows has a printer");
    QWidget parent;
    const OutputOutcome outcome = PrintReportAsked(WorkedExample(), parent, RunPrintDialog, QStringLiteral("rapor.pdf"));
    QCOMPARE(outcome.Result(), OutputOutcome::Status::Failed);
    QCOMPARE(outcome.Message(), QStringLiteral("Yazıcı bulunamadı: rapor yazdırılmadı. Bir yazıcı kurun ya da raporu "
                                               "PDF olarak kaydedin."));
#endif
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::ReportPdfTest)
#include "report_pdf_test.moc"

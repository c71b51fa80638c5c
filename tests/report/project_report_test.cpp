// The report of a project, read back from its PDF with poppler's tools: the worked example's sizes and
// lowest pressure, its texts on one line each, its pages (portrait, a network's landscape) numbered
// "Sayfa i / n", a table that runs over a page with its header again, PDF/A-1b with every font embedded,
// and a write that fails keeping the file that was there; the pages recorded for a printer the same as the
// saved ones; made off the thread that asks for it, and cancelled without a file.

#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

#include "pdf_tools.h"
#include "report/project_report.h"
#include "report/project_report_job.h"
#include "report/report_pages.h"
#include "report/report_pdf.h"
#include "tests/locales.h"
#include "tests/project/lines_without_figures.h"
#include "tests/project/worked_example.h"
#include "tests/written_files.h"

namespace tesmiran {

class ProjectReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A skip here skips all the tests of the class; without the tools they would fail on empty
        // texts.
        if (!HavePopplerTools()) QSKIP("pdftotext, pdfinfo or pdffonts is not installed here");
    }
    // Runs after each test and each data row, also when a check failed and returned early, so a
    // Turkish default does not reach the next one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void theReportHoldsTheWorkedExample_data();
    void theReportHoldsTheWorkedExample();
    void theFirstPageSaysWhichLinesHaveNoFigures_data();
    void theFirstPageSaysWhichLinesHaveNoFigures();
    void thePagesAreNumberedAndANetworkIsLandscape();
    void aLongTableHasItsHeaderOnEveryPage();
    void theTextsAreOneLineOfPlainTextEach();
    void aWriteThatFailsKeepsTheOldFile();
    void thePagesForAPrinterAreTheSavedPages();
    void aReportStopsWhenToldTo();
    void aJobWritesTheReportOffThisThread();
    void aJobCancelledWritesNothing_data();
    void aJobCancelledWritesNothing();
};

namespace {

// The folder is the caller's because its files go when it is destroyed. After a failure the
// message stands in for the path: the tools find no such file, the texts come back empty and the
// caller's checks fail.
QString Written(const Project& project, QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    const OutputOutcome outcome = WriteProjectReportPdf(project, path);
    return outcome.Succeeded() ? path : outcome.Message();
}

// 0 when pdfinfo fails or gives no such field, which the lower bounds in the tests catch.
int Pages(const QString& path) { return PdfInfo(path, QStringLiteral("Pages")).toInt(); }

// A header with `drops` drops: more than a landscape page holds from 40 on.
Project LongNetwork(int drops) {
    Segment header{"Ana hat", SegmentKind::Main, false, 200, 0, {}, {}};
    for (int i = 1; i <= drops; ++i) {
        header.Children.push_back({"Makine " + std::to_string(i), SegmentKind::Connection, false, 5, 0.5, kTeeAndValve, {}});
    }
    Project project;
    project.Networks.push_back({"Büyük hol", 7, {header}});
    return project;
}

std::vector<ReportPart> PartsOf(const Project& project) {
    return ProjectReportParts(project, SizeNetworks(project.Networks, project.Sizing),
                              QDateTime(QDate(2026, 12, 18), QTime(22, 19)));
}

// What `paint` paints as a PDF at `path`, at the resolution of a printer.
QString PaintedPdf(const QString& path, const std::function<bool(QPdfWriter&)>& paint) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&file);
    writer.setResolution(1200);
    writer.setPageLayout(ReportPageLayout());
    return paint(writer) ? path : QString();
}

// Waits for `job` to finish; what it said.
std::optional<OutputOutcome> Finished(ProjectReportJob& job) {
    std::optional<OutputOutcome> outcome;
    QObject::connect(&job, &ProjectReportJob::Finished, [&outcome](const OutputOutcome& said) { outcome = said; });
    job.Start();
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 60000)) return std::nullopt;
    return outcome;
}

}  // namespace

void ProjectReportTest::theReportHoldsTheWorkedExample_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addRow("Turkish") << kTurkish;
    QTest::addRow("C") << QLocale::c();
}

void ProjectReportTest::theReportHoldsTheWorkedExample() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    QTemporaryDir folder;
    const QString path = Written(WorkedExampleProject(), folder);
    const QString text = PdfText(path);
    // The sizes and pressures of the worked example (sizing/network_sizing.h, tests/tools/reference_network.py),
    // written with decimal commas here.
    QStringList figures{QStringLiteral("2 1/2\" (DN 65)"), QStringLiteral("1\" (DN 25)"),
                        QStringLiteral("En düşük basınç 6,9004 bar (Pres 1): kayıp 0,0996 bar ≤ 0,1 bar"),
                        QStringLiteral("Ana hat Ana Hat 60 0 9 71,1 0,0452 64,0"), QStringLiteral("6,9273"),
                        QStringLiteral("0,1 bar"), QStringLiteral("15 m/s")};
    QStringList expected = InLocale(figures, locale);
    expected << QStringLiteral("Basınçlı Hava Tesisatı Boru Çapı Hesabı") << QStringLiteral("Örnek Fabrika")
             << QStringLiteral("Basınçlı hava tesisatı") << QStringLiteral("A. Yılmaz")
             << QStringLiteral("Kompresör dairesinde 7 bar.") << QStringLiteral("A ve B holleri, üç makine.")
             << QStringLiteral("Tesmiran 1.0") << QStringLiteral("Şebeke 1: Tesisat")
             << QStringLiteral("4 × 90° Dirsek, 2 × T Parça, Düz Geçiş") << QStringLiteral("DIN 2440")
             << QStringLiteral("Crane, Flow of Fluids, Technical Paper 410") << QStringLiteral("Halka hat");
    for (const QString& size : {QStringLiteral("2\" (DN 50)"), QStringLiteral("1 1/4\" (DN 32)")}) {
        QCOMPARE(text.count(size), 2 + 2 + 1);  // two segments each in the table and in the schematic, and the pipe table
    }
    for (const QString& figure : expected) QVERIFY2(text.contains(figure), qPrintable(figure + QStringLiteral(" in: ") + text));
    QCOMPARE(PdfInfo(path, QStringLiteral("Title")), QStringLiteral("Basınçlı Hava Tesisatı Boru Çapı Hesabı"));
    // The date numeric, whatever the locale.
    QVERIFY(QRegularExpression(QStringLiteral("Tarih : \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d")).match(text).hasMatch());
    const QByteArray pdf = FileBytes(path);
    QVERIFY(pdf.contains("pdfaid:part=\"1\""));
    const auto fonts = PdfFonts(path);
    QVERIFY(!fonts.isEmpty());
    for (const auto& [font, embedded] : fonts) QVERIFY2(embedded, qPrintable(font));
}

void ProjectReportTest::theFirstPageSaysWhichLinesHaveNoFigures_data() {
    QTest::addColumn<Project>("project");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("lowestPressure");
    for (const LinesWithoutFigures& lines : LinesWithoutFiguresCases()) {
        QTest::newRow(lines.Why) << WithLinesWithoutFigures(lines) << lines.Missing << lines.LowestPressure;
    }
}

// The network's row on the first page says first which lines have no figures, and then no verdict on the
// loss: what the project window's summary says (tests/project/lines_without_figures.h).
void ProjectReportTest::theFirstPageSaysWhichLinesHaveNoFigures() {
    QFETCH(Project, project);
    QFETCH(QString, missing);
    QFETCH(QString, lowestPressure);
    QLocale::setDefault(kTurkish);
    QTemporaryDir folder;
    const QString path = Written(project, folder);
    const QString first = PdfPageText(path, 1);
    QVERIFY2(first.contains(missing), qPrintable(first));
    QVERIFY2(first.contains(lowestPressure), qPrintable(first));
    QVERIFY2(!first.contains(QStringLiteral("≤")) && !first.contains(QStringLiteral("En düşük basınç")),
             qPrintable(first));
}

void ProjectReportTest::thePagesAreNumberedAndANetworkIsLandscape() {
    Project project = WorkedExampleProject();
    project.Networks.push_back({"İkinci", 6, {{"Tek hat", SegmentKind::Main, false, 20, 3, {}, {}}}});
    QTemporaryDir folder;
    const QString path = Written(project, folder);
    const int pages = Pages(path);
    QVERIFY(pages >= 6);
    for (int page = 1; page <= pages; ++page) {
        QVERIFY2(PdfPageText(path, page).endsWith(QStringLiteral("Sayfa %1 / %2").arg(page).arg(pages)),
                 qPrintable(PdfPageText(path, page)));
    }
    // The head portrait, each network on landscape pages of its own followed by its schematic (landscape for
    // these wide drawings), the method portrait.
    QCOMPARE(PdfPageSize(path, 1), QStringLiteral("595 x 842"));
    QVERIFY(PdfPageText(path, 2).startsWith(QStringLiteral("Şebeke 1: Tesisat")));
    QCOMPARE(PdfPageSize(path, 2), QStringLiteral("842 x 595"));
    QVERIFY(PdfPageText(path, 3).startsWith(QStringLiteral("Tesisat Şeması — Tesisat")));
    QCOMPARE(PdfPageSize(path, 3), QStringLiteral("842 x 595"));
    QVERIFY(PdfPageText(path, 4).startsWith(QStringLiteral("Şebeke 2: İkinci")));
    QCOMPARE(PdfPageSize(path, 4), QStringLiteral("842 x 595"));
    QVERIFY(PdfPageText(path, 5).startsWith(QStringLiteral("Tesisat Şeması — İkinci")));
    QVERIFY(PdfPageText(path, 6).startsWith(QStringLiteral("Yöntem")));
    QCOMPARE(PdfPageSize(path, 6), QStringLiteral("595 x 842"));
}

void ProjectReportTest::aLongTableHasItsHeaderOnEveryPage() {
    // A header with 80 drops: more rows than a landscape page holds.
    const Project project = LongNetwork(80);
    QTemporaryDir folder;
    const QString path = Written(project, folder);
    QVERIFY(Pages(path) >= 4);
    // The table of segments from the network's first page to the one its summary line stands on, each with
    // the header row.
    int summaryPage = 2;
    while (summaryPage < Pages(path) && !PdfPageText(path, summaryPage).contains(QStringLiteral("En düşük basınç"))) {
        ++summaryPage;
    }
    QVERIFY(summaryPage >= 3);
    for (int page = 2; page <= summaryPage; ++page) {
        QVERIFY2(PdfPageText(path, page).contains(QStringLiteral("Kayıp Payı (bar)")), qPrintable(QString::number(page)));
        QCOMPARE(PdfPageSize(path, page), QStringLiteral("842 x 595"));
    }
    QVERIFY(PdfText(path).contains(QStringLiteral("Makine 80")));
}

void ProjectReportTest::theTextsAreOneLineOfPlainTextEach() {
    Project project = WorkedExampleProject();
    // A paragraph separator, tags, a tab, a control character, a Unicode noncharacter, an empty
    // line and a lone carriage return. The tags must show as typed. U+FDD0 must leave a gap, or
    // the two names around it would run together.
    project.Texts = {"Fabrika\u2029<b>A</b> blok", "Hat\tB\x01", "Ayşe\uFDD0Öztürk", "Birinci satır\n\nİkinci\rsatır"};
    project.Networks[0].Name = "Ana\nşebeke";
    QTemporaryDir folder;
    const QString text = PdfText(Written(project, folder));
    for (const QString& shown : {QStringLiteral("Fabrika <b>A</b> blok"), QStringLiteral("Hat B"),
                                 QStringLiteral("Ayşe Öztürk"), QStringLiteral("Birinci satır"),
                                 QStringLiteral("İkinci satır"), QStringLiteral("Şebeke 1: Ana şebeke")}) {
        QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" in: ") + text));
    }
}

void ProjectReportTest::aWriteThatFailsKeepsTheOldFile() {
#ifndef Q_OS_UNIX
    QSKIP("a full disk is simulated with a file size limit");
#else
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    QVERIFY(WriteBytes(path, "the report that was here"));
    // A value to start from, as the real outcome is assigned inside the block; if it were not,
    // HasFailed would tell.
    OutputOutcome outcome = OutputOutcome::Done();
    {
        // The report is larger than 4096 bytes, so its write fails with EFBIG, the reason looked
        // for in the message. The block ends the limit before the checks.
        const FileSizeLimit fullDisk(4096);
        outcome = WriteProjectReportPdf(WorkedExampleProject(), path);
    }
    QVERIFY(outcome.HasFailed());
    QVERIFY(SaysWhy(outcome.Message(), QStringLiteral("Rapor kaydedilemedi:\n%1\n\n").arg(path), EFBIG));
    QCOMPARE(FileBytes(path), QByteArray("the report that was here"));
    // Hidden files are listed too, so a temporary file left by the failed write would show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("rapor.pdf")});
#endif
}

// The pages a printer is given, recorded as pictures off the window's thread and played on it, are the
// pages of the saved report: the same texts on the same pages of the same sizes.
void ProjectReportTest::thePagesForAPrinterAreTheSavedPages() {
    const std::vector<ReportPart> parts = PartsOf(LongNetwork(80));
    QTemporaryDir folder;
    const QString saved = PaintedPdf(folder.filePath(QStringLiteral("kayıt.pdf")),
                                     [&parts](QPdfWriter& writer) { return PaintReportPages(parts, writer); });
    const std::optional<std::vector<ReportPagePicture>> pictures = ReportPagePictures(parts, ReportPageLayout(), 1200);
    QVERIFY(pictures.has_value());
    const QString printed = PaintedPdf(folder.filePath(QStringLiteral("baskı.pdf")), [&pictures](QPdfWriter& writer) {
        writer.setPageLayout(pictures->front().Layout);
        QPainter painter(&writer);
        for (std::size_t page = 0; page < pictures->size(); ++page) {
            if (page > 0) {
                writer.setPageLayout((*pictures)[page].Layout);
                writer.newPage();
            }
            PlayReportPage((*pictures)[page], painter);
        }
        return painter.end();
    });
    QVERIFY(!saved.isEmpty() && !printed.isEmpty());
    QCOMPARE(Pages(printed), Pages(saved));
    QCOMPARE(Pages(printed), static_cast<int>(pictures->size()));
    for (int page = 1; page <= Pages(saved); ++page) {
        QCOMPARE(PdfPageText(printed, page), PdfPageText(saved, page));
        QCOMPARE(PdfPageSize(printed, page), PdfPageSize(saved, page));
    }
}

// Told to stop while it is laid out or while its pages are drawn, a report stops there.
void ProjectReportTest::aReportStopsWhenToldTo() {
    const std::vector<ReportPart> parts = PartsOf(LongNetwork(200));
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    writer.setPageLayout(ReportPageLayout());
    int asked = 0;
    QVERIFY(!LaidOutReport::LayOut(parts, writer, [&asked](int, int) { return ++asked < 3; }).has_value());
    QCOMPARE(asked, 3);
    int lastDrawn = 0;
    int pages = 0;
    QVERIFY(!PaintReportPages(parts, writer, [&](int drawn, int of) {
        lastDrawn = drawn;
        pages = of;
        return drawn < 2;
    }));
    QCOMPARE(lastDrawn, 2);
    QVERIFY(pages > 2);
    QVERIFY(!ReportPagePictures(parts, ReportPageLayout(), 300, [](int drawn, int) { return drawn < 1; }).has_value());
}

void ProjectReportTest::aJobWritesTheReportOffThisThread() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    const Project project = WorkedExampleProject();
    const std::unique_ptr<ProjectReportJob> job = ProjectReportJob::SavingPdf(
        project, SizeNetworks(project.Networks, project.Sizing), QDateTime::currentDateTime(), path);
    QSignalSpy progress(job.get(), &ProjectReportJob::Progressed);
    const std::optional<OutputOutcome> outcome = Finished(*job);
    QVERIFY(outcome.has_value());
    QVERIFY2(outcome->Succeeded(), qPrintable(outcome->Message()));
    QVERIFY(PdfText(path).contains(QStringLiteral("En düşük basınç 6.9004 bar (Pres 1)")));
    // The pages counted out as they are drawn, to the last.
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.back().at(0).toInt(), Pages(path));
    QCOMPARE(progress.back().at(1).toInt(), Pages(path));
}

void ProjectReportTest::aJobCancelledWritesNothing_data() {
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("no file") << false;
    QTest::newRow("a file there") << true;
}

// Cancelled at once, or after its worker has done, a job leaves no file and the old one as it was.
void ProjectReportTest::aJobCancelledWritesNothing() {
    QFETCH(bool, fileThere);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    if (fileThere) QVERIFY(WriteBytes(path, "the report that was here"));
    const Project project = LongNetwork(300);
    for (const bool atOnce : {true, false}) {
        const std::unique_ptr<ProjectReportJob> job =
            ProjectReportJob::SavingPdf(project, SizeNetworks(project.Networks, project.Sizing), QDateTime::currentDateTime(), path);
        std::optional<OutputOutcome> outcome;
        QObject::connect(job.get(), &ProjectReportJob::Finished, [&outcome](const OutputOutcome& said) { outcome = said; });
        // Told on the worker's thread when the last page is drawn.
        std::atomic<bool> drawn = false;
        QObject::connect(
            job.get(), &ProjectReportJob::Progressed, job.get(),
            [&drawn](int done, int steps) { drawn = drawn || (steps > 0 && done == steps); }, Qt::DirectConnection);
        job->Start();
        // At once, or with the PDF made and not yet taken on this thread, which handles no event meanwhile.
        while (!atOnce && !drawn) QThread::msleep(5);
        job->Cancel();
        QVERIFY(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 60000));
        QCOMPARE(outcome->Result(), OutputOutcome::Status::Cancelled);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 fileThere ? QStringList{QStringLiteral("rapor.pdf")} : QStringList{});
        if (fileThere) QCOMPARE(FileBytes(path), QByteArray("the report that was here"));
    }
}

}  // namespace tesmiran

// Fonts need a QGuiApplication, which the guiless main does not make.
QTEST_MAIN(tesmiran::ProjectReportTest)
#include "project_report_test.moc"

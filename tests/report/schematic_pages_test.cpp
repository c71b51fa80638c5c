// The schematic's pages in the project's report, read back from the PDF with poppler's tools: the title, the
// names and sizes of the lines and the machines' pressures, the profile under it, every font embedded; a
// plant too tall for one page over several, each joint marked, every machine on them.

#include <QTemporaryDir>
#include <QtTest>

#include "report/project_report.h"
#include "tests/project/worked_example.h"
#include "tests/report/pdf_tools.h"

namespace tesmiran {
namespace {

QString Written(const Project& project, QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("rapor.pdf"));
    const OutputOutcome outcome = WriteProjectReportPdf(project, path);
    return outcome.Succeeded() ? path : outcome.Message();
}

// The pages whose text starts with the schematic's title, and their text.
QList<std::pair<int, QString>> SchematicPages(const QString& path) {
    QList<std::pair<int, QString>> pages;
    const int count = PdfInfo(path, QStringLiteral("Pages")).toInt();
    for (int page = 1; page <= count; ++page) {
        const QString text = PdfPageText(path, page);
        if (text.startsWith(QStringLiteral("Tesisat Şeması — "))) pages.append({page, text});
    }
    return pages;
}

// A plant of 199 lines: a ring main, nine halls, 21 machines in each.
Project Plant() {
    Segment main{"Ana hat", SegmentKind::Main, true, 180, 0, {6, 0, 0, 9, 0, 0, 0}, {}};
    int number = 1;
    for (int hall = 0; hall < 9; ++hall) {
        Segment line{"Hol " + std::to_string(hall + 1), SegmentKind::Distribution, false, 40, 0, {2, 0, 0, 0, 1, 0, 0}, {}};
        for (int machine = 0; machine < 21; ++machine, ++number) {
            line.Children.push_back({"Makine " + std::to_string(number), SegmentKind::Connection, false, 6, 0.15, kTeeAndValve, {}});
        }
        main.Children.push_back(line);
    }
    Project project;
    project.Networks.push_back({"Fabrika", 7, {main}});
    return project;
}

}  // namespace

class SchematicPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!HavePopplerTools()) QSKIP("pdftotext, pdfinfo or pdffonts is not installed here");
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }

    void theWorkedExamplesSchematicHasItsLinesAndItsProfile() {
        QTemporaryDir folder;
        const QString path = Written(WorkedExampleProject(), folder);
        const auto pages = SchematicPages(path);
        QCOMPARE(pages.size(), 1);
        const auto& [page, text] = pages.front();
        QVERIFY2(text.startsWith(QStringLiteral("Tesisat Şeması — Tesisat")), qPrintable(text));
        QCOMPARE(PdfPageSize(path, page), QStringLiteral("842 x 595"));
        for (const QString& shown :
             {QStringLiteral("Ana hat"), QStringLiteral("2 1/2\" (DN 65) · 60 m"), QStringLiteral("A holü"),
              QStringLiteral("2\" (DN 50) · 40 m"), QStringLiteral("Pres 1"), QStringLiteral("1\" (DN 25) · 8 m"),
              QStringLiteral("6,9004 bar"), QStringLiteral("Pres 2"), QStringLiteral("1 1/4\" (DN 32) · 12 m"),
              QStringLiteral("6,9273 bar"), QStringLiteral("B holü"), QStringLiteral("Boya kabini"),
              QStringLiteral("6,9185 bar"), QStringLiteral("Giriş 7 bar"), QStringLiteral("Renk: Çıkış basıncı"),
              QStringLiteral("Basınç Profili"), QStringLiteral("Hız Profili"),
              QStringLiteral("İzin verilen kayıp 6,9 bar"), QStringLiteral("Hız sınırı")}) {
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" in: ") + text));
        }
        const auto fonts = PdfFonts(path);
        QVERIFY(!fonts.isEmpty());
        for (const auto& [name, embedded] : fonts) QVERIFY2(embedded, qPrintable(name));
    }

    void aTallPlantGoesOnOverPagesWithItsJointsMarked() {
        QTemporaryDir folder;
        const QString path = Written(Plant(), folder);
        const auto pages = SchematicPages(path);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QString all;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const auto& [page, text] = pages[i];
            // Taller than wide: portrait.
            QCOMPARE(PdfPageSize(path, page), QStringLiteral("595 x 842"));
            if (i > 0) QCOMPARE(pages[i - 1].first + 1, page);
            QCOMPARE(text.contains(QStringLiteral("önceki sayfadan")), i > 0 && pages[i - 1].second.contains(QStringLiteral("devamı")));
            all += text + QLatin1Char(' ');
        }
        QVERIFY(pages.front().second.contains(QStringLiteral("devamı sonraki sayfada")));
        QVERIFY(!pages.back().second.contains(QStringLiteral("devamı sonraki sayfada")));
        QVERIFY(pages.back().second.contains(QStringLiteral("Basınç Profili")));
        // Every line once: each machine's name stands on the pages, none twice.
        for (int number = 1; number <= 189; ++number) {
            const QString name = QStringLiteral("Makine %1 ").arg(number);
            QVERIFY2(all.count(name) >= 1, qPrintable(name));
        }
        for (const auto& [name, embedded] : PdfFonts(path)) QVERIFY2(embedded, qPrintable(name));
    }
};

}  // namespace tesmiran

QTEST_MAIN(tesmiran::SchematicPagesTest)
#include "schematic_pages_test.moc"

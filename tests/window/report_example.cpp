// Writes the report of the Turkish worked example (flow 10, length 100, pressure 7, with the three texts
// filled in) to the PDF file named as the argument, as "PDF Olarak Kaydet…" writes it: the page that
// scripts/report-image.sh turns into docs/report.png.
//   report_example FILE.pdf

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>

#include "sizing/sizing_from_texts.h"
#include "window/report_contents.h"
#include "window/report_pdf.h"

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: report_example FILE.pdf\n");
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    tesmiran::PipeSizing sizing;
    tesmiran::SizeFromTexts(sizing, "10", "100", "7");
    std::optional<tesmiran::ReportContents> report = tesmiran::ReportOfSizing(sizing);
    if (!report) return 1;
    report->Project = QStringLiteral("Kompresör dairesi yenileme");
    report->LineSection = QStringLiteral("Ana hat, A blok");
    report->PreparedBy = QStringLiteral("Tesis Mühendisliği");
    report->MadeAt = tesmiran::ReportMadeAt(QDateTime::currentDateTime());
    const QString failure = tesmiran::WriteReportPdf(*report, QString::fromLocal8Bit(argv[1]));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

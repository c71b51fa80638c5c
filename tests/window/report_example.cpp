// Writes the report of the Turkish worked example (flow 10, length 100, pressure 7, with the three texts
// filled in) to the PDF file named as the argument, as "PDF Olarak Kaydet…" writes it: the page that
// scripts/report-image.sh turns into docs/report.png.
//   report_example FILE.pdf

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>

#include "sizing/sizing_from_texts.h"
#include "report/report_contents.h"
#include "report/report_pdf.h"

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: report_example FILE.pdf\n");
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    tesmiran::PipeSizing sizing;
    tesmiran::SizeFromTexts(sizing, "10", "100", "7");
    tesmiran::ReportContents report = tesmiran::ReportOfSizing(sizing);
    report.Project = QStringLiteral("Kompresör dairesi yenileme");
    report.LineSection = QStringLiteral("Ana hat, A blok");
    report.PreparedBy = QStringLiteral("Tesis Mühendisliği");
    report.MadeAt = tesmiran::ReportMadeAt(QDateTime::currentDateTime());
    const tesmiran::OutputOutcome written = tesmiran::WriteReportPdf(report, QString::fromLocal8Bit(argv[1]));
    if (!written.Succeeded()) {
        std::fprintf(stderr, "%s\n", written.Message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

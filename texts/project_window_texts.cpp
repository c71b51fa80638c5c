#include "texts/project_window_texts.h"

#include <QCoreApplication>
#include <QDir>

#include "sizing/network.h"
#include "sizing/network_sizing.h"
#include "texts/network_figures.h"
#include "texts/one_line_text.h"

namespace tesmiran {

QString UntitledName() { return QStringLiteral("Adsız"); }

QString SaveChangesQuestion() { return QStringLiteral("Değişiklikler kaydedilsin mi?"); }

QString UnsavedChangesNote(const QString& projectName) {
    return QStringLiteral("“%1” projesinde kaydedilmemiş değişiklikler var.").arg(projectName);
}

QString NewSegmentName() { return QStringLiteral("Yeni hat"); }

QString NewNetworkName(int number) { return QStringLiteral("Şebeke %1").arg(number); }

// The network's name is the user's text, so its breaks become blanks and it is cut to 200 UTF-16
// units, which keeps it on one line. Both values go in with a single arg call, so a "%2" inside
// the name is not taken for the second place.
QString NetworkSummaryLine(const Network& network, const NetworkSizing& sizing, const Settings& settings) {
    return QStringLiteral("%1 — %2").arg(OneLineOfPlainText(QString::fromStdString(network.Name), kMostReportTextLength),
                                         LowestPressureLine(network, sizing, settings));
}

QString NoNetworksNote() {
    return QStringLiteral("Projede şebeke yok: Düzen menüsünden “Şebeke Ekle” ile bir şebeke ekleyin.");
}

QString NotOverAProjectFile(const QString& path) {
    return QStringLiteral("Dışa aktarılamadı: %1\nBu bir proje dosyası; üzerine yazılırsa proje kaybolur. Başka bir ad "
                          "seçin.")
        .arg(QDir::toNativeSeparators(path));
}

// Compares the suffix exactly, in lower case and without its dot; "tesmiran", an empty suffix and
// whatever else is not listed get the project's filter.
QString FileFilterOf(const QString& suffix) {
    if (suffix == QStringLiteral("csv")) return QStringLiteral("CSV tablosu (*.csv)");
    if (suffix == QStringLiteral("pdf")) return QStringLiteral("PDF belgesi (*.pdf)");
    return ProjectFileFilter();
}

QString ProjectFileFilter() { return QStringLiteral("Tesmiran projesi (*.tesmiran)"); }

QString RecoveredProjectTitle() { return QStringLiteral("Kurtarılan proje"); }

QString RecoveredProjectQuestion(const QString& projectName, const QString& writtenAt) {
    return QStringLiteral("Tesmiran beklenmedik biçimde kapandığında kaydedilmemiş değişiklikleri olan bir proje "
                          "kaldı: %1 (%2 itibarıyla). Açılsın mı?")
        .arg(projectName, writtenAt);
}

QString UnreadableClipboard(const QString& why) {
    if (why.isEmpty()) return QCoreApplication::translate("tesmiran", "Panodaki hatlar okunamadı.");
    return QCoreApplication::translate("tesmiran", "Panodaki hatlar okunamadı: %1").arg(why);
}

QString MovedByDragName() { return QCoreApplication::translate("tesmiran", "Taşı"); }

QString CopiedByDragName() { return QCoreApplication::translate("tesmiran", "Kopyala"); }

QString CsvWrittenNote(const QString& path) {
    return QCoreApplication::translate("tesmiran", "CSV tablosu kaydedildi: %1").arg(path);
}

QString PdfWrittenNote(const QString& path) {
    return QCoreApplication::translate("tesmiran", "PDF raporu kaydedildi: %1").arg(path);
}

}  // namespace tesmiran

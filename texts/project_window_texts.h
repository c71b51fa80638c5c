#pragma once

// The texts of the project window that are not captions of its own: its questions and notes, the names it
// gives what the user adds, and its file filters.

#include <QString>

namespace tesmiran {

// The name of a project never saved, in the title: "Adsız".
QString UntitledName();

// The question before unsaved changes are set aside: "Değişiklikler kaydedilsin mi?", with the line under it
// that names the project: "“Fabrika.tesmiran” projesinde kaydedilmemiş değişiklikler var."
QString SaveChangesQuestion();
QString UnsavedChangesNote(const QString& projectName);

// A segment added to the tree: "Yeni hat". A network: "Şebeke 2".
QString NewSegmentName();
QString NewNetworkName(int number);

// The summary line of a network under the tree: its name, then LowestPressureLine.
//   "Tesisat — En düşük basınç 6,9004 bar (Pres 1): kayıp 0,0996 bar ≤ 0,1 bar"
// And what stands there before the project has a network.
struct Network;
struct NetworkSizing;
struct Settings;
QString NetworkSummaryLine(const Network& network, const NetworkSizing& sizing, const Settings& settings);
QString NoNetworksNote();

// Why a table or a report is not written where the user asked: the file is a project's, which it would
// replace. "Dışa aktarılamadı: /home/ayse/Fabrika.tesmiran\nBu bir proje dosyası; üzerine yazılırsa proje
// kaybolur. Başka bir ad seçin."
QString NotOverAProjectFile(const QString& path);

// The file dialogs' filters for a suffix: "tesmiran" -> "Tesmiran projesi (*.tesmiran)", "csv" -> "CSV
// tablosu (*.csv)", "pdf" -> "PDF belgesi (*.pdf)". The open dialog's: ProjectFileFilter().
QString FileFilterOf(const QString& suffix);
QString ProjectFileFilter();

// Why segments are not taken from the clipboard or a drag: what the project file's reader says of them
// (the place and what is wrong), where it says something.
//   "Panodaki hatlar okunamadı: networks[0].segments[0].straightLength: negatif bir uzunluk olamaz."
QString UnreadableClipboard(const QString& why);

// What the undo stack calls a segment dragged to another place in the tree ("Taşı"), or copied there with
// the drag ("Kopyala"); ChangeText names the line before it.
QString MovedByDragName();
QString CopiedByDragName();

// Where an export went, for the status bar: "CSV tablosu kaydedildi: /home/ayse/Fabrika.csv",
// "PDF raporu kaydedildi: /home/ayse/Fabrika.pdf".
QString CsvWrittenNote(const QString& path);
QString PdfWrittenNote(const QString& path);

// What the next start says of a recovered project, and its answers:
//   "Kurtarılan proje" (the title), "Tesmiran beklenmedik biçimde kapandığında kaydedilmemiş değişiklikleri
//   olan bir proje kaldı: Fabrika.tesmiran (18.12.2026 22:19 itibarıyla). Açılsın mı?"
QString RecoveredProjectTitle();
QString RecoveredProjectQuestion(const QString& projectName, const QString& writtenAt);

}  // namespace tesmiran

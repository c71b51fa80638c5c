#pragma once

// The texts of a project's file as the project window holds it open: the lock beside it, a file that another
// program changed, and the recovery copy of unsaved work.

#include <QString>
#include <QStringList>

namespace tesmiran {

// The question when another window (of this program or another instance) has the project open, and its
// answers, the safe one first:
//   "“Fabrika.tesmiran” başka bir Tesmiran penceresinde açık.", with the line under it that says what each
//   answer does; "&Salt Okunur Aç", "&Yine de Aç", "&Vazgeç".
QString OpenElsewhereQuestion(const QString& fileName);
QString OpenElsewhereNote();
QStringList OpenElsewhereAnswers();

// The question before a save over a file that changed on disk since the window opened or saved it:
//   "“Fabrika.tesmiran” açıldığından ya da kaydedildiğinden bu yana başka bir programca değiştirildi.";
//   "&Farklı Kaydet…", "Ü&zerine Kaydet", "&Vazgeç".
QString ChangedOnDiskQuestion(const QString& fileName);
QString ChangedOnDiskNote();
QStringList ChangedOnDiskAnswers();

// Why a project is not saved over a file that another window has open, in the shape of a failed save:
//   "Proje kaydedilemedi: /home/ayse/Fabrika.tesmiran\nBu dosya başka bir Tesmiran penceresinde açık. …"
QString NotSavedOverAnOpenFile(const QString& path);

// The window's title for a project opened read-only: "Fabrika.tesmiran (salt okunur)".
QString ReadOnlyTitle(const QString& fileName);

// Why no recovery copy could be written, as the system's words have no such reason: the folder could not be
// made, or the copy's lock was not had.
QString RecoveryFolderNotMade(const QString& folder);
QString RecoveryLockNotTaken();

// What the window says once, in its status bar and under its summary, while its recovery copy cannot be
// written; `projectName` is the project's file's name or "Adsız", `why` the system's words:
//   "“Fabrika.tesmiran” projesinin kurtarma kopyası yazılamıyor: No space left on device. Her dakika yeniden
//   denenecek; son yazılan kopya korunuyor."
QString RecoveryCopyNotWritten(const QString& projectName, const QString& why);

// A recovered copy that cannot be read, named by its project's file (`projectPath`, or "Adsız"), never by the
// copy's own path, with the reading's reason:
//   "Kurtarma kopyası açılamadı: /home/ayse/Fabrika.tesmiran\ndosya boş."
QString RecoveredCopyNotOpened(const QString& projectPath, const QString& why);

}  // namespace tesmiran

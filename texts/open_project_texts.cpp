#include "texts/open_project_texts.h"

#include <QCoreApplication>
#include <QDir>

namespace tesmiran {
namespace {

QString Translated(const char* text) { return QCoreApplication::translate("tesmiran::OpenProjectTexts", text); }

}  // namespace

QString OpenElsewhereQuestion(const QString& fileName) {
    return Translated("“%1” başka bir Tesmiran penceresinde açık.").arg(fileName);
}

QString OpenElsewhereNote() {
    return Translated("Salt okunur açılırsa bu pencere dosyanın üzerine kaydetmez: Kaydet başka bir ad sorar. Yine de "
                      "açılırsa iki pencere birbirinin kaydettiğinin üzerine yazabilir.");
}

QStringList OpenElsewhereAnswers() {
    return {Translated("&Salt Okunur Aç"), Translated("&Yine de Aç"), Translated("&Vazgeç")};
}

QString ChangedOnDiskQuestion(const QString& fileName) {
    return Translated("“%1” açıldığından ya da kaydedildiğinden bu yana başka bir programca değiştirildi.").arg(fileName);
}

QString ChangedOnDiskNote() {
    return Translated("Üzerine kaydedilirse dosyadaki o değişiklikler kaybolur.");
}

QStringList ChangedOnDiskAnswers() {
    return {Translated("&Farklı Kaydet…"), Translated("Ü&zerine Kaydet"), Translated("&Vazgeç")};
}

QString NotSavedOverAnOpenFile(const QString& path) {
    return Translated("Proje kaydedilemedi: %1\nBu dosya başka bir Tesmiran penceresinde açık. Başka bir ad seçin ya da "
                      "önce o pencerede kapatın.")
        .arg(QDir::toNativeSeparators(path));
}

QString ReadOnlyTitle(const QString& fileName) { return Translated("%1 (salt okunur)").arg(fileName); }

QString RecoveryFolderNotMade(const QString& folder) {
    return Translated("%1 klasörü oluşturulamadı").arg(QDir::toNativeSeparators(folder));
}

QString RecoveryLockNotTaken() { return Translated("kopyanın kilidi alınamadı"); }

QString RecoveryCopyNotWritten(const QString& projectName, const QString& why) {
    return Translated("“%1” projesinin kurtarma kopyası yazılamıyor: %2. Her dakika yeniden denenecek; son yazılan "
                      "kopya korunuyor.")
        .arg(projectName, why);
}

QString RecoveredCopyNotOpened(const QString& projectPath, const QString& why) {
    return Translated("Kurtarma kopyası açılamadı: %1\n%2").arg(QDir::toNativeSeparators(projectPath), why);
}

}  // namespace tesmiran

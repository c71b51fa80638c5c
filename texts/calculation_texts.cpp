/*
 * Builds the Turkish sentences about a calculation as a whole, each from its arguments alone, with
 * no state kept between calls.
 */
#include "texts/calculation_texts.h"

namespace tesmiran {

QString InputsChangedNote() { return QStringLiteral("Girdiler değişti: sonuçları güncellemek için Hesapla'ya basın."); }

QString PressBeforeReportNote() {
    return QStringLiteral("Girdiler değişti: raporu hazırlamak için önce Hesapla'ya basın.");
}

// Both sizes go into one arg call, which fills %1 and %2 in a single pass, so a percent sign
// inside a size is not taken for a place marker.
QString FittingsForAnotherSizeNote(const QString& workedOutFor, const QString& chosen) {
    return QStringLiteral("Efektif uzunluk %1 için hesaplandı;\n%2 için Bağlantı Parçaları… ile yeniden hesaplayın.")
        .arg(workedOutFor, chosen);
}

QString SpokenResults(const QString& diameter, const QString& size, const QString& spokenPipe) {
    const QString spokenSize = size.isEmpty() ? QStringLiteral("tablodaki en büyük boru yetmez") : size;
    const QString spoken = QStringLiteral("Sonuç: d = %1 mm, standart boru ölçüsü %2").arg(diameter, spokenSize);
    // The results carry no full stop of their own: the joining ". " ends them only when a pipe
    // follows.
    return spokenPipe.isEmpty() ? spoken : spoken + QStringLiteral(". ") + spokenPipe;
}

QString ProgramPurpose() {
    return QStringLiteral(
        "Basınçlı hava hattında basınç kaybını 0,1 bar ile sınırlayan en küçük boru iç çapını hesaplar.");
}

}  // namespace tesmiran

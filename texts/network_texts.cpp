#include "texts/network_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "texts/network_figures.h"

namespace tesmiran {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("NetworkTexts", text); }

}  // namespace

QString SegmentKindName(SegmentKind kind) {
    switch (kind) {
        case SegmentKind::Main: return Tr("Ana Hat");
        case SegmentKind::Distribution: return Tr("Dağıtım Hattı");
        case SegmentKind::Connection: return Tr("Bağlantı Hattı");
    }
    return {};
}

QString RingMark(bool ring) { return ring ? Tr("evet") : QString(); }

QString DecidedByText(SizeDecidedBy decidedBy) {
    switch (decidedBy) {
        case SizeDecidedBy::Nothing: return {};
        case SizeDecidedBy::PressureLoss: return Tr("kayıp");
        case SizeDecidedBy::Velocity: return Tr("hız");
    }
    return {};
}

QString SegmentProblemNote(SegmentProblem problem) {
    switch (problem) {
        case SegmentProblem::None: return {};
        case SegmentProblem::InvalidValue:
            return Tr("değeri geçersiz: negatif ya da sonlu olmayan bir uzunluk, tüketim veya giriş basıncı");
        case SegmentProblem::InvalidValueBelow:
            return Tr("altındaki bir hattın değeri geçersiz: debisi ve en uzun yolu bilinmiyor");
        case SegmentProblem::NoLength: return Tr("düz uzunluğu 0");
        case SegmentProblem::NoFlow: return Tr("hattan hava geçmiyor: uçtaki hatların tüketimi 0");
        case SegmentProblem::InvalidSettings:
            return Tr("izin verilen kayıp ya da bir hız sınırı 0'dan büyük bir sayı değil");
        case SegmentProblem::NoSizeAbove: return Tr("üstündeki hattın borusu seçilemedi");
        case SegmentProblem::NoInletPressure: return Tr("girişindeki basınç 0 bar ya da daha az");
        case SegmentProblem::InletNotAboveLoss:
            return Tr("şebekenin giriş basıncı izin verilen kayıptan büyük değil");
        case SegmentProblem::OutOfRange: return Tr("bir değeri hesaplanabilecek aralığın dışında");
        case SegmentProblem::NoSizeForLoss: return Tr("en büyük standart boruda da kayıp, kayıp payını aşıyor");
        case SegmentProblem::NoSizeForVelocity:
            return Tr("en büyük standart boruda da hava hız sınırından hızlı akıyor");
        case SegmentProblem::NoOutletPressure: return Tr("borudaki kayıp çıkışında 0 bardan büyük basınç bırakmıyor");
    }
    return {};
}

QString RingRuleNote() { return Tr("halka: yarı debi, yarı uzunluk"); }

QString SegmentNote(const SegmentResult& result, double velocityLimit, const QLocale& locale) {
    if (result.Problem != SegmentProblem::None) return SegmentProblemNote(result.Problem);
    QStringList notes;
    if (result.Ring) notes << RingRuleNote();
    if (result.AlternatingSizes) notes << Tr("eşdeğer uzunluklarla iki ölçü arasında kalıyor: büyüğü seçildi");
    if (result.DecidedBy == SizeDecidedBy::Velocity) {
        notes << Tr("boru hız sınırı %1 m/s için büyütüldü").arg(ShortestFixedText(velocityLimit, locale));
    }
    return notes.join(QStringLiteral("; "));
}

}  // namespace tesmiran

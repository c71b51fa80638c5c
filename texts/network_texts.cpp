/*
 * Puts the kinds, deciding limits and problems of a network's segments into short Turkish words,
 * with an empty text where there is nothing to say. SegmentNote brings them together: it passes a
 * problem on to SegmentProblemNote, and otherwise joins remarks on the ring rule and on a larger
 * pipe. The switches have no default, so a compiler that checks enum switches can report a value
 * without words.
 */
#include "texts/network_texts.h"

#include <QStringList>

namespace tesmiran {

QString SegmentKindName(SegmentKind kind) {
    switch (kind) {
        case SegmentKind::Main: return QStringLiteral("Ana Hat");
        case SegmentKind::Distribution: return QStringLiteral("Dağıtım Hattı");
        case SegmentKind::Connection: return QStringLiteral("Bağlantı Hattı");
    }
    return {};
}

QString RingMark(bool ring) { return ring ? QStringLiteral("evet") : QString(); }

QString DecidedByText(SizeDecidedBy decidedBy) {
    switch (decidedBy) {
        case SizeDecidedBy::Nothing: return {};
        case SizeDecidedBy::PressureLoss: return QStringLiteral("kayıp");
        case SizeDecidedBy::Velocity: return QStringLiteral("hız");
        case SizeDecidedBy::EarlierPass: return QStringLiteral("önceki geçiş");
    }
    return {};
}

QString SegmentProblemNote(SegmentProblem problem) {
    switch (problem) {
        case SegmentProblem::None: return {};
        case SegmentProblem::InvalidValue:
            return QStringLiteral("değeri geçersiz: negatif ya da sonlu olmayan bir uzunluk, tüketim veya giriş basıncı");
        case SegmentProblem::InvalidValueBelow:
            return QStringLiteral("altındaki bir hattın değeri geçersiz: debisi ve en uzun yolu bilinmiyor");
        case SegmentProblem::NoLength: return QStringLiteral("düz uzunluğu 0");
        case SegmentProblem::NoFlow: return QStringLiteral("hattan hava geçmiyor: uçtaki hatların tüketimi 0");
        case SegmentProblem::InvalidSettings:
            return QStringLiteral("izin verilen kayıp ya da bir hız sınırı 0'dan büyük bir sayı değil");
        case SegmentProblem::NoSizeAbove: return QStringLiteral("üstündeki hattın borusu seçilemedi");
        case SegmentProblem::NoInletPressure: return QStringLiteral("girişindeki basınç 0 bar ya da daha az");
        case SegmentProblem::OutOfRange: return QStringLiteral("bir değeri hesaplanabilecek aralığın dışında");
        // This problem and the next leave a segment part of its figures: FiguresOfSegment still
        // fills the flow, lengths, share, minimum diameter and inlet pressure, so the note
        // explains only the empty pipe cells.
        case SegmentProblem::NoSizeForLoss:
            return QStringLiteral("en büyük standart boruda da kayıp, kayıp payını aşıyor");
        case SegmentProblem::NoSizeForVelocity:
            return QStringLiteral("en büyük standart boruda da hava hız sınırından hızlı akıyor");
    }
    return {};
}

QString RingRuleNote() { return QStringLiteral("halka: yarı debi, yarı uzunluk"); }

QString SegmentNote(const SegmentResult& result) {
    // A problem silences the other remarks: a ring main that no size is enough for shows the
    // problem alone, without the ring rule.
    if (result.Problem != SegmentProblem::None) return SegmentProblemNote(result.Problem);
    QStringList notes;
    if (result.Ring) notes << RingRuleNote();
    // DecidedBy holds a single value, so at most one of these two remarks follows the ring rule. A
    // size decided by the loss adds none, and joining an empty list gives an empty text.
    if (result.DecidedBy == SizeDecidedBy::Velocity) notes << QStringLiteral("boru hız sınırı için büyütüldü");
    if (result.DecidedBy == SizeDecidedBy::EarlierPass) notes << QStringLiteral("önceki geçişteki büyük boru korundu");
    return notes.join(QStringLiteral("; "));
}

}  // namespace tesmiran

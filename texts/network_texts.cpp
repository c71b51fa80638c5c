#include "texts/network_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "texts/network_figures.h"
#include "texts/number_texts.h"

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
        case SegmentProblem::UnknownSeries:
            return Tr("boru serisi bilinmiyor ya da kullanılamıyor, ya da mevcut hattın borusu serisinde yok");
        case SegmentProblem::NothingLeft:
            return Tr("üstündeki mevcut hatlar izin verilen kaybın hepsini kullanıyor: bu hatta kayıp payı kalmadı");
        case SegmentProblem::NoFiguresInBore:
            return Tr("mevcut hattın iç çapında akış çözülemiyor: kayıp basıncın hepsini alır ya da hız Mach 0,3'ü aşar");
    }
    return {};
}

QString RingRuleNote() { return Tr("halka: yarı debi, yarı uzunluk"); }

QString SeriesCaption() { return Tr("Seri"); }
QString ExistingCaption() { return Tr("Mevcut"); }
QString MethodCaption() { return Tr("Yöntem"); }
QString OtherMethodLossCaption() { return Tr("Diğer Yöntemle Kayıp (bar)"); }
QString ExistingMark(bool existing) { return existing ? Tr("evet") : QString(); }

QString MethodName(Method method) {
    switch (method) {
        case Method::Relation: return Tr("bağıntı");
        case Method::DarcyWeisbach: return Tr("Darcy–Weisbach");
    }
    return {};
}

const PipeSeries* SeriesOfSegment(const SegmentResult& result, const std::vector<PipeSeries>& series) {
    if (result.Problem == SegmentProblem::UnknownSeries || result.Series >= series.size()) return nullptr;
    return &series[result.Series];
}

QString RelationOutsideSteelNote() {
    return Tr("bağıntı çelik boru için kuruldu; bu malzeme için Darcy–Weisbach yöntemini seçin");
}

namespace {

// The name of size `size` of `series`, or of the table's row where no series is given.
QString SizeName(std::size_t size, const PipeSeries* series) {
    if (series != nullptr) {
        return size < series->Sizes.size() ? QString::fromStdString(series->Sizes[size].Name) : QString();
    }
    return size < StandardPipeSizes.size() ? QString::fromStdString(PipeSizeText(StandardPipeSizes[size])) : QString();
}

// What an existing line says of itself: more loss than its share, faster than its limit.
void AddExistingLineNotes(const SegmentResult& result, double velocityLimit, const QLocale& locale,
                          const PipeSeries* series, QStringList& notes) {
    if (result.OverShare) {
        const QString over = Tr("payından fazla kaybediyor: %1 bar, payı %2 bar")
                                 .arg(FixedDecimalsText(result.PressureLoss, 4, locale),
                                      FixedDecimalsText(result.Share, 4, locale));
        notes << (result.SizeForShare != kNoSeriesSize
                      ? over + QStringLiteral("; ") +
                            Tr("payı karşılayan boru %1").arg(SizeName(result.SizeForShare, series))
                      : over + QStringLiteral("; ") + Tr("serisinin hiçbir borusu payı karşılamıyor"));
    }
    if (result.TooFast) {
        notes << Tr("hava hız sınırı %1 m/s'den hızlı akıyor: %2 m/s")
                     .arg(ShortestFixedText(velocityLimit, locale), FixedDecimalsText(result.AirVelocity, 2, locale));
    }
}

}  // namespace

QString SegmentNote(const SegmentResult& result, double velocityLimit, const QLocale& locale,
                    const PipeSeries* series) {
    if (result.Problem != SegmentProblem::None) return SegmentProblemNote(result.Problem);
    QStringList notes;
    AddExistingLineNotes(result, velocityLimit, locale, series, notes);
    if (result.AboveRating) notes << Tr("giriş basıncı borunun en yüksek çalışma basıncından yüksek");
    if (result.Ring) notes << RingRuleNote();
    if (result.AlternatingSizes) notes << Tr("eşdeğer uzunluklarla iki ölçü arasında kalıyor: büyüğü seçildi");
    if (result.DecidedBy == SizeDecidedBy::Velocity) {
        notes << Tr("boru hız sınırı %1 m/s için büyütüldü").arg(ShortestFixedText(velocityLimit, locale));
    }
    return notes.join(QStringLiteral("; "));
}

}  // namespace tesmiran

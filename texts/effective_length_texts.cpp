#include "texts/effective_length_texts.h"

#include <QLocale>

#include "texts/error_texts.h"
#include "texts/fitting_names.h"
#include "texts/number_texts.h"

namespace tesmiran {
namespace {

const QString kSized = QStringLiteral("Efektif uzunluk: %1 m (düz %2 m + bağlantı parçaları %3 m), %4 için");
const QString kNoLength = QStringLiteral("Efektif uzunluk: %1 m (düz %2 m + bağlantı parçaları %3 m)");
// With a larger pipe than the largest the fittings would be longer still: the length is a least.
const QString kNoSizeLargeEnough = QStringLiteral(
    "Efektif uzunluk en az %1 m (düz %2 m + bağlantı parçaları %3 m): tablodaki en büyük boru yetmez.");
const QString kNoFlowOrPressure = QStringLiteral("Önce debiyi ve basıncı girin.");

// The three lengths, and the size where the line names one, put in at once, so that nothing put in is
// read as a place for the next.
QString WithLengths(const QString& line, const EffectiveLength& outcome, const QString& size = {}) {
    const QString length = QString::fromStdString(outcome.Length);
    const QString straight = QString::fromStdString(outcome.StraightLength);
    const QString added = QString::fromStdString(outcome.AddedLength);
    return size.isEmpty() ? line.arg(length, straight, added) : line.arg(length, straight, added, size);
}

}  // namespace

QString EffectiveLengthLine(const EffectiveLength& outcome) {
    switch (outcome.Result) {
        case EffectiveLengthResult::Sized:
            return WithLengths(kSized, outcome, QString::fromStdString(PipeSizeText(*outcome.Size)));
        case EffectiveLengthResult::NoLength: return WithLengths(kNoLength, outcome);
        case EffectiveLengthResult::NoSizeLargeEnough: return WithLengths(kNoSizeLargeEnough, outcome);
        case EffectiveLengthResult::NoFlowOrPressure: return kNoFlowOrPressure;
        case EffectiveLengthResult::InvalidStraightLength:
            return outcome.Problem ? ErrorDescription(*outcome.Problem, QLatin1Char(DisplayDecimalSeparator(QLocale()))) : QString();
    }
    return {};
}

QString TooManyOfAFittingLine(FittingKind kind) {
    return QStringLiteral("%1: en çok %2 adet yazılabilir.").arg(FittingName(kind)).arg(kMostOfAFitting);
}

QString StraightLengthFromFieldNote(const QString& length) {
    return QStringLiteral("Düz boru uzunluğu, uzunluk alanına elle yazılan %1 m'den alındı.").arg(length.trimmed());
}

bool IsWritable(const EffectiveLength& outcome) {
    return outcome.Result == EffectiveLengthResult::Sized || outcome.Result == EffectiveLengthResult::NoLength;
}

}  // namespace tesmiran

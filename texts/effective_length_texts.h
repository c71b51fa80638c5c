#pragma once

#include <QString>

#include "sizing/effective_length.h"

namespace tesmiran {

// The line that tells what the fittings make of the line's length, with the separator the outcome was
// made with:
//   Sized: "Efektif uzunluk: 75,2 m (düz 50 m + bağlantı parçaları 25,2 m), 2 1/2\" (DN 65) için"
//   NoLength: "Efektif uzunluk: 0,0 m (düz 0 m + bağlantı parçaları 0,0 m)"
//   NoSizeLargeEnough: "Efektif uzunluk en az 400,0 m (düz 100 m + bağlantı parçaları 300,0 m): tablodaki en
//     büyük boru yetmez."
//   NoFlowOrPressure: "Önce debiyi ve basıncı girin."
//   InvalidStraightLength: what is wrong with it, "Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5."
QString EffectiveLengthLine(const EffectiveLength& outcome);

// The line for a count above the most of one fitting (kMostOfAFitting):
//   "90° Dirsek: en çok 999 adet yazılabilir."
QString TooManyOfAFittingLine(FittingKind kind);

// What the fittings dialog says when it takes the length field's length, typed by hand after a write, as
// the straight length: "Düz boru uzunluğu, uzunluk alanına elle yazılan 120 m'den alındı."
QString StraightLengthFromFieldNote(const QString& length);

// Whether the outcome is a length to write into the length field: one that a size serves, or 0.
bool IsWritable(const EffectiveLength& outcome);

}  // namespace tesmiran

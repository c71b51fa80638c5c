#pragma once

// The words of a plant's network (sizing/network.h) and of its sizing (sizing/network_sizing.h), which the
// project window and the results table (project/results_csv.h) both show.

#include <QLocale>
#include <QString>
#include <vector>

#include "sizing/network.h"
#include "sizing/network_sizing.h"

namespace tesmiran {

// A segment's kind as the user reads it.
//   SegmentKind::Main -> "Ana Hat"    Distribution -> "Dağıtım Hattı"    Connection -> "Bağlantı Hattı"
QString SegmentKindName(SegmentKind kind);

// Whether a segment is a ring main, in a column of its own: "evet" for a ring, empty otherwise.
QString RingMark(bool ring);

// Which limit decided a segment's size, in a word.
//   PressureLoss -> "kayıp"    Velocity -> "hız"    Nothing -> ""
QString DecidedByText(SizeDecidedBy decidedBy);

// Why a segment has no figures (or, for NoSizeForLoss, NoSizeForVelocity and NoOutletPressure, no size), in a
// short line without a capital or a full stop, to stand in a column or after the segment's name; empty for
// None.
//   NoLength -> "düz uzunluğu 0"    NoSizeAbove -> "üstündeki hattın borusu seçilemedi"
QString SegmentProblemNote(SegmentProblem problem);

// The rule a ring main is sized by (sizing/network_sizing.h, step 6): "halka: yarı debi, yarı uzunluk".
QString RingRuleNote();

// What to say beside a segment's figures: the problem's note where it has one; else, joined by "; ", the
// ring rule for a ring main and why the size is larger than its share needs: the size kept where the passes
// alternated between two (SegmentResult::AlternatingSizes), and the velocity limit of its kind,
// `velocityLimit` m/s, written in `locale`, where that decided. Empty for a segment sized by the loss alone.
//   a ring main raised for the velocity, limit 6 -> "halka: yarı debi, yarı uzunluk; boru hız sınırı 6 m/s için
//   büyütüldü"
//   alternating sizes, decided by the loss -> "eşdeğer uzunluklarla iki ölçü arasında kalıyor: büyüğü seçildi"
// An existing line (SegmentResult::Existing) says first that it loses more than its share, with the smallest
// size of its series that would keep to it (named from `series`, or from the DIN 2440 table where none is
// given), and that it runs faster than its limit; a size whose pressure rating is below its inlet pressure
// says so.
//   "payından fazla kaybediyor: 0,0310 bar, payı 0,0240 bar; payı karşılayan boru 2\" (DN 50)"
QString SegmentNote(const SegmentResult& result, double velocityLimit, const QLocale& locale,
                    const PipeSeries* series = nullptr);

// The captions of the columns of the series and the method: "Seri", "Mevcut", "Yöntem",
// "Diğer Yöntemle Kayıp (bar)".
QString SeriesCaption();
QString ExistingCaption();
QString MethodCaption();
QString OtherMethodLossCaption();

// Whether a segment is an existing line, in a column of its own: "evet" for one, empty otherwise.
QString ExistingMark(bool existing);

// A method as the user reads it: Relation -> "bağıntı", DarcyWeisbach -> "Darcy–Weisbach".
QString MethodName(Method method);

// The series a result was sized in, among `series` (those it was sized with); nullptr for a segment whose
// series is not known.
const PipeSeries* SeriesOfSegment(const SegmentResult& result, const std::vector<PipeSeries>& series);

// The note of a network sized by the relation in a series that is not of steel
// (NetworkSizing::RelationOutsideSteel).
QString RelationOutsideSteelNote();

}  // namespace tesmiran

// The words of a network's sizing that say what is not as usual: the note of a segment sized larger than
// its share asks (the velocity limit that decided, with its value; the larger of alternating sizes), the
// line that names the lines without figures, and the settings dialog's warning of a loss that a network's
// inlet pressure does not stand above.

#include <QtTest>
#include <limits>

#include "tests/locales.h"
#include "texts/network_figures.h"
#include "texts/network_texts.h"

// Results as columns of the tests' tables.
Q_DECLARE_METATYPE(tesmiran::SegmentResult)
Q_DECLARE_METATYPE(tesmiran::NetworkSizing)

namespace tesmiran {

class NetworkTextsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void aNoteNamesTheLimitThatDecided_data();
    void aNoteNamesTheLimitThatDecided();
    void theLinesWithoutFiguresAreNamedWithTheirReason_data();
    void theLinesWithoutFiguresAreNamedWithTheirReason();
    void aLossNotBelowAnInletIsWarnedOf_data();
    void aLossNotBelowAnInletIsWarnedOf();
};

namespace {

SegmentResult Sized(SizeDecidedBy decidedBy, bool alternating = false, bool ring = false) {
    SegmentResult result;
    result.Ring = ring;
    result.DecidedBy = decidedBy;
    result.AlternatingSizes = alternating;
    return result;
}

// A header with five drops named A to E.
Network FiveDrops() {
    Network network{"Hol", 7, {{"Ana hat", SegmentKind::Main, false, 50, 0, {}, {}}}};
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        network.Segments[0].Children.push_back({name, SegmentKind::Connection, false, 5, 1, {}, {}});
    }
    return network;
}

// The sizing of FiveDrops with `problems` for the header and the drops in tree order.
NetworkSizing WithProblems(std::vector<SegmentProblem> problems, SegmentProblem atCompressorRoom = SegmentProblem::None) {
    NetworkSizing sizing;
    sizing.Problem = atCompressorRoom;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        SegmentResult result;
        result.Path = i == 0 ? std::vector<std::size_t>{0} : std::vector<std::size_t>{0, i - 1};
        result.Problem = problems[i];
        sizing.Segments.push_back(result);
    }
    return sizing;
}

}  // namespace

void NetworkTextsTest::aNoteNamesTheLimitThatDecided_data() {
    QTest::addColumn<SegmentResult>("result");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("note");
    const SegmentResult byLoss = Sized(SizeDecidedBy::PressureLoss);
    const SegmentResult byVelocity = Sized(SizeDecidedBy::Velocity);
    QTest::newRow("by the loss") << byLoss << 9.0 << kTurkish << QString();
    QTest::newRow("by the velocity") << byVelocity << 9.0 << kTurkish << "boru hız sınırı 9 m/s için büyütüldü";
    QTest::newRow("a limit with decimals, Turkish") << byVelocity << 7.5 << kTurkish
                                                    << "boru hız sınırı 7,5 m/s için büyütüldü";
    QTest::newRow("a limit with decimals, C") << byVelocity << 7.5 << QLocale::c()
                                              << "boru hız sınırı 7.5 m/s için büyütüldü";
    QTest::newRow("the larger of alternating sizes")
        << Sized(SizeDecidedBy::PressureLoss, true) << 9.0 << kTurkish
        << "eşdeğer uzunluklarla iki ölçü arasında kalıyor: büyüğü seçildi";
    QTest::newRow("a ring, alternating, by the velocity")
        << Sized(SizeDecidedBy::Velocity, true, true) << 6.0 << kTurkish
        << "halka: yarı debi, yarı uzunluk; eşdeğer uzunluklarla iki ölçü arasında kalıyor: büyüğü seçildi; boru hız "
           "sınırı 6 m/s için büyütüldü";
    // An existing line over its share and too fast, with the size that would meet the share.
    SegmentResult existing = Sized(SizeDecidedBy::Nothing);
    existing.Existing = true;
    existing.OverShare = true;
    existing.TooFast = true;
    existing.PressureLoss = 0.031;
    existing.Share = 0.024;
    existing.AirVelocity = 6.1279;
    existing.SizeForShare = 8;
    QTest::newRow("an existing line over its share and too fast")
        << existing << 6.0 << kTurkish
        << "payından fazla kaybediyor: 0,0310 bar, payı 0,0240 bar; payı karşılayan boru 2\" (DN 50); hava hız "
           "sınırı 6 m/s'den hızlı akıyor: 6,13 m/s";
    existing.TooFast = false;
    existing.SizeForShare = kNoSeriesSize;
    existing.AboveRating = true;
    QTest::newRow("an existing line no size of its series meets, above its rating")
        << existing << 6.0 << kTurkish
        << "payından fazla kaybediyor: 0,0310 bar, payı 0,0240 bar; serisinin hiçbir borusu payı karşılamıyor; "
           "giriş basıncı borunun en yüksek çalışma basıncından yüksek";
    SegmentResult noOutlet;
    noOutlet.Problem = SegmentProblem::NoOutletPressure;
    QTest::newRow("no pressure left at the outlet")
        << noOutlet << 9.0 << kTurkish << "borudaki kayıp çıkışında 0 bardan büyük basınç bırakmıyor";
}

void NetworkTextsTest::aNoteNamesTheLimitThatDecided() {
    QFETCH(SegmentResult, result);
    QFETCH(double, limit);
    QFETCH(QLocale, locale);
    QFETCH(QString, note);
    QCOMPARE(SegmentNote(result, limit, locale), note);
    // The decision column says one of two words, whatever the note; nothing for an existing line, not sized.
    QCOMPARE(DecidedByText(result.DecidedBy), result.Problem != SegmentProblem::None || result.Existing ? QString()
                                              : result.DecidedBy == SizeDecidedBy::Velocity ? QStringLiteral("hız")
                                                                                            : QStringLiteral("kayıp"));
}

void NetworkTextsTest::theLinesWithoutFiguresAreNamedWithTheirReason_data() {
    QTest::addColumn<NetworkSizing>("sizing");
    QTest::addColumn<QString>("line");
    using P = SegmentProblem;
    QTest::newRow("every line sized") << WithProblems({P::None, P::None, P::None, P::None, P::None, P::None}) << QString();
    QTest::newRow("two drops")
        << WithProblems({P::None, P::NoLength, P::None, P::NoFlow, P::None, P::None})
        << "2 hatta sonuç yok: A (düz uzunluğu 0), C (hattan hava geçmiyor: uçtaki hatların tüketimi 0)";
    // The first three by name, the rest counted: the tree and the report show each.
    QTest::newRow("more than three")
        << WithProblems({P::NoSizeForLoss, P::NoSizeAbove, P::NoSizeAbove, P::NoSizeAbove, P::NoSizeAbove,
                         P::NoSizeAbove})
        << "6 hatta sonuç yok: Ana hat (en büyük standart boruda da kayıp, kayıp payını aşıyor), A (üstündeki hattın "
           "borusu seçilemedi), B (üstündeki hattın borusu seçilemedi) ve 3 hat daha";
    QTest::newRow("four")
        << WithProblems({P::None, P::NoLength, P::NoLength, P::NoLength, P::NoLength, P::None})
        << "4 hatta sonuç yok: A (düz uzunluğu 0), B (düz uzunluğu 0), C (düz uzunluğu 0) ve 1 hat daha";
    // The network's own reason, once.
    const std::vector<P> unsized{P::InvalidSettings, P::NoSizeAbove, P::NoSizeAbove, P::NoSizeAbove, P::NoSizeAbove,
                                 P::NoSizeAbove};
    QTest::newRow("settings") << WithProblems(unsized, P::InvalidSettings)
                              << "Şebekede sonuç yok: izin verilen kayıp ya da bir hız sınırı 0'dan büyük bir sayı değil";
    QTest::newRow("no inlet pressure") << WithProblems(unsized, P::NoInletPressure)
                                       << "Şebekede sonuç yok: giriş basıncı 0 bar ya da daha az";
    QTest::newRow("an inlet not a number") << WithProblems(unsized, P::InvalidValue)
                                           << "Şebekede sonuç yok: giriş basıncı sonlu bir sayı değil";
    QTest::newRow("no segments, an inlet not above the loss")
        << WithProblems({}, P::InletNotAboveLoss)
        << "Şebekede sonuç yok: giriş basıncı 7 bar, izin verilen kayıptan (0,1 bar) büyük değil";
}

void NetworkTextsTest::theLinesWithoutFiguresAreNamedWithTheirReason() {
    QFETCH(NetworkSizing, sizing);
    QFETCH(QString, line);
    QLocale::setDefault(kTurkish);
    QCOMPARE(MissingFiguresLine(FiveDrops(), sizing, Settings{}), line);
    // Where nothing is known of a machine, nothing is said of its pressure but that.
    if (!line.isEmpty() && sizing.Problem == SegmentProblem::None) {
        QCOMPARE(LowestPressureLine(FiveDrops(), sizing, Settings{}),
                 line + QStringLiteral("; hiçbir makinenin basıncı hesaplanamadı."));
    }
}

void NetworkTextsTest::aLossNotBelowAnInletIsWarnedOf_data() {
    QTest::addColumn<double>("loss");
    QTest::addColumn<QString>("warning");
    QTest::newRow("below every inlet") << 0.1 << QString();
    QTest::newRow("equal to one") << 0.5
                                  << "İzin verilen kayıp (0,5 bar) şu şebekelerin giriş basıncından küçük değil: Düşük "
                                     "(0,5 bar). Bu şebekeler boyutlandırılamaz.";
    QTest::newRow("above four, three named")
        << 8.0
        << "İzin verilen kayıp (8 bar) şu şebekelerin giriş basıncından küçük değil: Tesisat (7 bar), Düşük (0,5 bar), "
           "Yeni (7,5 bar) ve 1 şebeke daha. Bu şebekeler boyutlandırılamaz.";
}

void NetworkTextsTest::aLossNotBelowAnInletIsWarnedOf() {
    QFETCH(double, loss);
    QFETCH(QString, warning);
    QLocale::setDefault(kTurkish);
    // One whose inlet is not a number has a reason of its own, and is not named.
    const std::vector<Network> networks{{"Tesisat", 7, {}},
                                        {"Düşük", 0.5, {}},
                                        {"Bozuk", std::numeric_limits<double>::quiet_NaN(), {}},
                                        {"Yeni", 7.5, {}},
                                        {"Eski", 6, {}}};
    QCOMPARE(LossNotBelowInletsWarning(networks, loss), warning);
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::NetworkTextsTest)
#include "network_texts_test.moc"

// Thousands of presses of "Hesapla" on random inputs, from ordinary numbers to pasted pages of text, in the C
// and the Turkish locale. What each press must show comes from tests/tools/reference_presses.py, which works
// the sizing out apart from the program, or from how a text that is no number was made.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <random>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

#include "window/main_window.h"

namespace tesmiran {

class Form1StressTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void everyPressShowsTheReferenceResultOrItsErrorAndMemoryStaysFlat_data();
    void everyPressShowsTheReferenceResultOrItsErrorAndMemoryStaysFlat();
};

namespace {

// A run is repeated by its seed; this one unless TESMIRAN_STRESS_SEED says otherwise.
constexpr std::uint32_t kDefaultSeed = 20240611;
constexpr int kPresses = 2500;
constexpr int kWarmUpPresses = 300;  // memory is compared from here on, once caches have filled
constexpr long kAllowedGrowthKiB = 8 * 1024;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryHeldBack = true;
#else
constexpr bool kMemoryHeldBack = false;
#endif

// A pasted page of text, well within what a line field holds (32767 characters).
constexpr int kLongText = 30'000;

constexpr int kNoError = 0;
constexpr int kInvalidArgument = 1;  // the error numbers, as the user reads them
constexpr int kFloatingPoint = 2;
constexpr int kNotANumber = 3;

struct ReferencePress {
    const char *Flow, *Length, *Pressure;  // as typed
    const char* Diameter;                  // as shown in the C locale; empty for an error
    const char* Size;
    int Error;       // the error's number, or kNoError
    int NamedInput;  // the input the error names (0 flow, 1 length, 2 pressure), or -1
};

const ReferencePress kReferencePresses[] = {
#include "tests/tools/reference_presses.inc"
};

// The captions the message names the inputs by, in the order they are read.
const std::array<QString, 3> kInputNames{QStringLiteral("Serbest Hava Debisi"),
                                         QStringLiteral("Efektif Boru Uzunluğu"),
                                         QStringLiteral("Giriş Basıncı")};

// The resident memory of this process; 0 where it cannot be read (outside Linux), which skips the check.
long ResidentKiB() {
#ifndef Q_OS_LINUX
    return 0;
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
#endif
}

// A text for an input and the error reading it gives, kNoError for a number.
struct TypedText {
    QString Text;
    int Error = kNoError;
};

// Texts as a user types or pastes them: the reference texts, written another way that reads as the same
// number, or texts that are no number at all, each made so that its error is known.
class RandomTexts {
public:
    explicit RandomTexts(std::uint32_t seed) : random_(seed) {}

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // The same number as `text`: the other separator, blanks around, or a long way of writing it.
    QString sameNumber(const char* text) {
        QString typed = QString::fromUtf8(text);
        if (pick(20) == 0 && typed == QStringLiteral("10")) {
            // 10 less 10^-29999, which rounds to 10
            return QString(kLongText, QLatin1Char('9')) + QStringLiteral("e-%1").arg(kLongText - 1);
        }
        if (pick(20) == 0 && typed == QStringLiteral("0")) {
            // 7 × 10^-30001, which underflows to 0
            return QStringLiteral("0,") + QString(kLongText, QLatin1Char('0')) + QStringLiteral("7");
        }
        if (pick(2) == 0) {
            for (QChar& c : typed) {
                if (c == u'.' || c == u',') c = c == u'.' ? u',' : u'.';
            }
        }
        if (pick(3) == 0) typed = blanks() + typed + blanks();
        return typed;
    }

    // A text that is no number, made from `text` or of its own.
    TypedText notANumber(const char* text) {
        switch (pick(4)) {
            case 0: {
                // Anything with a character that no number holds is none.
                QString typed = QString::fromUtf8(text);
                typed.insert(pick(static_cast<int>(typed.size()) + 1), poison());
                return {typed, kNotANumber};
            }
            case 1: return longText();
            default: return oddText();
        }
    }

private:
    QString blanks() {
        // Blanks of every kind: a no-break, a narrow no-break, a figure and an ideographic space too.
        static const QString kBlanks[] = {
            QStringLiteral(" "),      QStringLiteral("\t"),     QStringLiteral("  "),
            QStringLiteral("\n"),     QStringLiteral("\u00A0"), QStringLiteral("\u202F"),
            QStringLiteral("\u2007"), QStringLiteral("\u3000"),
        };
        return kBlanks[pick(static_cast<int>(std::size(kBlanks)))];
    }
    QString poison() {
        static const QString kPoisons[] = {
            QStringLiteral("x"),     QStringLiteral("abc"), QStringLiteral("ğ"),   QStringLiteral("İ"),
            QStringLiteral("水"),    QStringLiteral("😀"),  QString(QChar(0x0001)), QStringLiteral("\u007F"),
            QStringLiteral("\u202E"), QStringLiteral("<b>"), QStringLiteral("%1"), QStringLiteral("&"),
            QStringLiteral("#"),     QStringLiteral("'"),   QStringLiteral("inf"), QStringLiteral("nan"),
        };
        return kPoisons[pick(static_cast<int>(std::size(kPoisons)))];
    }
    TypedText longText() {
        if (pick(2) == 0) return {QStringLiteral("1") + QString(kLongText, QLatin1Char('0')), kFloatingPoint};
        QString text;
        text.reserve(kLongText);
        while (text.size() < kLongText) text += poison();
        return {text, kNotANumber};
    }
    TypedText oddText() {
        static const TypedText kOdd[] = {
            {QString(), kNotANumber},
            {QStringLiteral("   "), kNotANumber},
            {QStringLiteral("12abc"), kNotANumber},
            {QStringLiteral("ğüşıöçİĞÜŞÖÇ"), kNotANumber},
            {QStringLiteral("-infinity"), kNotANumber},
            {QStringLiteral("0x1F"), kNotANumber},
            {QStringLiteral("<b>5</b>"), kNotANumber},
            {QStringLiteral("%1 %n"), kNotANumber},
            {QStringLiteral("١٢٣"), kNotANumber},
            {QStringLiteral("７"), kNotANumber},
            {QStringLiteral("'; DROP"), kNotANumber},
            {QStringLiteral("\\n"), kNotANumber},
            {QStringLiteral("e"), kNotANumber},
            {QStringLiteral("e5"), kNotANumber},
            {QStringLiteral("5e"), kNotANumber},
            {QStringLiteral("."), kNotANumber},
            {QStringLiteral(","), kNotANumber},
            {QStringLiteral("-"), kNotANumber},
            {QStringLiteral("+-5"), kNotANumber},
            {QStringLiteral("- 5"), kNotANumber},
            {QStringLiteral("--1"), kNotANumber},
            {QStringLiteral("7,5,1"), kNotANumber},
            {QStringLiteral("1.000,5"), kNotANumber},  // digit grouping
            {QStringLiteral("1 000"), kNotANumber},
            {QStringLiteral("1\u00A0000"), kNotANumber},
            {QStringLiteral("2.000.000"), kNotANumber},
            {QStringLiteral("1.000"), kNotANumber},  // a thousand, or one
            {QStringLiteral("-2,500"), kNotANumber},
            {QStringLiteral(" 100.000\u00A0"), kNotANumber},
            {QStringLiteral("1e400"), kFloatingPoint},  // beyond the double range
            {QStringLiteral("-1e400"), kFloatingPoint},
        };
        return kOdd[pick(static_cast<int>(std::size(kOdd)))];
    }

    std::mt19937 random_;
};

QString Described(const QString& text) {
    QString shown = text.left(60);
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QStringLiteral("\"%1\"%2").arg(shown, text.size() > 60 ? QStringLiteral("… (%1 characters)").arg(text.size())
                                                                   : QString());
}

std::uint32_t Seed() {
    const QByteArray chosen = qgetenv("TESMIRAN_STRESS_SEED");
    return chosen.isEmpty() ? kDefaultSeed : chosen.toUInt();
}

}  // namespace

void Form1StressTest::everyPressShowsTheReferenceResultOrItsErrorAndMemoryStaysFlat_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C locale") << QLocale::c();
    QTest::newRow("Turkish locale") << QLocale(QLocale::Turkish, QLocale::Turkey);
}

void Form1StressTest::everyPressShowsTheReferenceResultOrItsErrorAndMemoryStaysFlat() {
    QFETCH(QLocale, locale);
    const std::uint32_t seed = Seed();
    qInfo("Stress seed %u (set TESMIRAN_STRESS_SEED=%u to run the same presses again)", seed, seed);
    RandomTexts random(seed);

    QLocale::setDefault(locale);
    const QChar separator = locale.decimalPoint() == QStringLiteral(",") ? u',' : u'.';
    Form1 form;
    int errors = 0;
    ShownError lastError;
    form.SetErrorPresenter([&errors, &lastError](QWidget&, const ShownError& error) {
        ++errors;
        lastError = error;
    });
    form.show();
    const std::array<QLineEdit*, 3> fields{form.findChild<QLineEdit*>(QStringLiteral("Text1")),
                                           form.findChild<QLineEdit*>(QStringLiteral("Text2")),
                                           form.findChild<QComboBox*>(QStringLiteral("Combo2"))->lineEdit()};
    auto* pressureList = form.findChild<QComboBox*>(QStringLiteral("Combo2"));
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* diameterLabel = form.findChild<QLabel*>(QStringLiteral("Label10"));
    auto* sizeLabel = form.findChild<QLabel*>(QStringLiteral("Label7"));

    long residentAfterWarmUp = 0;
    int shownResults = 0;
    for (int press = 0; press < kPresses; ++press) {
        const ReferencePress& reference =
            kReferencePresses[random.pick(static_cast<int>(std::size(kReferencePresses)))];
        const std::array<const char*, 3> referenceTexts{reference.Flow, reference.Length, reference.Pressure};
        // Most presses type numbers; the others replace some of them with texts that are no number.
        const bool withNotANumber = random.pick(3) == 0;
        int expectedError = reference.Error;
        int namedInput = reference.NamedInput;
        bool notANumberSeen = false;
        for (int input = 0; input < 3; ++input) {
            if (withNotANumber && random.pick(2) == 0) {
                const TypedText typed = random.notANumber(referenceTexts[input]);
                fields[input]->setText(typed.Text);
                // The texts are read in order before anything is computed: the first that fails is reported.
                if (!notANumberSeen) {
                    notANumberSeen = true;
                    expectedError = typed.Error;
                    namedInput = input;
                }
                continue;
            }
            QString listItem = QString::fromUtf8(referenceTexts[input]);
            listItem.replace(u'.', separator);
            const int item = input == 2 && random.pick(4) == 0 ? pressureList->findText(listItem) : -1;
            if (item >= 0) {
                pressureList->setCurrentIndex(item);
            } else {
                fields[input]->setText(random.sameNumber(referenceTexts[input]));
            }
        }
        const QString context = QStringLiteral("seed %1, press %2: flow %3, length %4, pressure %5")
                                    .arg(seed)
                                    .arg(press)
                                    .arg(Described(fields[0]->text()), Described(fields[1]->text()),
                                         Described(fields[2]->text()));
        const QString diameterBefore = diameterLabel->text();
        const QString sizeBefore = sizeLabel->text();
        const int errorsBefore = errors;

        button->click();

        if (expectedError != kNoError) {
            QVERIFY2(errors == errorsBefore + 1, qPrintable(QStringLiteral("no error reported; ") + context));
            QVERIFY2(lastError.Number == expectedError,
                     qPrintable(QStringLiteral("error %1 reported; ").arg(lastError.Number) + context));
            QVERIFY2(lastError.Text.startsWith(kInputNames[namedInput]),
                     qPrintable(QStringLiteral("the message names another input; ") + context));
            QVERIFY2(diameterLabel->text() == diameterBefore && sizeLabel->text() == sizeBefore,
                     qPrintable(QStringLiteral("an error changed the results; ") + context));
        } else {
            ++shownResults;
            QVERIFY2(errors == errorsBefore, qPrintable(QStringLiteral("an error was reported; ") + context));
            const QString diameter = QString::fromUtf8(reference.Diameter).replace(u'.', separator);
            QVERIFY2(diameterLabel->text() == diameter,
                     qPrintable(QStringLiteral("diameter shown \"%1\"; ").arg(diameterLabel->text()) + context));
            QVERIFY2(sizeLabel->text() == QString::fromUtf8(reference.Size),
                     qPrintable(QStringLiteral("size shown \"%1\"; ").arg(sizeLabel->text()) + context));
        }
        if (press % 50 == 0) QCoreApplication::processEvents();
        if (press == kWarmUpPresses) residentAfterWarmUp = ResidentKiB();
    }
    QVERIFY2(shownResults > kPresses / 10, "too few presses reached a result to test the results");
    QVERIFY2(errors > kPresses / 10, "too few presses reached an error to test the errors");

    const long growth = ResidentKiB() - residentAfterWarmUp;
    qInfo("Resident memory grew by %ld KiB after the warm-up", growth);
    // Under AddressSanitizer freed memory is held back on purpose; LeakSanitizer checks for leaks there.
    if (!kMemoryHeldBack && residentAfterWarmUp > 0) {
        QVERIFY2(growth < kAllowedGrowthKiB,
                 qPrintable(QStringLiteral("resident memory grew by %1 KiB after the warm-up; seed %2").arg(growth).arg(seed)));
    }
}

}  // namespace tesmiran

QTEST_MAIN(tesmiran::Form1StressTest)
#include "form1_stress_test.moc"

#include "form1_stress_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <random>
#include <vector>
#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

#include "runtime/number_format.h"
#include "runtime/runtime_error.h"
#include "sizing/sizing_from_texts.h"
#include "window/decimal_separator.h"
#include "window/main_window.h"

namespace tesmiran {
namespace {

constexpr int kPresses = 2500;
constexpr int kWarmUpPresses = 300;  // memory is compared from here on, once caches have filled
constexpr long kAllowedGrowthKiB = 8 * 1024;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryHeldBack = true;
#else
constexpr bool kMemoryHeldBack = false;
#endif

// The resident memory where the system shows it (Linux); 0 elsewhere, which leaves the check without effect.
long ResidentKiB() {
#if defined(Q_OS_LINUX)
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
#else
    return 0;
#endif
}

// Texts of every kind a user could type or paste.
class RandomInput {
public:
    explicit RandomInput(std::uint32_t seed) : random_(seed) {}

    QString next() {
        switch (pick(12)) {
            case 0: case 1: case 2: case 3: return number();
            case 4: return blanks() + number() + blanks();
            case 5: return longText();
            case 6: return fragment();
            case 7: return number() + fragment();
            case 8: return fragment() + number();
            case 9: return QString();
            case 10: return separatorsAndSigns();
            default: return mixed();
        }
    }

    // A number as an engineer would type it: positive, a plant's range, either separator.
    QString plausible(double least, double most) {
        const double value = std::uniform_real_distribution<double>(least, most)(random_);
        QString text = QString::number(value, 'f', pick(4));
        if (pick(2) == 0) text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

private:
    QString digits(int most) {
        QString text;
        const int count = 1 + pick(most);
        for (int i = 0; i < count; ++i) text += QLatin1Char(static_cast<char>('0' + pick(10)));
        return text;
    }
    QString number() {
        QString text;
        if (pick(5) == 0) text += QLatin1Char(pick(2) == 0 ? '-' : '+');
        if (pick(8) != 0) text += digits(4);
        if (pick(2) == 0) text += QLatin1Char(pick(2) == 0 ? ',' : '.') + (pick(4) == 0 ? QString() : digits(6));
        if (text.isEmpty() || text == QStringLiteral("-") || text == QStringLiteral("+")) text += digits(3);
        if (pick(4) == 0) {
            text += QLatin1Char(pick(2) == 0 ? 'e' : 'E');
            if (pick(2) == 0) text += QLatin1Char(pick(2) == 0 ? '-' : '+');
            text += QString::number(pick(3) == 0 ? pick(500) : pick(45));
        }
        return text;
    }
    QString blanks() {
        static const QString kBlanks[] = {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("  "),
                                          QString(QChar(0x00A0)), QStringLiteral("\n")};
        return kBlanks[pick(5)];
    }
    QString longText() {
        constexpr int kLength = 100'000;
        switch (pick(4)) {
            case 0: return QStringLiteral("1") + QString(kLength - 1, QLatin1Char('0'));  // far beyond any range
            case 1: return QStringLiteral("0,") + QString(kLength - 3, QLatin1Char('0')) + QStringLiteral("7");
            case 2: return QString(kLength, QLatin1Char('9')) + QStringLiteral("e-99999");
            default: {
                QString text;
                text.reserve(kLength);
                while (text.size() < kLength) text += fragment();
                return text;
            }
        }
    }
    QString fragment() {
        static const QString kFragments[] = {
            QStringLiteral("abc"),   QStringLiteral("ğüşıöçİĞÜŞÖÇ"), QStringLiteral("inf"),
            QStringLiteral("nan"),   QStringLiteral("0x1F"),          QStringLiteral("<b>5</b>"),
            QStringLiteral("&amp;"), QStringLiteral("%1 %n"),         QStringLiteral("١٢٣"),
            QStringLiteral("７"),    QStringLiteral("水"),            QStringLiteral("😀"),
            QStringLiteral("\u202E5"), QString(QChar(0x0001)),        QStringLiteral("\u007F"),
            QStringLiteral("'; DROP"), QStringLiteral("\\n"),         QStringLiteral("e"),
        };
        return kFragments[pick(static_cast<int>(std::size(kFragments)))];
    }
    QString separatorsAndSigns() {
        static const QString kOdd[] = {QStringLiteral("."),   QStringLiteral(","),   QStringLiteral("-"),
                                       QStringLiteral("+-5"), QStringLiteral("1.000,5"), QStringLiteral("7,5,1"),
                                       QStringLiteral("5e"),  QStringLiteral("e5"),  QStringLiteral("--1"),
                                       QStringLiteral("1 000")};
        return kOdd[pick(static_cast<int>(std::size(kOdd)))];
    }
    QString mixed() {
        QString text;
        const int parts = 1 + pick(4);
        for (int i = 0; i < parts; ++i) text += pick(2) == 0 ? number() : fragment();
        return text;
    }

    std::mt19937 random_;
};

QString Described(const QString& text) {
    QString shown = text.left(60);
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QStringLiteral("\"%1\"%2").arg(shown, text.size() > 60 ? QStringLiteral("… (%1 characters)").arg(text.size())
                                                                   : QString());
}

}  // namespace

void Form1StressTest::everyPressShowsTheSizingOrReportsAnErrorAndMemoryStaysFlat() {
    const QByteArray chosenSeed = qgetenv("TESMIRAN_STRESS_SEED");
    const std::uint32_t seed = chosenSeed.isEmpty() ? std::random_device{}() : chosenSeed.toUInt();
    qInfo("Stress seed %u (set TESMIRAN_STRESS_SEED=%u to run the same presses again)", seed, seed);
    RandomInput random(seed);

    QLocale::setDefault(random.pick(2) == 0 ? QLocale::c() : QLocale(QLocale::Turkish, QLocale::Turkey));
    const char separator = DisplayDecimalSeparator(QLocale());
    Form1 form;
    int errors = 0;
    form.setErrorPresenter([&errors](QWidget&, const ShownError&) { ++errors; });
    form.show();
    auto* flowInput = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* lengthInput = form.findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* pressureInput = form.findChild<QComboBox*>(QStringLiteral("Combo2"));
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* diameterLabel = form.findChild<QLabel*>(QStringLiteral("Label10"));
    auto* sizeLabel = form.findChild<QLabel*>(QStringLiteral("Label7"));

    long residentAfterWarmUp = 0;
    int shownResults = 0;
    for (int press = 0; press < kPresses; ++press) {
        const bool sensible = random.pick(3) == 0;  // enough presses reach a result as well as an error
        flowInput->setText(sensible ? random.plausible(0, 200) : random.next());
        lengthInput->setText(sensible ? random.plausible(0, 3000) : random.next());
        if (random.pick(4) == 0) {
            pressureInput->setCurrentIndex(random.pick(pressureInput->count()));
        } else {
            pressureInput->setEditText(sensible ? random.plausible(0, 20) : random.next());
        }
        const QString flow = flowInput->text();
        const QString length = lengthInput->text();
        const QString pressure = pressureInput->currentText();
        const QString context = QStringLiteral("seed %1, press %2: flow %3, length %4, pressure %5")
                                    .arg(seed).arg(press)
                                    .arg(Described(flow), Described(length), Described(pressure));

        // What the sizing gives for these texts, worked out apart from the window.
        PipeSizing expected;
        bool fails = false;
        try {
            SizeFromTexts(expected, flow.toStdString(), length.toStdString(), pressure.toStdString());
        } catch (const RuntimeError&) {
            fails = true;
        }
        const QString diameterBefore = diameterLabel->text();
        const QString sizeBefore = sizeLabel->text();
        const int errorsBefore = errors;

        button->click();

        if (fails) {
            QVERIFY2(errors == errorsBefore + 1, qPrintable(QStringLiteral("no error reported; ") + context));
            QVERIFY2(diameterLabel->text() == diameterBefore && sizeLabel->text() == sizeBefore,
                     qPrintable(QStringLiteral("an error changed the results; ") + context));
        } else {
            ++shownResults;
            QVERIFY2(errors == errorsBefore, qPrintable(QStringLiteral("an error was reported; ") + context));
            QVERIFY2(diameterLabel->text() ==
                         QString::fromStdString(FormatOneDecimal(expected.InnerDiameter, separator)),
                     qPrintable(QStringLiteral("diameter shown \"%1\"; ").arg(diameterLabel->text()) + context));
            QVERIFY2(sizeLabel->text() == QString::fromStdString(expected.PipeSizeText),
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
    if (!kMemoryHeldBack) {
        QVERIFY2(growth < kAllowedGrowthKiB,
                 qPrintable(QStringLiteral("resident memory grew by %1 KiB after the warm-up; seed %2").arg(growth).arg(seed)));
    }
}

}  // namespace tesmiran

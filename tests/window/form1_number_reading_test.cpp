// What the window says about numbers typed in ways it does not read: a thousand typed with a point or a
// comma, digit grouping, a number too large, a negative flow or length; and the blanks it reads past.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include "recorded_form.h"
#include "tests/locales.h"

namespace tesmiran {

// Puts awkward number texts into the three inputs of a recorded window, presses the button and
// compares the recorded error, or the results, with texts written out here. The data slots supply
// the rows. A test whose row names a locale makes it the default before it builds the window,
// because the decimal separator in the messages and results follows that default. Two helpers
// shorten the path: one fills the inputs from a worked example and replaces a single field, the
// other does a whole press and hands back its message. The default locale is the state shared
// between rows, so it is put back after each one.
class Form1NumberReadingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each row, also after one that failed and returned early. The
    // default locale belongs to the whole process, so without the reset a Turkish row would decide
    // how the next test reads and writes decimals.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Qt Test finds the rows of a test by name: the slot with the same name plus _data runs first
    // and the test then runs once for each row. Rename the two together, or the QFETCH calls find
    // no data.
    void aThousandTypedWithASeparatorIsAskedAboutAndLeavesTheResults_data();
    void aThousandTypedWithASeparatorIsAskedAboutAndLeavesTheResults();
    void numbersThatReadTwoWaysAreAskedAboutInWords_data();
    void numbersThatReadTwoWaysAreAskedAboutInWords();
    void digitGroupingIsSaidNotToBeUsed_data();
    void digitGroupingIsSaidNotToBeUsed();
    void blanksOfAnyKindAroundANumberAreIgnored_data();
    void blanksOfAnyKindAroundANumberAreIgnored();
    void aNumberTooLargeIsSaidWithTheLocalesSeparator_data();
    void aNumberTooLargeIsSaidWithTheLocalesSeparator();
    void aNegativeFlowOrLengthAsksForAPositiveNumber_data();
    void aNegativeFlowOrLengthAsksForAPositiveNumber();
    void theTypedTextIsCutAtAWholeCharacter_data();
    void theTypedTextIsCutAtAWholeCharacter();
    void everyItemOfThePressureListIsReadInBothLocales_data();
    void everyItemOfThePressureListIsReadInBothLocales();
};

namespace {

// The texts of every result the window shows, to see that an error leaves them all as they were.
QStringList Results(RecordedForm& window) {
    // The order of the names is part of the contract: the caller takes index 1 as the standard
    // pipe size, which is Label7. A new label belongs at the end of the list.
    QStringList texts;
    for (const char* name : {"Label10", "Label7", "InnerDiameterValue", "PressureLossValue",
                             "OutletPressureValue", "AirVelocityValue", "ChosenPipeNote"}) {
        texts << window.Label(name)->text();
    }
    return texts;
}

// Types `text` into the input named `field`; the other two keep the worked example 1, 50, 6.
void TypeInto(RecordedForm& window, const QString& field, const QString& text) {
    // All three inputs are filled first, so that the field replaced below is the only one that can
    // cause an error.
    window.Enter(QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("6"));
    if (field == QStringLiteral("Combo2")) {
        // The pressure is a combo box, so its text goes in through the edit text and need not be
        // an item of the list.
        window.Combo()->setEditText(text);
    } else {
        window.Text(qPrintable(field))->setText(text);
    }
}

// The one message that a press with `text` in the length field shows.
QString MessageForLength(const QString& text) {
    // A new window for each call means that the recorded errors come from this press alone. The
    // default locale has to be set before the call.
    RecordedForm window;
    TypeInto(window, QStringLiteral("Text2"), text);
    window.Press();
    // With no error, or with more than one, the fallback text is returned. It equals no expected
    // message, so the caller's comparison fails and shows why, and front() is never called on an
    // empty list.
    return window.errors.size() == 1 ? window.errors.front().Text : QStringLiteral("(no single error)");
}

}  // namespace

// Three fields, two separators and two locales make twelve rows. Both separators are asked about
// in both locales: 1,000 is not simply taken as one in Turkish, nor 1.000 in C.
void Form1NumberReadingTest::aThousandTypedWithASeparatorIsAskedAboutAndLeavesTheResults_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const struct {
        const char* Field;
        const char* Name;
    } inputs[] = {{"Text1", "Serbest Hava Debisi"},
                  {"Text2", "Efektif Boru Uzunluğu"},
                  {"Combo2", "Giriş Basıncı"}};
    for (const auto& input : inputs) {
        for (const char* typed : {"1.000", "1,000"}) {
            for (const QLocale& locale : {QLocale::c(), kTurkish}) {
                // The message does not depend on the locale, since neither suggestion, 1000 or 1,
                // has a decimal part. Only the field's name and the typed text vary.
                const QString message =
                    QStringLiteral("%1: “%2”\n\nBin mi, bir mi? Binlik ayırıcı kullanmadan yazın: 1000 ya da 1."
                                   "\n\nHata numarası: 3")
                        .arg(QString::fromUtf8(input.Name), QString::fromUtf8(typed));
                QTest::addRow("%s %s, %s", input.Field, typed, locale == kTurkish ? "Turkish" : "C")
                    << locale << QString::fromUtf8(input.Field) << QString::fromUtf8(typed) << message;
            }
        }
    }
}

void Form1NumberReadingTest::aThousandTypedWithASeparatorIsAskedAboutAndLeavesTheResults() {
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // This comes before the window is built, so that the window works under the row's locale from
    // the start.
    QLocale::setDefault(locale);
    RecordedForm window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    // A good press comes first, because there must be real results before an error can be seen to
    // leave them alone. The inputs 1, 50, 6 give the 1" pipe, which also proves that the labels no
    // longer show their opening state.
    window.Enter(QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("6"));
    window.Press();
    const QStringList earlier = Results(window);
    QCOMPARE(earlier.at(1), QStringLiteral("1\" (DN 25)"));
    // The number is copied before the second press. The labels show formatted text, so a stored
    // result that had changed might not show in them; comparing the number as well covers that.
    const float earlierDiameter = window.form.Sizing().InnerDiameter;

    TypeInto(window, field, typed);
    window.Press();
    // The braces give the expected count the type that size() returns, so both sides of the
    // comparison have the same type.
    QCOMPARE(window.errors.size(), std::size_t{1});
    QCOMPARE(window.errors.front().Number, 3);
    QCOMPARE(window.errors.front().Text, message);
    QCOMPARE(Results(window), earlier);
    QCOMPARE(window.form.Sizing().InnerDiameter, earlierDiameter);
    // The user is taken to the field, its text selected to be typed over.
    QCOMPARE(FocusedInput()->objectName(), field);
}

// The first reading drops the separator, the second takes it as the decimal one and loses its
// trailing zeros: 16,040 is 16040 or 16.04, and 100.000 is 100000 or plain 100. The second is
// written with the locale's separator whatever was typed, so 999,999 in C is offered as 999.999,
// and the word for the separator changes with it, virgül or nokta.
void Form1NumberReadingTest::numbersThatReadTwoWaysAreAskedAboutInWords_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("asked");  // what was typed and the question, after the field's name
    // Written out by hand: each reading said in Turkish, with the question particle its last vowel asks for.
    QTest::newRow("2.500 in Turkish")
        << kTurkish << "2.500"
        << "“2.500”\n\nİki bin beş yüz mü, iki virgül beş mi? Binlik ayırıcı kullanmadan yazın: 2500 ya da 2,5.";
    QTest::newRow("2.500 in C")
        << QLocale::c() << "2.500"
        << "“2.500”\n\nİki bin beş yüz mü, iki nokta beş mi? Binlik ayırıcı kullanmadan yazın: 2500 ya da 2.5.";
    QTest::newRow("12,500")
        << kTurkish << "12,500"
        << "“12,500”\n\nOn iki bin beş yüz mü, on iki virgül beş mi? Binlik ayırıcı kullanmadan yazın: "
           "12500 ya da 12,5.";
    QTest::newRow("100.000")
        << kTurkish << "100.000"
        << "“100.000”\n\nYüz bin mi, yüz mü? Binlik ayırıcı kullanmadan yazın: 100000 ya da 100.";
    QTest::newRow("16,040")
        << kTurkish << "16,040"
        << "“16,040”\n\nOn altı bin kırk mı, on altı virgül sıfır dört mü? Binlik ayırıcı kullanmadan yazın: "
           "16040 ya da 16,04.";
    QTest::newRow("999,999")
        << QLocale::c() << "999,999"
        << "“999,999”\n\nDokuz yüz doksan dokuz bin dokuz yüz doksan dokuz mu, dokuz yüz doksan dokuz nokta "
           "dokuz yüz doksan dokuz mu? Binlik ayırıcı kullanmadan yazın: 999999 ya da 999.999.";
    QTest::newRow("negative, with a sign")
        << kTurkish << "-1.000"
        << "“-1.000”\n\nEksi bin mi, eksi bir mi? Binlik ayırıcı kullanmadan yazın: -1000 ya da -1.";
    // The blanks are gone from the quoted text in the message. An escape of this kind takes
    // exactly four hexadecimal digits, so the 1 after the first one is the start of the number.
    QTest::newRow("with blanks of other kinds around")
        << kTurkish << "\u00A01.050\u202F"
        << "“1.050”\n\nBin elli mi, bir virgül sıfır beş mi? Binlik ayırıcı kullanmadan yazın: 1050 ya da 1,05.";
}

void Form1NumberReadingTest::numbersThatReadTwoWaysAreAskedAboutInWords() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, asked);
    QLocale::setDefault(locale);
    QCOMPARE(MessageForLength(typed),
             QStringLiteral("Efektif Boru Uzunluğu: ") + asked + QStringLiteral("\n\nHata numarası: 3"));
}

// These texts cannot be one plain decimal: they have two separators, or a blank between digits.
// There are no two readings to ask about, so the message gives advice instead, under the same
// error number 3. Six groupings in two locales make twelve rows.
void Form1NumberReadingTest::digitGroupingIsSaidNotToBeUsed_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("example");  // the decimal of the example, with the locale's separator
    for (const QLocale& locale : {QLocale::c(), kTurkish}) {
        const char* name = locale == kTurkish ? "Turkish" : "C";
        // Only the example in the advice follows the locale. The typed text is quoted as it
        // stands, so 1.000,5 gets the same advice in Turkish, where the comma is the decimal
        // separator, as in C.
        const QString example = locale == kTurkish ? QStringLiteral("1000,5") : QStringLiteral("1000.5");
        const struct {
            const char* Grouping;
            const char* Typed;
        } groupings[] = {{"points", "2.000.000"},        {"a point, then a comma", "1.000,5"},
                         {"a comma, then a point", "1,000.5"}, {"a space", "1 000"},
                         {"a no-break space", "1\u00A0000"},   {"a narrow no-break space", "1\u202F000"}};
        for (const auto& grouping : groupings) {
            QTest::addRow("%s, %s", grouping.Grouping, name)
                << locale << QString::fromUtf8(grouping.Typed) << example;
        }
    }
}

void Form1NumberReadingTest::digitGroupingIsSaidNotToBeUsed() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, example);
    QLocale::setDefault(locale);
    QCOMPARE(MessageForLength(typed),
             QStringLiteral("Efektif Boru Uzunluğu: “%1”\n\nBinlik ayırıcı kullanılmaz: basamakları "
                            "gruplamadan yazın, örneğin 1000000 ya da %2.\n\nHata numarası: 3")
                 .arg(typed, example));
}

void Form1NumberReadingTest::blanksOfAnyKindAroundANumberAreIgnored_data() {
    QTest::addColumn<QString>("flow");
    QTest::newRow("no-break space after") << QStringLiteral("10\u00A0");
    QTest::newRow("narrow no-break space before") << QStringLiteral("\u202F10");
    QTest::newRow("figure space before") << QStringLiteral("\u200710");
    QTest::newRow("tab after") << QStringLiteral("10\t");
    QTest::newRow("ideographic and ASCII space") << QStringLiteral("\u3000 10 ");
}

// The rows vary the flow, while the length and the pressure carry a blank of their own in each
// run, so all three inputs are covered.
void Form1NumberReadingTest::blanksOfAnyKindAroundANumberAreIgnored() {
    QFETCH(QString, flow);
    QLocale::setDefault(kTurkish);
    RecordedForm window;
    window.Enter(flow, QStringLiteral("\u00A0100"), QStringLiteral("7\u202F"));
    window.Press();
    // The message may be built even when the check passes, so the condition inside it keeps
    // errors[0] from being read on an empty list.
    QVERIFY2(window.errors.empty(), qPrintable(window.errors.empty() ? QString() : window.errors[0].Text));
    QCOMPARE(window.Diameter(), QStringLiteral("60,8"));  // the worked example 10, 100, 7
    QCOMPARE(window.Size(), QStringLiteral("2 1/2\" (DN 65)"));
}

// Two limits are crossed. 1e400 does not fit a double at all; 1e39 does, but lies above the
// largest single, about 3.4 × 10³⁸. Both get the same message. The row with -1e39 also fixes the
// precedence: a negative flow that is too large is reported for its size, with error number 2, and
// not for its sign.
void Form1NumberReadingTest::aNumberTooLargeIsSaidWithTheLocalesSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("description");
    const QString turkish =
        QStringLiteral("Bu sayı çok büyük: mutlak değeri yaklaşık 3,4 × 10³⁸'den küçük bir sayı yazın.");
    const QString c =
        QStringLiteral("Bu sayı çok büyük: mutlak değeri yaklaşık 3.4 × 10³⁸'den küçük bir sayı yazın.");
    QTest::newRow("beyond the double range, Turkish") << kTurkish << "1e400" << turkish;
    QTest::newRow("beyond the double range, C") << QLocale::c() << "1e400" << c;
    QTest::newRow("beyond the single range, Turkish") << kTurkish << "1e39" << turkish;
    QTest::newRow("beyond the single range, C") << QLocale::c() << "-1e39" << c;
}

void Form1NumberReadingTest::aNumberTooLargeIsSaidWithTheLocalesSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, flow);
    QFETCH(QString, description);
    QLocale::setDefault(locale);
    RecordedForm window;
    window.Enter(flow, QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QCOMPARE(window.errors.size(), std::size_t{1});
    QCOMPARE(window.errors.front().Text,
             QStringLiteral("Serbest Hava Debisi: “%1”\n\n%2\n\nHata numarası: 2").arg(flow, description));
}

void Form1NumberReadingTest::aNegativeFlowOrLengthAsksForAPositiveNumber_data() {
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("message");
    // A zero gives no pipe: the advice is a positive number.
    QTest::newRow("negative flow")
        << "-5" << "100"
        << "Serbest Hava Debisi: “-5”\n\nDebi negatif olamaz: pozitif bir sayı yazın.\n\nHata numarası: 1";
    QTest::newRow("negative length")
        << "5" << "-100"
        << "Efektif Boru Uzunluğu: “-100”\n\nUzunluk negatif olamaz: pozitif bir sayı yazın."
           "\n\nHata numarası: 1";
}

// No locale is set, because neither the inputs nor the messages contain a decimal separator.
void Form1NumberReadingTest::aNegativeFlowOrLengthAsksForAPositiveNumber() {
    QFETCH(QString, flow);
    QFETCH(QString, length);
    QFETCH(QString, message);
    RecordedForm window;
    window.Enter(flow, length, QStringLiteral("7"));
    window.Press();
    QCOMPARE(window.errors.size(), std::size_t{1});
    QCOMPARE(window.errors.front().Text, message);
}

// An emoji takes two UTF-16 units, so after 39 letters it fills units 40 and 41 and a cut after 40
// would halve it; it is dropped whole and 39 letters remain. The e and its accent share that fate
// as one visible character. With the emoji in front, its two units and 38 letters make exactly 40.
// The last row is too short to be cut: its lone half is shown as the replacement character.
void Form1NumberReadingTest::theTypedTextIsCutAtAWholeCharacter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QString before(39, QLatin1Char('a'));  // the cut comes after 40 UTF-16 units
    QTest::newRow("an emoji across the cut") << before + QStringLiteral("😀b") << before + QStringLiteral("…");
    QTest::newRow("a letter and its accent across the cut")
        << before + QStringLiteral("e\u0301zz") << before + QStringLiteral("…");
    QTest::newRow("an emoji before the cut") << QStringLiteral("😀") + before + QStringLiteral("b")
                                             << QStringLiteral("😀") + before.left(38) + QStringLiteral("…");
    QTest::newRow("a lone half of a pair")
        << QStringLiteral("5") + QChar(0xD83D) << QStringLiteral("5") + QChar(QChar::ReplacementCharacter);
}

void Form1NumberReadingTest::theTypedTextIsCutAtAWholeCharacter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    RecordedForm window;
    window.Enter(typed, QStringLiteral("100"), QStringLiteral("7"));
    window.Press();
    QCOMPARE(window.errors.size(), std::size_t{1});
    const QString& message = window.errors.front().Text;
    // Only the start of the message matters here. The closing quote and the line break belong to
    // the comparison, so a longer quoted text cannot pass as a match.
    QVERIFY2(message.startsWith(QStringLiteral("Serbest Hava Debisi: “%1”\n").arg(shown)),
             qPrintable(message));
    // This goes over the whole message, not just the quoted part: a high surrogate needs a low one
    // right after it, and a low one a high one right before it. The bounds are tested first, so a
    // half at either end counts as alone.
    for (qsizetype i = 0; i < message.size(); ++i) {
        const bool lowFollows = i + 1 < message.size() && message[i + 1].isLowSurrogate();
        const bool highPrecedes = i > 0 && message[i - 1].isHighSurrogate();
        const bool highAlone = message[i].isHighSurrogate() && !lowFollows;
        const bool lowAlone = message[i].isLowSurrogate() && !highPrecedes;
        QVERIFY2(!highAlone && !lowAlone, qPrintable(QStringLiteral("half a pair at %1").arg(i)));
    }
}

void Form1NumberReadingTest::everyItemOfThePressureListIsReadInBothLocales_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("Turkish") << kTurkish;
}

void Form1NumberReadingTest::everyItemOfThePressureListIsReadInBothLocales() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    RecordedForm window;
    // The pressure starts empty and is then chosen from the list, so the value read comes from the
    // item's own text.
    window.Enter(QStringLiteral("10"), QStringLiteral("100"), QString());
    for (int i = 0; i < window.Combo()->count(); ++i) {
        window.Combo()->setCurrentIndex(i);
        window.Press();
        // The list runs from 3 in steps of one half, so index 0 stands for 3.0 and index 8 for
        // 7.0. As neighbouring items differ, a press that left the former sizing in place would
        // fail here.
        QCOMPARE(window.form.Sizing().InletPressure, 3.0f + 0.5f * static_cast<float>(i));
    }
    QVERIFY(window.errors.empty());
}

}  // namespace tesmiran

// The macro writes main() outside the namespace, hence the qualified name. The moc output is
// included below because a class with Q_OBJECT declared in a source file needs its generated code
// in that same file.
QTEST_MAIN(tesmiran::Form1NumberReadingTest)
#include "form1_number_reading_test.moc"

// The words of the core's errors: what is wrong and what to type instead, in the separator the user reads.

#include <QtTest>

#include "runtime/floating_point_check.h"
#include "runtime/number_reading.h"
#include "runtime/power.h"
#include "sizing/input_error.h"
#include "sizing/typed_diameter.h"
#include "texts/error_texts.h"

namespace tesmiran {

class ErrorTextsTest : public QObject {
    Q_OBJECT

private slots:
    void aTypedNumberSaysWhatIsWrongAndWhatToTypeInstead_data();
    void aTypedNumberSaysWhatIsWrongAndWhatToTypeInstead();
    void theCoresOtherErrorsAreWordedForTheirInput();
};

void ErrorTextsTest::aTypedNumberSaysWhatIsWrongAndWhatToTypeInstead_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("withComma");  // written out here, as the user reads it
    QTest::addColumn<QString>("withPoint");  // for a reader whose decimal separator is the point
    const QString noValue = QStringLiteral("Değer girilmemiş: bir sayı yazın, örneğin 7,5 ya da 7.5.");
    const QString notANumber = QStringLiteral("Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5.");
    QTest::newRow("empty") << "" << noValue << noValue;
    QTest::newRow("blanks alone are no value either") << " \t" << noValue << noValue;
    QTest::newRow("a letter") << "x" << notANumber << notANumber;
    QTest::newRow("two separators") << "7,5,1" << notANumber << notANumber;
    QTest::newRow("too large") << "1e400"
                               << "Bu sayı çok büyük: mutlak değeri yaklaşık 3,4 × 10³⁸'den küçük bir sayı yazın."
                               << "Bu sayı çok büyük: mutlak değeri yaklaşık 3.4 × 10³⁸'den küçük bir sayı yazın.";
    QTest::newRow("reads two ways") << "2.500"
                                    << "İki bin beş yüz mü, iki virgül beş mi? Binlik ayırıcı kullanmadan yazın: 2500 ya da 2,5."
                                    << "İki bin beş yüz mü, iki nokta beş mi? Binlik ayırıcı kullanmadan yazın: 2500 ya da 2.5.";
    QTest::newRow("digit grouping")
        << "2.000.000" << "Binlik ayırıcı kullanılmaz: basamakları gruplamadan yazın, örneğin 1000000 ya da 1000,5."
        << "Binlik ayırıcı kullanılmaz: basamakları gruplamadan yazın, örneğin 1000000 ya da 1000.5.";
}

void ErrorTextsTest::aTypedNumberSaysWhatIsWrongAndWhatToTypeInstead() {
    QFETCH(QString, typed);
    QFETCH(QString, withComma);
    QFETCH(QString, withPoint);
    try {
        ReadNumber(typed.toStdString());
        QFAIL("read as a number");
    } catch (const TypedNumberError& error) {
        QCOMPARE(ErrorDescription(error, u','), withComma);
        QCOMPARE(ErrorDescription(error, u'.'), withPoint);
        // Passed on about an input, the words stay the number's.
        QCOMPARE(ErrorDescription(InputError(error, Input::PipeLength), u','), withComma);
    }
}

void ErrorTextsTest::theCoresOtherErrorsAreWordedForTheirInput() {
    const auto description = [](const std::function<void()>& failing) {
        try {
            failing();
        } catch (const RuntimeError& error) {
            return ErrorDescription(error, u',');
        }
        return QStringLiteral("no error");
    };
    // A zero gives no pipe, so a positive number is what to type.
    QCOMPARE(description([] { Power(-2.0, 0.2, Input::FreeAirFlow); }),
             QStringLiteral("Debi negatif olamaz: pozitif bir sayı yazın."));
    QCOMPARE(description([] { Power(-2.0, 0.2, Input::PipeLength); }),
             QStringLiteral("Uzunluk negatif olamaz: pozitif bir sayı yazın."));
    // No sizing raises a pressure to a power; the power operation's own words stand.
    QCOMPARE(description([] { Power(-2.0, 0.2, Input::InletPressure); }),
             QStringLiteral("Negatif bir sayının kesirli kuvveti alınamaz: 0 ya da daha büyük bir sayı yazın."));
    QCOMPARE(description([] { Power(-2.0, 0.2); }),
             QStringLiteral("Negatif bir sayının kesirli kuvveti alınamaz: 0 ya da daha büyük bir sayı yazın."));
    QCOMPARE(description([] { CheckFloatingPoint(std::numeric_limits<double>::infinity()); }),
             QStringLiteral("Hesaplama sayı aralığının dışına çıktı: daha küçük değerler yazın."));
    // An input stored as an infinity was typed too large.
    QCOMPARE(description([] { CheckFloatingPoint(std::numeric_limits<double>::infinity(), Input::InletPressure); }),
             QStringLiteral("Bu sayı çok büyük: mutlak değeri yaklaşık 3,4 × 10³⁸'den küçük bir sayı yazın."));
    QCOMPARE(description([] { ReadTypedDiameter("-5"); }),
             QStringLiteral("İç çap 1 mm ile 10000 mm arasında olmalı: milimetre olarak yazın, örneğin 62,5."));
    // A network's inlet pressure, the permitted loss or a velocity limit typed as 0 or less.
    QCOMPARE(description([] { throw RuntimeError(ErrorNumber::InvalidArgument, ErrorKind::NotAboveZero); }),
             QStringLiteral("Bu değer 0'dan büyük olmalı: pozitif bir sayı yazın, örneğin 7,5."));
    QCOMPARE(description([] { throw RuntimeError(ErrorNumber::Unexpected, ErrorKind::Unexpected); }),
             QStringLiteral("Beklenmeyen bir hata oluştu; hesaplama yapılamadı. Program çalışmaya devam ediyor."));
}

}  // namespace tesmiran

QTEST_GUILESS_MAIN(tesmiran::ErrorTextsTest)
#include "error_texts_test.moc"

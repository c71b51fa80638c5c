#include "texts/error_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "sizing/typed_diameter.h"
#include "texts/spoken_number.h"

namespace tesmiran {
namespace {

// A number written with the separator the user reads: the figures below are given with a point.
QString WithSeparator(QString number, QChar decimalSeparator) { return number.replace(u'.', decimalSeparator); }

// Asks which of the two readings was meant, each said in words, then how to write either:
//   "İki bin beş yüz mü, iki virgül beş mi? Binlik ayırıcı kullanmadan yazın: 2500 ya da 2,5."
QString TwoReadingsQuestion(const TwoReadings& readings, QChar decimalSeparator) {
    const QString grouped = QString::fromStdString(readings.AsGrouped);
    const QString decimal = QString::fromStdString(readings.AsDecimal);
    const QString spokenGrouped = SpokenInTurkish(grouped, decimalSeparator);
    const QString spokenDecimal = SpokenInTurkish(decimal, decimalSeparator);
    QString question = QStringLiteral("%1 %2, %3 %4? Binlik ayırıcı kullanmadan yazın: %5 ya da %6.")
                           .arg(spokenGrouped, QuestionParticle(spokenGrouped), spokenDecimal,
                                QuestionParticle(spokenDecimal), grouped, WithSeparator(decimal, decimalSeparator));
    // A sentence begins with a capital, the Turkish one of "i" being "İ" (and of "ı", "I"): written out here,
    // since a Qt without ICU (the Windows build) gives "I" for "i" whatever the locale.
    const QChar first = question.front();
    const QChar capital = first == u'i' ? QChar(0x0130) : first == u'ı' ? QChar(u'I') : first.toUpper();
    return capital + question.mid(1);
}

QString TypedNumberDescription(const TypedNumberError& error, QChar decimalSeparator) {
    switch (error.Problem()) {
        case NumberProblem::NoValue:
            return QStringLiteral("Değer girilmemiş: bir sayı yazın, örneğin 7,5 ya da 7.5.");
        case NumberProblem::NotANumber:
            break;
        case NumberProblem::TwoReadings: return TwoReadingsQuestion(error.Readings(), decimalSeparator);
        case NumberProblem::DigitGrouping:
            return QStringLiteral(
                       "Binlik ayırıcı kullanılmaz: basamakları gruplamadan yazın, örneğin 1000000 ya da %1.")
                .arg(WithSeparator(QStringLiteral("1000.5"), decimalSeparator));
        case NumberProblem::TooLarge:
            return QStringLiteral("Bu sayı çok büyük: mutlak değeri yaklaşık %1 × 10³⁸'den küçük bir sayı yazın.")
                .arg(WithSeparator(QStringLiteral("3.4"), decimalSeparator));
    }
    return QStringLiteral("Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5.");
}

QString NegativeBaseDescription(std::optional<Input> subject) {
    // A zero gives no pipe, so a positive number is what to type.
    if (subject == Input::FreeAirFlow) return NegativeValueDescription(QStringLiteral("Debi"));
    if (subject == Input::PipeLength) return NegativeValueDescription(QStringLiteral("Uzunluk"));
    return QStringLiteral("Negatif bir sayının kesirli kuvveti alınamaz: 0 ya da daha büyük bir sayı yazın.");
}

}  // namespace

QString NegativeValueDescription(const QString& valueName) {
    return QCoreApplication::translate("tesmiran", "%1 negatif olamaz: pozitif bir sayı yazın.").arg(valueName);
}

const TypedNumberError* TypedNumberOf(const RuntimeError& error) {
    if (const auto* typedNumber = dynamic_cast<const TypedNumberError*>(&error)) return typedNumber;
    const auto* inputError = dynamic_cast<const InputError*>(&error);
    return inputError != nullptr ? inputError->TypedNumber() : nullptr;
}

std::optional<Input> SubjectOf(const RuntimeError& error) {
    const auto* inputError = dynamic_cast<const InputError*>(&error);
    if (inputError == nullptr) return std::nullopt;
    return inputError->Subject();
}

QString ErrorDescription(const RuntimeError& error, QChar decimalSeparator) {
    if (const TypedNumberError* typedNumber = TypedNumberOf(error)) {
        return TypedNumberDescription(*typedNumber, decimalSeparator);
    }
    switch (error.Kind()) {
        case ErrorKind::NegativeBase: return NegativeBaseDescription(SubjectOf(error));
        case ErrorKind::OutOfRange:
            return QStringLiteral("Hesaplama sayı aralığının dışına çıktı: daha küçük değerler yazın.");
        case ErrorKind::ResultNotANumber: return QStringLiteral("Sonuç bir sayı değil.");
        case ErrorKind::OutsideRange:
            return QStringLiteral("İç çap %1 mm ile %2 mm arasında olmalı: milimetre olarak yazın, örneğin %3.")
                .arg(QString::number(kLeastTypedDiameter), QString::number(kMostTypedDiameter),
                     WithSeparator(QStringLiteral("62.5"), decimalSeparator));
        case ErrorKind::NotAboveZero:
            return QStringLiteral("Bu değer 0'dan büyük olmalı: pozitif bir sayı yazın, örneğin %1.")
                .arg(WithSeparator(QStringLiteral("7.5"), decimalSeparator));
        case ErrorKind::TypedNumber:  // always a TypedNumberError, worded above
        case ErrorKind::Unexpected: break;
    }
    return UnexpectedCalculationError();
}

QString InputName(Input input) {
    switch (input) {
        case Input::FreeAirFlow: return QStringLiteral("Serbest Hava Debisi");
        case Input::PipeLength: return QStringLiteral("Efektif Boru Uzunluğu");
        case Input::InletPressure: return QStringLiteral("Giriş Basıncı");
        case Input::InnerDiameter: return QStringLiteral("İç Çap");
    }
    return {};
}

QString UnexpectedCalculationError() {
    return QStringLiteral("Beklenmeyen bir hata oluştu; hesaplama yapılamadı. Program çalışmaya devam ediyor.");
}

QString UnexpectedReportError() {
    return QStringLiteral("Beklenmeyen bir hata oluştu; rapor yazılamadı. Program çalışmaya devam ediyor.");
}

QString UnexpectedLengthError() { return QStringLiteral("Beklenmeyen bir hata oluştu; uzunluk hesaplanamadı."); }

}  // namespace tesmiran

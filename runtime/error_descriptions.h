#pragma once

// The descriptions of the run-time operations' errors, in one place: plain Turkish that says what is wrong
// and what to type instead. Whoever knows which input a value stands for may word an error anew for it;
// the window adds the input's name, what was typed and the error number. A description that writes a
// number with a decimal separator takes the separator the user reads.

#include <string>

namespace tesmiran::descriptions {

// ErrorNumber::InvalidArgument: a fractional power of a negative number.
inline constexpr const char* kNegativeBase =
    "Negatif bir sayının kesirli kuvveti alınamaz: 0 ya da daha büyük bir sayı yazın.";

// ErrorNumber::FloatingPoint: a fault of the calculation itself.
inline constexpr const char* kOutOfRange =
    "Hesaplama sayı aralığının dışına çıktı: daha küçük değerler yazın.";

// ErrorNumber::FloatingPoint: a number typed beyond the double range, or stored beyond the single range.
inline std::string NumberTooLarge(char decimalSeparator) {
    return std::string("Bu sayı çok büyük: mutlak değeri yaklaşık 3") + decimalSeparator +
           "4 × 10³⁸'den küçük bir sayı yazın.";
}

// ErrorNumber::NotANumber: an empty (or blank) field, and any other text that is not a number.
inline constexpr const char* kNoValue = "Değer girilmemiş: bir sayı yazın, örneğin 7,5 ya da 7.5.";
inline constexpr const char* kNotANumber = "Bu bir sayı değil: bir sayı yazın, örneğin 7,5 ya da 7.5.";

// ErrorNumber::NotANumber: a number that reads two ways, with the two values as the user writes them.
inline std::string ReadsTwoWays(const std::string& asGrouped, const std::string& asDecimal) {
    return "Bu sayı iki türlü okunabilir (" + asGrouped + " ya da " + asDecimal +
           "): binlik ayırıcı kullanmadan yazın.";
}

// ErrorNumber::NotANumber: digits in groups.
inline std::string DigitGrouping(char decimalSeparator) {
    std::string description = "Binlik ayırıcı kullanılmaz: basamakları gruplamadan yazın, örneğin 1000000 ";
    return description + "ya da 1000" + decimalSeparator + "5.";
}

// ErrorNumber::InvalidArgument from the "#0.0" formatting of a NaN or an infinity, which no sizing stores.
inline constexpr const char* kResultNotANumber = "Sonuç bir sayı değil.";

}  // namespace tesmiran::descriptions

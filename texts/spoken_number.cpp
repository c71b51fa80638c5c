/*
 * Turns the plain text of a number into Turkish words and picks the question particle to follow
 * them. The text is split at its point, and each side is read in groups of three digits, from the
 * highest scale down, with the words gathered in one list and joined by blanks at the end. The
 * digits are never converted as a whole, so no precision is lost on the way.
 */
#include "texts/spoken_number.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace tesmiran {
namespace {

const char* const kOnes[] = {"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
const char* const kTens[] = {"",     "on",     "yirmi",  "otuz",   "kırk",
                             "elli", "altmış", "yetmiş", "seksen", "doksan"};
// Each a thousand times the one before.
const char* const kScales[] = {"", "bin", "milyon", "milyar"};
// Four scales of three digits make 12, so 999999999999 is the largest number said in words; a
// further scale in the table raises this by itself.
constexpr qsizetype kMostDigitsInWords = 3 * static_cast<qsizetype>(std::size(kScales));

// Expects 0 to 999 and adds nothing for 0. 105 gives "yüz beş": the tens digit is 0 and is passed
// over.
void AddBelowAThousand(int value, QStringList& words) {
    const int hundreds = value / 100;
    if (hundreds > 1) words << QString::fromUtf8(kOnes[hundreds]);
    if (hundreds > 0) words << QStringLiteral("yüz");  // "yüz", not "bir yüz"
    if (value / 10 % 10 > 0) words << QString::fromUtf8(kTens[value / 10 % 10]);
    if (value % 10 > 0) words << QString::fromUtf8(kOnes[value % 10]);
}

void AddWholeNumber(QStringView digits, QStringList& words) {
    while (digits.size() > 1 && digits.front() == u'0') digits = digits.mid(1);
    // No digits at all also count as zero, so ".5" starts with "sıfır" and "1." ends with it.
    if (digits == u"0" || digits.isEmpty()) {
        words << QStringLiteral("sıfır");
        return;
    }
    if (digits.size() > kMostDigitsInWords) {
        for (const QChar digit : digits) words << QString(digit);
        return;
    }
    // Rounds up, so that a short first group counts too. "2500" has two groups: for group 1 the
    // end is 1 and the value 2, for group 0 the end is 4 and the value 500.
    const qsizetype groups = (digits.size() + 2) / 3;
    for (qsizetype group = groups - 1; group >= 0; --group) {
        const qsizetype end = digits.size() - 3 * group;
        const int value = digits.mid(std::max<qsizetype>(0, end - 3), std::min<qsizetype>(3, end)).toInt();
        // An empty group must not name its scale: 1000000 is "bir milyon", with no "bin" after it.
        if (value == 0) continue;
        if (!(value == 1 && group == 1)) AddBelowAThousand(value, words);  // "bin", not "bir bin"
        if (group > 0) words << QString::fromUtf8(kScales[group]);
    }
}

}  // namespace

QString SpokenInTurkish(const QString& plainNumber, QChar decimalSeparator) {
    QStringView number(plainNumber);
    QStringList words;
    if (number.startsWith(u'-')) {
        words << QStringLiteral("eksi");
        number = number.mid(1);
    }
    // The text always has a point here, whatever separator is spoken. Without one the index is -1,
    // and left(-1) gives the whole view.
    const qsizetype point = number.indexOf(u'.');
    AddWholeNumber(number.left(point), words);
    if (point >= 0) {
        words << (decimalSeparator == u',' ? QStringLiteral("virgül") : QStringLiteral("nokta"));
        // The decimals are said as a whole number after their leading zeros: 1,05 is "bir virgül sıfır beş".
        QStringView decimals = number.mid(point + 1);
        // AddWholeNumber drops leading zeros, so they are said here first; the last digit is left
        // to it, and "1.00" ends in two "sıfır", not three.
        while (decimals.size() > 1 && decimals.front() == u'0') {
            words << QStringLiteral("sıfır");
            decimals = decimals.mid(1);
        }
        AddWholeNumber(decimals, words);
    }
    return words.join(u' ');
}

// Scans back from the end and stops at the first vowel: "dokuz" passes "z" and meets "u". Only
// lower-case vowels are matched; a text without one gets "mi".
QString QuestionParticle(const QString& words) {
    for (qsizetype i = words.size() - 1; i >= 0; --i) {
        switch (words[i].unicode()) {
            case u'e':
            case u'i': return QStringLiteral("mi");
            case u'a':
            case u'ı': return QStringLiteral("mı");
            case u'o':
            case u'u': return QStringLiteral("mu");
            case u'ö':
            case u'ü': return QStringLiteral("mü");
            default: break;
        }
    }
    return QStringLiteral("mi");
}

}  // namespace tesmiran

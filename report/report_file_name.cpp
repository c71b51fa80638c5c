/*
 * Builds the names suggested for report and project files: both functions pass the project text
 * through ProjectPart and use a wording without it when nothing is left.
 */
#include "report/report_file_name.h"

#include <QDate>

namespace tesmiran {
namespace {

constexpr qsizetype kMostProjectCharacters = 60;  // a name of the file, not of the project: enough to tell

bool FitsInFileName(QChar character) {
    // The category catches the control characters above the 0x20 bound, 0x7F to 0x9F.
    return character.unicode() >= 0x20 && character.category() != QChar::Other_Control &&
           !QStringLiteral("/\\<>:\"|?*").contains(character);
}

QString ProjectPart(const QString& project) {
    QString part;
    for (const QChar character : project) part += FitsInFileName(character) ? character : QLatin1Char(' ');
    part = part.simplified();
    if (part.size() > kMostProjectCharacters) {
        qsizetype end = kMostProjectCharacters;
        // With a surrogate pair at indices 59 and 60 the cut would fall between its halves, so 59
        // units are kept.
        if (part.at(end - 1).isHighSurrogate()) --end;  // never half a character
        part.truncate(end);
    }
    while (part.endsWith(QLatin1Char('.')) || part.endsWith(QLatin1Char(' '))) part.chop(1);
    return part;
}

}  // namespace

QString SuggestedReportFileName(const QString& project, const QDate& date) {
    const QString part = ProjectPart(project);
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    // Both texts go in with one arg call, so a "%2" in the project's name stays as typed.
    return part.isEmpty() ? QStringLiteral("Tesmiran raporu %1.pdf").arg(day)
                          : QStringLiteral("Tesmiran raporu %1 %2.pdf").arg(part, day);
}

QString SuggestedProjectFileName(const QString& project, const QString& suffix) {
    const QString part = ProjectPart(project);
    return (part.isEmpty() ? QStringLiteral("Adsız") : part) + QLatin1Char('.') + suffix;
}

}  // namespace tesmiran

#include "texts/project_fields.h"

#include <QCoreApplication>

#include "texts/one_line_text.h"

namespace tesmiran {
namespace {

// Of a line's name in a menu: enough to tell the lines apart, not a page across the screen.
constexpr qsizetype kMostNameInChange = 40;

}  // namespace

QString FieldName(ProjectField field) {
    switch (field) {
        case ProjectField::Name: return QCoreApplication::translate("tesmiran", "Ad");
        case ProjectField::InletPressure: return QCoreApplication::translate("tesmiran", "Giriş Basıncı");
        case ProjectField::Kind: return QCoreApplication::translate("tesmiran", "Tür");
        case ProjectField::Ring: return QCoreApplication::translate("tesmiran", "Halka");
        case ProjectField::StraightLength: return QCoreApplication::translate("tesmiran", "Uzunluk");
        case ProjectField::Consumption: return QCoreApplication::translate("tesmiran", "Tüketim");
        case ProjectField::Fittings: return QCoreApplication::translate("tesmiran", "Bağlantı Parçaları");
    }
    return {};
}

QString InletPressureShown(const QString& pressure) {
    return QCoreApplication::translate("tesmiran", "%1 bar").arg(pressure);
}

QString ChangeText(const QString& lineName, const QString& what) {
    const QString whole = OneLineOfPlainText(lineName, kMostReportTextLength);
    if (whole.isEmpty()) return what;
    QString shown = OneLineOfPlainText(whole, kMostNameInChange);
    if (shown.size() < whole.size()) shown += QStringLiteral("…");
    // The menu's action takes the text as its own, where "&" marks an access key.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QCoreApplication::translate("tesmiran", "%1 — %2").arg(shown, what);
}

}  // namespace tesmiran

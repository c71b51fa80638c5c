#include "texts/project_column_keys.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace tesmiran {
namespace {

// The keys, in the order of ProjectColumn.
constexpr std::array<const char*, kProjectColumnCount> kKeys{
    "name",     "number",          "kind",  "ring",         "straight-length",  "consumption",   "fittings",
    "pipe",     "decided-by",      "flow",  "effective-length", "share",        "minimum-diameter",
    "inner-diameter", "pressure-loss", "inlet-pressure", "outlet-pressure", "air-velocity", "note",
};

// A column added to ProjectColumn without a key here would leave its place in the array empty.
static_assert([] {
    for (const char* key : kKeys) {
        if (key == nullptr) return false;
    }
    return true;
}(), "every column has a key");

QString Translated(const char* text) { return QCoreApplication::translate("ProjectColumns", text); }

// The letter of each column's access key in the columns' menu, unique there ("Varsayılan Sütunlar" has the
// s); the name is always shown and has no item.
QChar AccessLetter(ProjectColumn column) {
    switch (column) {
        case ProjectColumn::Name: return {};
        case ProjectColumn::Number: return u'n';
        case ProjectColumn::Kind: return u'r';
        case ProjectColumn::Ring: return u'h';
        case ProjectColumn::StraightLength: return u'u';
        case ProjectColumn::Consumption: return u'k';
        case ProjectColumn::Fittings: return u'b';
        case ProjectColumn::Pipe: return u'o';
        case ProjectColumn::DecidedBy: return u'a';
        case ProjectColumn::Flow: return u'd';
        case ProjectColumn::EffectiveLength: return u'e';
        case ProjectColumn::Share: return u'p';
        case ProjectColumn::MinimumDiameter: return u'z';
        case ProjectColumn::InnerDiameter: return u'ç';
        case ProjectColumn::PressureLoss: return u'y';
        case ProjectColumn::InletPressure: return u'g';
        case ProjectColumn::OutletPressure: return u'ş';
        case ProjectColumn::AirVelocity: return u'v';
        case ProjectColumn::Note: return u't';
    }
    return {};
}

}  // namespace

QString ColumnKey(ProjectColumn column) { return QString::fromLatin1(kKeys[static_cast<std::size_t>(column)]); }

std::optional<ProjectColumn> ColumnOfKey(const QString& key) {
    for (int i = 0; i < kProjectColumnCount; ++i) {
        if (key == QLatin1String(kKeys[static_cast<std::size_t>(i)])) return static_cast<ProjectColumn>(i);
    }
    return std::nullopt;
}

bool ShownAtFirst(ProjectColumn column) {
    switch (column) {
        case ProjectColumn::Name:
        case ProjectColumn::Kind:
        case ProjectColumn::StraightLength:
        case ProjectColumn::Consumption:
        case ProjectColumn::Flow:
        case ProjectColumn::Pipe:
        case ProjectColumn::PressureLoss:
        case ProjectColumn::OutletPressure:
        case ProjectColumn::AirVelocity:
        case ProjectColumn::Note: return true;
        default: return false;
    }
}

bool HoldsFigures(ProjectColumn column) {
    return static_cast<int>(column) >= static_cast<int>(ProjectColumn::Pipe);
}

QString ColumnsMenuTitle() { return Translated("&Sütunlar"); }

QString ColumnMenuText(ProjectColumn column) {
    QString text = ColumnCaption(column);
    text.replace(u'&', QStringLiteral("&&"));
    const QChar letter = AccessLetter(column);
    const qsizetype at = letter.isNull() ? -1 : text.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at >= 0) text.insert(at, u'&');
    return text;
}

QString FirstColumnsText() { return Translated("Varsayılan &Sütunlar"); }

}  // namespace tesmiran

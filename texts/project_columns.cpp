/*
 * Gives each column of the tree its Turkish texts: a bare name, a heading with the unit and a
 * one-sentence description. The heading is built from the name, so a renamed column changes in
 * both, while the description is written apart and has to be kept in step by hand. The functions
 * hold no state and go by the enumerator alone, not by its position, so a reordered enum needs no
 * change in the switches.
 */
#include "texts/project_columns.h"

namespace tesmiran {

// Without a default, a compiler that checks switches over enums can warn when a new column has no
// name. A value outside the enum, such as one cast from a wrong index, ends at the empty string
// after the switch.
QString ColumnName(ProjectColumn column) {
    switch (column) {
        case ProjectColumn::Name: return QStringLiteral("Ad");
        case ProjectColumn::Number: return QStringLiteral("No");
        case ProjectColumn::Kind: return QStringLiteral("Tür");
        case ProjectColumn::Ring: return QStringLiteral("Halka");
        case ProjectColumn::StraightLength: return QStringLiteral("Uzunluk");
        case ProjectColumn::Consumption: return QStringLiteral("Tüketim");
        case ProjectColumn::Fittings: return QStringLiteral("Bağlantı Parçaları");
        case ProjectColumn::Flow: return QStringLiteral("Debi");
        case ProjectColumn::EffectiveLength: return QStringLiteral("Efektif Uzunluk");
        case ProjectColumn::Share: return QStringLiteral("Kayıp Payı");
        case ProjectColumn::MinimumDiameter: return QStringLiteral("En Az İç Çap");
        case ProjectColumn::Pipe: return QStringLiteral("Boru");
        case ProjectColumn::InnerDiameter: return QStringLiteral("İç Çap");
        case ProjectColumn::PressureLoss: return QStringLiteral("Basınç Kaybı");
        case ProjectColumn::InletPressure: return QStringLiteral("Giriş Basıncı");
        case ProjectColumn::OutletPressure: return QStringLiteral("Çıkış Basıncı");
        case ProjectColumn::AirVelocity: return QStringLiteral("Hava Hızı");
        case ProjectColumn::DecidedBy: return QStringLiteral("Karar");
        case ProjectColumn::Note: return QStringLiteral("Not");
    }
    return {};
}

// Only columns that hold a quantity are listed; the rest fall to the default and show the bare
// name, as Pipe does with "Boru". The default also quiets the usual warning about a missing case,
// so a new column with a unit has to be added here by hand.
QString ColumnCaption(ProjectColumn column) {
    // Reads the unit as UTF-8 for the sake of the "³": Flow gives "Debi (m³/dk)".
    const auto withUnit = [column](const char* unit) {
        return QStringLiteral("%1 (%2)").arg(ColumnName(column), QString::fromUtf8(unit));
    };
    switch (column) {
        case ProjectColumn::StraightLength:
        case ProjectColumn::EffectiveLength: return withUnit("m");
        case ProjectColumn::Consumption:
        case ProjectColumn::Flow: return withUnit("m³/dk");
        case ProjectColumn::MinimumDiameter:
        case ProjectColumn::InnerDiameter: return withUnit("mm");
        // A share is a part of the permitted loss, hence in bar like the pressures and not in
        // percent.
        case ProjectColumn::Share:
        case ProjectColumn::PressureLoss:
        case ProjectColumn::InletPressure:
        case ProjectColumn::OutletPressure: return withUnit("bar");
        case ProjectColumn::AirVelocity: return withUnit("m/s");
        default: return ColumnName(column);
    }
}

QString ColumnDescription(ProjectColumn column) {
    switch (column) {
        case ProjectColumn::Name: return QStringLiteral("Şebekenin ya da hattın adı.");
        case ProjectColumn::Number: return QStringLiteral("Şebekenin numarası ve hattın ağaçtaki yeri.");
        case ProjectColumn::Kind:
            return QStringLiteral("Ana hat, dağıtım hattı ya da bir makineye giden bağlantı hattı: hız sınırı türe göredir.");
        // Half the flow over half the length: a ring of 100 m that carries 10 m³/min is reckoned
        // as 50 m carrying 5 m³/min.
        case ProjectColumn::Ring:
            return QStringLiteral("Halka hat: her noktası iki uçtan beslenir, yarı debiyle yarı uzunluk üzerinden hesaplanır.");
        case ProjectColumn::StraightLength: return QStringLiteral("Hattın düz boru uzunluğu, bağlantı parçaları olmadan.");
        case ProjectColumn::Consumption:
            return QStringLiteral("Hattın ucunda çekilen serbest hava; yalnızca başka hatları besleyen bir hatta 0.");
        case ProjectColumn::Fittings: return QStringLiteral("Hattaki bağlantı parçaları ve adetleri.");
        case ProjectColumn::Flow: return QStringLiteral("Hattan geçen serbest hava: kendi tüketimi ve altındaki hatların debisi.");
        case ProjectColumn::EffectiveLength:
            return QStringLiteral("Düz uzunluk ve bağlantı parçalarının seçilen borudaki eşdeğer uzunluğu.");
        case ProjectColumn::Share: return QStringLiteral("İzin verilen kayıptan bu hatta düşen pay.");
        case ProjectColumn::MinimumDiameter: return QStringLiteral("Kayıp payını aşmayan en küçük iç çap.");
        case ProjectColumn::Pipe: return QStringLiteral("Seçilen standart boru ölçüsü.");
        case ProjectColumn::InnerDiameter: return QStringLiteral("Seçilen borunun iç çapı.");
        case ProjectColumn::PressureLoss: return QStringLiteral("Seçilen borudaki basınç kaybı.");
        // One text serves two kinds of row: a network's pressure at the compressor room and a
        // segment's pressure at its inlet.
        case ProjectColumn::InletPressure:
            return QStringLiteral("Şebekenin kompresör dairesindeki basıncı ya da hattın girişindeki basınç (efektif).");
        case ProjectColumn::OutletPressure: return QStringLiteral("Hattın ucundaki basınç (efektif).");
        case ProjectColumn::AirVelocity: return QStringLiteral("Hat basıncında havanın hızı.");
        case ProjectColumn::DecidedBy: return QStringLiteral("Boruyu basınç kaybı mı, hız sınırı mı belirledi.");
        case ProjectColumn::Note: return QStringLiteral("Hattın neden hesaplanamadığı ya da boru hakkında not.");
    }
    return {};
}

}  // namespace tesmiran

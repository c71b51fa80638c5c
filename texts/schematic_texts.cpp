#include "texts/schematic_texts.h"

#include <QCoreApplication>

#include "texts/network_figures.h"

namespace tesmiran {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("SchematicTexts", text); }

}  // namespace

QString ColouringCaption() { return Tr("Renk"); }

QString ColouringName(SchematicColouring colouring) {
    switch (colouring) {
        case SchematicColouring::OutletPressure: return Tr("Çıkış basıncı");
        case SchematicColouring::Velocity: return Tr("Hız / sınır");
        case SchematicColouring::BudgetUsed: return Tr("Kullanılan kayıp payı");
    }
    return {};
}

QString ShareBandText(int lower, int upper) {
    if (lower <= 0) return Tr("≤ %%1").arg(upper);
    if (upper <= 0) return Tr("> %%1").arg(lower);
    return Tr("%%1–%2").arg(lower).arg(upper);
}

QString NoFiguresBandText() { return Tr("Sonuç yok"); }

QString PressureBandText(const QString& upper, const QString& lower) {
    if (lower.isEmpty()) return Tr("≥ %1 bar").arg(upper);
    if (upper.isEmpty()) return Tr("< %1 bar").arg(lower);
    return Tr("%1–%2 bar").arg(upper, lower);
}

QString LegendCaption(SchematicColouring colouring) { return Tr("%1: %2").arg(ColouringCaption(), ColouringName(colouring)); }

QString LineFiguresText(const QString& pipe, double straightLength, const QLocale& locale) {
    const QString length = Tr("%1 m").arg(ShortestFixedText(straightLength, locale));
    return pipe.isEmpty() ? length : Tr("%1 · %2").arg(pipe, length);
}

QString MachinePressureText(const QString& outletPressure) {
    return outletPressure.isEmpty() ? QStringLiteral("—") : Tr("%1 bar").arg(outletPressure);
}

QString InletText(double inletPressure, const QLocale& locale) {
    return Tr("Giriş %1 bar").arg(ShortestFixedText(inletPressure, locale));
}

QString SpokenLine(const QString& outline, const QString& name, const QString& figures, const QString& pressure,
                   const QString& warning) {
    QString spoken = Tr("%1 %2, %3").arg(outline, name, figures);
    if (!pressure.isEmpty()) spoken += Tr(", %1").arg(pressure);
    if (!warning.isEmpty()) spoken += Tr(", uyarı: %1").arg(warning);
    return spoken;
}

QString SchematicPageTitle(const QString& networkName) { return Tr("Tesisat Şeması — %1").arg(networkName); }
QString PressureProfileTitle() { return Tr("Basınç Profili"); }
QString VelocityProfileTitle() { return Tr("Hız Profili"); }
QString ContinuedOnNextPage() { return Tr("devamı sonraki sayfada"); }
QString ContinuedFromPreviousPage() { return Tr("önceki sayfadan"); }

QString ProfileDistanceAxis() { return Tr("Uzaklık (m, efektif)"); }
QString ProfilePressureAxis() { return Tr("Basınç (bar)"); }
QString ProfileVelocityAxis() { return Tr("Hız (m/s)"); }
QString PermittedLossLine() { return Tr("İzin verilen kayıp"); }
QString PermittedLossAt(const QString& pressure) { return Tr("%1 %2 bar").arg(PermittedLossLine(), pressure); }
QString VelocityLimitLine() { return Tr("Hız sınırı"); }

QString SchematicDockTitle() { return Tr("Şema"); }
QString FitText() { return Tr("Sığdır"); }
QString ZoomInText() { return Tr("Yakınlaştır"); }
QString ZoomOutText() { return Tr("Uzaklaştır"); }
QString ExportPngText() { return Tr("PNG Olarak Dışa Aktar…"); }
QString ExportPdfText() { return Tr("PDF Olarak Dışa Aktar…"); }
QString CopyPictureText() { return Tr("Panoya Kopyala"); }
QString CriticalPathText() { return Tr("Profil: en düşük basınç"); }
QString ChosenMachineText() { return Tr("Profil: seçili makine"); }
QString SchematicNotWritten() { return Tr("Şema kaydedilemedi:"); }
QString ViewMenuTitle() { return Tr("&Görünüm"); }
QString SchematicMenuText() { return Tr("&Şema"); }
QString PngShortText() { return Tr("PNG…"); }
QString PdfShortText() { return Tr("PDF…"); }

}  // namespace tesmiran

#pragma once

// The words of the single-line schematic of a network and of the profile along a path (report/
// schematic_layout.h, report/pressure_profile.h): what the window's schematic, its legend and the report's
// pages of it say.

#include <QLocale>
#include <QString>

namespace tesmiran {

// What the schematic's lines are coloured by.
enum class SchematicColouring {
    OutletPressure,  // the pressure at the line's end, against the inlet less the permitted loss
    Velocity,        // the air's velocity against the limit of the line's kind
    BudgetUsed,      // the loss from the compressor room to the line's end, against the permitted loss
};

// The choice's caption and its entries: "Renk", "Çıkış basıncı", "Hız / sınır", "Kullanılan kayıp payı".
QString ColouringCaption();
QString ColouringName(SchematicColouring colouring);

// The legend's bands of a share (0 to 1 and above), `upper` the share's upper end in percent, or none for the
// last band: "≤ %50", "%50–80", "%80–100", "> %100"; lines without figures: "Sonuç yok".
QString ShareBandText(int lower, int upper);
QString NoFiguresBandText();
// The same bands of the outlet pressure in bar, from the higher pressure down, `lower` or `upper` empty for the
// first and the last: "≥ 6,95 bar", "6,95–6,92 bar", "< 6,9 bar".
QString PressureBandText(const QString& upper, const QString& lower);
// The legend's caption: "Renk: Çıkış basıncı".
QString LegendCaption(SchematicColouring colouring);

// The figures under a line: its size and straight length, "1 1/4\" (DN 32) · 8 m"; without a size, the
// length alone.
QString LineFiguresText(const QString& pipe, double straightLength, const QLocale& locale);
// A machine's pressure at its end: "6,9004 bar"; "—" where it is not known.
QString MachinePressureText(const QString& outletPressure);
// The inlet's pressure: "Giriş 7 bar".
QString InletText(double inletPressure, const QLocale& locale);

// What a screen reader says of a line, as the tree names its row: "1.1.1 Pres 1, 1\" (DN 25), 8 m, 6,9004 bar";
// the warning after it where there is one.
QString SpokenLine(const QString& outline, const QString& name, const QString& figures, const QString& pressure,
                   const QString& warning);

// The page titles of the report: "Tesisat Şeması — Tesisat", "Basınç Profili", "Hız Profili"; the mark of a
// page's joint with the next: "devamı sonraki sayfada", with the previous: "önceki sayfadan".
QString SchematicPageTitle(const QString& networkName);
QString PressureProfileTitle();
QString VelocityProfileTitle();
QString ContinuedOnNextPage();
QString ContinuedFromPreviousPage();

// The profile's axes and lines: "Uzaklık (m, efektif)", "Basınç (bar)", "Hız (m/s)", "İzin verilen kayıp",
// "Hız sınırı".
QString ProfileDistanceAxis();
QString ProfilePressureAxis();
QString ProfileVelocityAxis();
QString PermittedLossLine();
// The permitted loss's line with the pressure it leaves: "İzin verilen kayıp 6,9 bar".
QString PermittedLossAt(const QString& pressure);
QString VelocityLimitLine();

// The window's dock and its actions: "Şema", "Sığdır", "Yakınlaştır", "Uzaklaştır", "PNG Olarak Dışa Aktar…",
// "PDF Olarak Dışa Aktar…", "Panoya Kopyala", "Profil: en düşük basınç" and "Profil: seçili makine".
QString SchematicDockTitle();
QString FitText();
QString ZoomInText();
QString ZoomOutText();
QString ExportPngText();
QString ExportPdfText();
QString CopyPictureText();
QString CriticalPathText();
QString ChosenMachineText();
// What is said where a picture of the schematic cannot be written: "Şema kaydedilemedi:", the path and why
// after it.
QString SchematicNotWritten();
// The menu and its entry that show the dock: "&Görünüm", "&Şema"; the tools' short texts "PNG…", "PDF…".
QString ViewMenuTitle();
QString SchematicMenuText();
QString PngShortText();
QString PdfShortText();

}  // namespace tesmiran

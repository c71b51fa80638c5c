#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "sizing/chosen_pipe_check.h"

namespace tesmiran {

// A figure as the window shows it: its value with the default locale's decimal separator and its unit.
// Both are empty where there is no figure.
struct ShownFigure {
    QString Value;  // "68,8"
    QString Unit;   // "mm"

    // "68,8 mm", or empty.
    QString Text() const { return Value.isEmpty() ? QString() : Value + QLatin1Char(' ') + Unit; }
};

// What the window shows of the chosen pipe after a press, with the default locale's decimal separator.
// With a check, the four figures and, when the air runs too fast, a warning; without one (no pipe, or
// none large enough) empty figures and a note that says why.
//   10, 100, 7 (Turkish): "68,8 mm", "0,054 bar", "6,95 bar", "5,7 m/s", no note
//   10, 5, 7: ..., "20,8 m/s", warning "Hava hızı önerilen 6 m/s sınırını aşıyor; hızı düşürmek için
//             2 1/2\" (DN 65) seçin."
//   pressure 0: note "Basınç 0 ya da daha az olduğu için boru seçilmedi."
//   size "" (above the largest): note "Çap 155,4 mm'yi aşıyor: tablodaki en büyük boru yetmez."
//   10, 100, 7 in 2" (DN 50): ..., "0,199 bar", loss warning "Basınç kaybı 0,1 bar sınırını aşıyor: bu boru bu
//             hat için dar." and the velocity warning
struct ChosenPipeTexts {
    ShownFigure InnerDiameter;   // one decimal, "68,8 mm"
    ShownFigure PressureLoss;    // three decimals, "0,054 bar"
    ShownFigure OutletPressure;  // two decimals, "6,95 bar"
    ShownFigure AirVelocity;     // one decimal, "5,7 m/s"
    QString LossWarning;         // when the loss is above the permitted loss; empty otherwise
    QString Note;                // the velocity warning or the reason the figures are empty; may be empty
    bool Warning = false;        // whether Note is a warning

    // Whether either line warns.
    bool Warns() const { return Warning || !LossWarning.isEmpty(); }
    // The lines under the figures as the window shows them: the loss warning, then the note.
    QString NoteLines() const;
};

// The texts for the check of the sizing `sizing` (of its stored inputs and size text: "0" for no pipe,
// empty above the largest).
ChosenPipeTexts TextsOfChosenPipe(const std::optional<ChosenPipeCheck>& check, const PipeSizing& sizing);

// Every text NoteLines() can give, for whoever makes room for them; those that name a size for the
// velocity name each of `sizeTexts` (the fourteen sizes when left out). The notes differ in nothing
// else, so whoever measures them can name only the widest size and save measuring all fourteen.
QStringList PossibleChosenPipeNotes(const QStringList& sizeTexts = {});

}  // namespace tesmiran

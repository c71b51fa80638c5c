#pragma once

#include <QString>
#include <optional>

#include "sizing/chosen_pipe_check.h"

namespace tesmiran {

// What the window shows of the chosen pipe after a press, with the default locale's decimal separator.
// With a check, the four figures and, when the air runs too fast, a warning; without one (no pipe, or
// none large enough) empty figures and a note that says why.
//   10, 100, 7 (Turkish): "68,8 mm", "0,054 bar", "6,95 bar", "5,7 m/s", no note
//   10, 5, 7: ..., "20,8 m/s", warning "Hız önerilen 6 m/s üzerinde:\nhız için 2 1/2\" (DN 65) seçin."
//   size "" (above the largest): note "Tablodaki en büyük boru yetmez."
struct ChosenPipeTexts {
    QString InnerDiameter;   // one decimal, "68,8 mm"
    QString PressureLoss;    // three decimals, "0,054 bar"
    QString OutletPressure;  // two decimals, "6,95 bar"
    QString AirVelocity;     // one decimal, "5,7 m/s"
    QString Note;            // the warning or the reason the figures are empty; may be empty
    bool Warning = false;    // whether Note is a warning
};

// `pipeSizeText` is the size the sizing stored: "0" for no pipe, empty above the largest.
ChosenPipeTexts TextsOfChosenPipe(const std::optional<ChosenPipeCheck>& check, const std::string& pipeSizeText);

// Every note TextsOfChosenPipe can give, for whoever makes room for them.
QStringList PossibleChosenPipeNotes();

}  // namespace tesmiran

#pragma once

// The sizing of a compressed-air line: from the free air delivery, the effective pipe length and the inlet
// pressure, the smallest inner diameter that keeps the pressure loss at or below the permitted loss, and
// the smallest standard threaded steel pipe that meets it. Beside this chief header the folder offers
// sizing/sizing_from_texts.h (one whole press from the three typed texts), sizing/pressure_list.h (the
// items of the pressure list), sizing/chosen_pipe_check.h (what the chosen pipe, or any other, will do),
// sizing/effective_length.h (the effective length from the straight length and the fittings of
// sizing/fittings.h), sizing/loss_relation.h (the constants of the relation), sizing/input_error.h (the
// inputs, and the errors about one of them), and sizing/network.h with sizing/network_sizing.h (a plant's
// network, a tree of segments, and its sizing).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tesmiran {

// The record of one sizing: three inputs, the permitted loss and the two results. Every quantity is
// stored in single precision; the window owns the one instance for its whole life.
struct PipeSizing {
    float FreeAirFlow = 0.0f;    // m³/min, free air delivery
    float PipeLength = 0.0f;     // m, effective pipe length
    float InnerDiameter = 0.0f;  // mm, result: minimum inner diameter
    float InletPressure = 0.0f;  // bar, gauge pressure exactly as entered (no atmosphere added)
    float PressureLoss = 0.0f;   // bar, permitted pressure loss
    std::string PipeSizeText;    // result: the standard pipe size as the user sees it
};

// The permitted pressure loss: the single nearest 0.1 bar (0x3DCCCCCD, slightly above 0.1).
inline constexpr float kPermittedPressureLoss = 0.1f;

// Stores in `InnerDiameter` the minimum inner diameter, in mm,
//   d = (1.6e8 × (Q / 60)^1.85 × L / (p × Δp))^0.2
// with Q = FreeAirFlow, L = PipeLength, p = InletPressure and Δp = PressureLoss, evaluated in double
// precision from the stored singles and rounded to single on storing:
//   Q = 10, L = 100, p = 7, Δp = 0.1f  ->  60.79788
// A pressure that is not above zero gives 0 without looking at the other inputs; a flow or a length of 0
// (the other not negative) gives 0.
// Throws InputError (sizing/input_error.h), a RuntimeError naming the input, leaving `InnerDiameter` as it
// was, when a negative flow (or, with a positive flow, a negative length) asks for a fractional power of a
// negative number (InvalidArgument), or when an input holds an infinity, which only a number overflowing
// the single range leaves (FloatingPoint).
void ComputeInnerDiameter(PipeSizing& sizing);

// One standard size: the largest inner diameter it serves and its two texts.
struct StandardPipeSize {
    float UpperBound;              // mm, single nearest the inner diameter of the tube
    std::string_view NominalSize;  // inch size, "2 1/2"
    std::string_view DnText;       // nominal diameter, with its leading blank: " (DN 65)"
};

// Medium-weight threaded steel tubes of DIN 2440, ascending; each bound is the tube's inner diameter
// (outside diameter less twice the wall thickness), held as the single nearest the decimal.
inline constexpr std::array<StandardPipeSize, 14> StandardPipeSizes{{
    {6.2f, "1/8", " (DN 6)"},
    {8.8f, "1/4", " (DN 8)"},
    {12.5f, "3/8", " (DN 10)"},
    {16.0f, "1/2", " (DN 15)"},
    {21.6f, "3/4", " (DN 20)"},
    {27.2f, "1", " (DN 25)"},
    {35.9f, "1 1/4", " (DN 32)"},
    {41.8f, "1 1/2", " (DN 40)"},
    {53.0f, "2", " (DN 50)"},
    {68.8f, "2 1/2", " (DN 65)"},
    {80.8f, "3", " (DN 80)"},
    {105.3f, "4", " (DN 100)"},
    {130.0f, "5", " (DN 125)"},
    {155.4f, "6", " (DN 150)"},
}};

// The standard size chosen for a diameter: the first row whose bound is at least it, so that a diameter
// equal to a bound takes that bound's row. nullptr for a diameter that is not above 0 (NaN included) or is
// above the last bound (155.4 mm).
//   ChosenStandardSize(60.79788f) -> the row of 2 1/2" (DN 65)    ChosenStandardSize(16) -> 1/2" (DN 15)
//   ChosenStandardSize(0) -> nullptr                              ChosenStandardSize(155.5f) -> nullptr
const StandardPipeSize* ChosenStandardSize(float innerDiameter);

// The text of a row as the user sees it: its inch size, the inch sign '"' and its DN text.
//   PipeSizeText(StandardPipeSizes[9]) -> "2 1/2\" (DN 65)"
std::string PipeSizeText(const StandardPipeSize& size);

// Stores in `PipeSizeText` the text of the size ChosenStandardSize gives for `InnerDiameter`:
//   60.79788 -> "2 1/2\" (DN 65)"    16 -> "1/2\" (DN 15)"
// A diameter that is not above zero gives "0"; one above the last bound (155.4 mm) gives the empty text.
// Never fails.
void SelectStandardSize(PipeSizing& sizing);

// Every text SelectStandardSize can store: "0", the fourteen sizes in order, and the empty text. For
// whoever has to make room for them.
std::vector<std::string> PossiblePipeSizeTexts();

}  // namespace tesmiran

#pragma once

#include <string_view>

#include "sizing/pipe_sizing.h"

namespace tesmiran {

// One whole calculation from the texts of the three inputs, as a press of "Hesapla" runs it: sets the
// permitted loss, reads the flow, the length and the pressure, in that order, into the record (each rounded
// to single precision), then computes the diameter and selects the standard size.
//   SizeFromTexts(s, "10", "100", "7") -> s.InnerDiameter 60.79788, s.PipeSizeText "2 1/2\" (DN 65)"
// Throws InputError (sizing/input_error.h), naming the input, when a text is not a number, or as
// ComputeInnerDiameter does; the results (InnerDiameter, PipeSizeText) then stay as they were, while the
// inputs read before the failure are stored.
void SizeFromTexts(PipeSizing& sizing, std::string_view flow, std::string_view length, std::string_view pressure);

}  // namespace tesmiran

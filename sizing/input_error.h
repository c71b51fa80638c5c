#pragma once

// The inputs of a sizing, and the errors about one of them. The run-time operations know values only; the
// sizing knows which input a value stands for, and passes an error on naming it, so that whoever shows
// the error can name the input and point the user to it.

#include <optional>
#include <string>

#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"

namespace tesmiran {

// The three inputs of a sizing, in the order they are read.
enum class Input { FreeAirFlow, PipeLength, InletPressure };

// An error about one input: a run-time error passed on with the input it is about, and worded for it where
// the run time's own wording would not tell the user what to change.
//   InputError(ErrorNumber::InvalidArgument, "Debi negatif olamaz: …", Input::FreeAirFlow)
class InputError : public RuntimeError {
public:
    InputError(ErrorNumber number, const std::string& description, Input subject);
    // Passes on what is wrong with the number typed into `subject`, as it stands.
    InputError(const TypedNumberError& error, Input subject);

    Input Subject() const noexcept { return subject_; }
    // What is wrong with the number typed, where that is the error (not a number, too large); nullptr where
    // the number is one but the sizing cannot take it (a negative flow).
    const TypedNumberError* TypedNumber() const noexcept { return typedNumber_ ? &*typedNumber_ : nullptr; }

private:
    Input subject_;
    std::optional<TypedNumberError> typedNumber_;
};

// The power operation on a value made from `subject`: an error it raises is passed on as an InputError
// naming `subject`. The sizing has no branch of its own for a negative base: the power operation refuses
// it, and the error says which input was negative.
//   Power(-5.0 / 60, 1.85, Input::FreeAirFlow) -> throws "Debi negatif olamaz: pozitif bir sayı yazın."
//   Power(-2, 0.2, Input::PipeLength) -> throws "Uzunluk negatif olamaz: pozitif bir sayı yazın."
double Power(double base, double exponent, Input subject);

// The floating-point fault check on a value that is `subject`'s, or made from it: only a number that
// overflowed the single range as it was stored leaves an input an infinity, so the error passed on says
// that the number typed is too large (NumberProblem::TooLarge).
//   CheckFloatingPoint(inf, Input::InletPressure) -> throws "Bu sayı çok büyük: …"
void CheckFloatingPoint(double value, Input subject);

}  // namespace tesmiran

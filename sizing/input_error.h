#pragma once

// The inputs of a sizing, and the errors about one of them. The run-time operations know values only; the
// sizing knows which input a value stands for, and passes an error on naming it, so that whoever shows
// the error can name the input and point the user to it.

#include <optional>

#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"

namespace tesmiran {

// The three inputs of a sizing, in the order they are read, and the inner diameter typed for a pipe to
// check (sizing/typed_diameter.h).
enum class Input { FreeAirFlow, PipeLength, InletPressure, InnerDiameter };

// An error about one input: a run-time error passed on with the input it is about. Its number and kind
// are the error's; the words come from the texts layer, which names the input (a negative base is a
// negative flow or length there).
//   InputError(RuntimeError(ErrorNumber::InvalidArgument, ErrorKind::NegativeBase), Input::FreeAirFlow)
class InputError : public RuntimeError {
public:
    InputError(const RuntimeError& error, Input subject);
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
//   Power(-5.0 / 60, 1.85, Input::FreeAirFlow) -> throws InputError(NegativeBase, Input::FreeAirFlow)
double Power(double base, double exponent, Input subject);

// The floating-point fault check on a value that is `subject`'s, or made from it: only a number that
// overflowed the single range as it was stored leaves an input an infinity, so the error passed on says
// that the number typed is too large (NumberProblem::TooLarge).
//   CheckFloatingPoint(inf, Input::InletPressure) -> throws InputError(TooLarge, Input::InletPressure)
void CheckFloatingPoint(double value, Input subject);

}  // namespace tesmiran

#include "sizing/input_error.h"

#include "runtime/floating_point_check.h"
#include "runtime/power.h"

namespace tesmiran {
namespace {

// ErrorNumber::InvalidArgument, for an input that has to be positive to give a pipe (a zero gives none).
constexpr const char* kNegativeFlow = "Debi negatif olamaz: pozitif bir sayı yazın.";
constexpr const char* kNegativeLength = "Uzunluk negatif olamaz: pozitif bir sayı yazın.";

// What the power operation's error says about `subject`: that it is negative, where the input can be.
std::string PowerErrorDescription(const RuntimeError& error, Input subject) {
    if (error.Number() == ErrorNumber::InvalidArgument) {
        switch (subject) {
            case Input::FreeAirFlow: return kNegativeFlow;
            case Input::PipeLength: return kNegativeLength;
            case Input::InletPressure: break;
        }
    }
    return error.what();
}

}  // namespace

InputError::InputError(ErrorNumber number, const std::string& description, Input subject)
    : RuntimeError(number, description), subject_(subject) {}

InputError::InputError(const TypedNumberError& error, Input subject)
    : RuntimeError(error), subject_(subject), typedNumber_(error) {}

double Power(double base, double exponent, Input subject) {
    try {
        return Power(base, exponent);
    } catch (const RuntimeError& error) {
        throw InputError(error.Number(), PowerErrorDescription(error, subject), subject);
    }
}

void CheckFloatingPoint(double value, Input subject) {
    try {
        CheckFloatingPoint(value);
    } catch (const RuntimeError&) {
        throw InputError(TypedNumberError(NumberProblem::TooLarge), subject);
    }
}

}  // namespace tesmiran

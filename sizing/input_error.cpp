/*
 * Runs the run-time's power and fault check for a named input, turning the errors they throw into
 * InputErrors.
 */
#include "sizing/input_error.h"

#include "runtime/floating_point_check.h"
#include "runtime/power.h"

namespace tesmiran {

InputError::InputError(const RuntimeError& error, Input subject) : RuntimeError(error), subject_(subject) {}

// The base keeps only the RuntimeError part, so the whole error is stored again for TypedNumber().
InputError::InputError(const TypedNumberError& error, Input subject)
    : RuntimeError(error), subject_(subject), typedNumber_(error) {}

double Power(double base, double exponent, Input subject) {
    try {
        // Two arguments select the run-time overload, so this does not recurse.
        return Power(base, exponent);
    } catch (const RuntimeError& error) {
        throw InputError(error, subject);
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

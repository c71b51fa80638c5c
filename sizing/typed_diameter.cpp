/*
 * Reads one typed bore as a single and reports its failures as errors about the inner diameter.
 */
#include "sizing/typed_diameter.h"

#include <cmath>

#include "runtime/number_reading.h"
#include "runtime/single_precision.h"
#include "sizing/input_error.h"

namespace tesmiran {

float ReadTypedDiameter(std::string_view text) {
    float diameter = 0.0f;
    try {
        diameter = StoreSingle(ReadNumber(text));
    } catch (const TypedNumberError& error) {
        throw InputError(error, Input::InnerDiameter);
    }
    // Tested before the range, which an infinity fails too, so that "1e39" is reported as too
    // large.
    if (std::isinf(diameter)) throw InputError(TypedNumberError(NumberProblem::TooLarge), Input::InnerDiameter);
    if (!(diameter >= kLeastTypedDiameter && diameter <= kMostTypedDiameter)) {
        throw InputError(RuntimeError(ErrorNumber::InvalidArgument, ErrorKind::OutsideRange), Input::InnerDiameter);
    }
    return diameter;
}

}  // namespace tesmiran

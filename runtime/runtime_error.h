#pragma once

#include <stdexcept>

namespace tesmiran {

// Every error the program can raise, one number per kind. The numbers are part of what the user may
// quote back to us, so they never change meaning.
enum class ErrorNumber : int {
    InvalidArgument = 1,  // an operation was asked for a value it has none for (negative base, fractional power)
    FloatingPoint = 2,    // a floating-point fault: invalid operation, division by zero or overflow
    NotANumber = 3,       // a text that is not a number
    Unexpected = 9,       // anything else that ended an event: a fault of the program, not of the input
};

// What went wrong, for whoever words the error for the user: the run time and the sizing hold no words of
// their own. An error about an input (sizing/input_error.h) adds which input; one about a typed number
// (runtime/number_reading.h) adds why it is none and, for one that reads two ways, both readings.
enum class ErrorKind {
    NegativeBase,      // InvalidArgument: a fractional power of a negative number
    OutOfRange,        // FloatingPoint: the calculation itself left the range of its numbers
    ResultNotANumber,  // InvalidArgument: the "#0.0" formatting of a NaN or an infinity, which no sizing stores
    TypedNumber,       // NotANumber, or FloatingPoint for a number too large: a text the reading does not take
    OutsideRange,      // InvalidArgument: a value outside the range it is taken in (the inner diameter of a pipe)
    NotAboveZero,      // InvalidArgument: 0 or less for a value that must be above 0 (a network's inlet pressure,
                       // the permitted loss, a velocity limit)
    Unexpected,        // Unexpected: anything else; a fault of the program, not of the input
};

// A failure of one of the run-time operations, with its number and its kind. what() names the kind for a
// developer ("NegativeBase"); the words the user reads come from the texts layer (texts/error_texts.h).
//   RuntimeError(ErrorNumber::InvalidArgument, ErrorKind::NegativeBase)
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorNumber number, ErrorKind kind);

    ErrorNumber Number() const noexcept { return number_; }
    ErrorKind Kind() const noexcept { return kind_; }

private:
    ErrorNumber number_;
    ErrorKind kind_;
};

}  // namespace tesmiran

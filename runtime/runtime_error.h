#pragma once

#include <stdexcept>
#include <string>

namespace tesmiran {

// Every error the program can raise, one number per kind. The numbers are part of what the user may
// quote back to us, so they never change meaning.
enum class ErrorNumber : int {
    InvalidArgument = 1,  // an operation was asked for a value it has none for (negative base, fractional power)
    FloatingPoint = 2,    // a floating-point fault: invalid operation, division by zero or overflow
    NotANumber = 3,       // a text that is not a number
    Unexpected = 9,       // anything else that ended an event: a fault of the program, not of the input
};

// A failure of one of the run-time operations. It carries its number and a Turkish description that can be
// shown to the user as it stands (what()). Whoever knows what the failing value stood for passes the error
// on with that added.
//   RuntimeError(ErrorNumber::NotANumber, "Bu bir sayı değil: …")
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorNumber number, const std::string& description);

    ErrorNumber Number() const noexcept { return number_; }

private:
    ErrorNumber number_;
};

}  // namespace tesmiran

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tesmiran {

// Every error the program can raise, one number per kind. The numbers are part of what the user may
// quote back to us, so they never change meaning.
enum class ErrorNumber : int {
    InvalidArgument = 1,  // an operation was asked for a value it has none for (negative base, fractional power)
    FloatingPoint = 2,    // a floating-point fault: invalid operation, division by zero or overflow
    NotANumber = 3,       // a text that is not a number
    Unexpected = 9,       // anything else that ended an event: a fault of the program, not of the input
};

// A failure of one of the run-time operations. It carries its number, a Turkish description that can be
// shown to the user as it stands, and, where the failure is about one input, the key of that input (one of
// the keys in sizing/pipe_sizing.h; empty otherwise) so that whoever shows the error can name the input.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorNumber number, std::string description, std::string subject = {});

    ErrorNumber number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const std::string& subject() const noexcept { return subject_; }

private:
    ErrorNumber number_;
    std::string description_;
    std::string subject_;
};

}  // namespace tesmiran

#include "runtime/runtime_error.h"

namespace tesmiran {
namespace {

// The kind's own name, for a developer reading a log or a test's output.
const char* NameOf(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::NegativeBase: return "NegativeBase";
        case ErrorKind::OutOfRange: return "OutOfRange";
        case ErrorKind::ResultNotANumber: return "ResultNotANumber";
        case ErrorKind::TypedNumber: return "TypedNumber";
        case ErrorKind::OutsideRange: return "OutsideRange";
        case ErrorKind::NotAboveZero: return "NotAboveZero";
        case ErrorKind::Unexpected: return "Unexpected";
    }
    return "Unknown";
}

}  // namespace

RuntimeError::RuntimeError(ErrorNumber number, ErrorKind kind)
    : std::runtime_error(NameOf(kind)), number_(number), kind_(kind) {}

}  // namespace tesmiran

#include "runtime/runtime_error.h"

namespace tesmiran {

RuntimeError::RuntimeError(ErrorNumber number, const std::string& description, Input subject)
    : std::runtime_error(description), number_(number), subject_(subject) {}

}  // namespace tesmiran

#include "runtime/runtime_error.h"

namespace tesmiran {

RuntimeError::RuntimeError(ErrorNumber number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

}  // namespace tesmiran

#include "runtime/runtime_error.h"

#include <utility>

namespace tesmiran {

RuntimeError::RuntimeError(ErrorNumber number, std::string description, std::string subject)
    : std::runtime_error(description),
      number_(number),
      description_(std::move(description)),
      subject_(std::move(subject)) {}

}  // namespace tesmiran

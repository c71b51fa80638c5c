#include "runtime/number_writing.h"

#include <array>
#include <charconv>

#include "runtime/number_reading.h"

namespace tesmiran {

std::string WriteSingle(float value, char decimalSeparator) {
    // std::to_chars without a precision gives the shortest text that reads back as the same float.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    // Three decimals alone would read two ways and be refused; a fourth, a zero, marks them as decimals.
    if (ReadsTwoWays(text)) text += '0';
    for (char& c : text) {
        if (c == '.') c = decimalSeparator;
    }
    return text;
}

}  // namespace tesmiran

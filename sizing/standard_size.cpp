#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "sizing/pipe_sizing.h"

namespace tesmiran {
namespace {

constexpr char kInchSign = '"';
constexpr std::string_view kNoDiameterText = "0";

// The text of a row: its inch size, the inch sign and its DN text, joined once, at compile time. After the
// fourteen rows comes the empty text, for a diameter above the largest size, so that the choice of the
// text needs no branch.
struct RowText {
    std::array<char, 16> chars{};
    std::size_t size = 0;

    constexpr void Append(std::string_view part) {
        for (const char c : part) chars[size++] = c;
    }
    constexpr std::string_view View() const { return {chars.data(), size}; }
};

constexpr std::array<RowText, StandardPipeSizes.size() + 1> kRowTexts = [] {
    std::array<RowText, StandardPipeSizes.size() + 1> texts{};
    for (std::size_t i = 0; i < StandardPipeSizes.size(); ++i) {
        texts[i].Append(StandardPipeSizes[i].nominal);
        texts[i].Append(std::string_view(&kInchSign, 1));
        texts[i].Append(StandardPipeSizes[i].dn);
    }
    return texts;
}();

// The bounds alone, side by side and padded to a whole number of vector lanes with infinities (never
// below a diameter), so that the rows below a diameter are counted with a few vector comparisons.
constexpr std::array<float, 16> kPaddedBounds = [] {
    std::array<float, 16> bounds{};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        bounds[i] = i < StandardPipeSizes.size() ? StandardPipeSizes[i].upperBound
                                                 : std::numeric_limits<float>::infinity();
    }
    return bounds;
}();

// Every text fits a string's own small buffer (15 characters here), so storing one allocates nothing.
static_assert([] {
    for (const RowText& text : kRowTexts) {
        if (text.size > 15) return false;
    }
    return true;
}());

// Clear and append rather than assign: the same result, and GCC 12 warns falsely (-Wrestrict) on the
// inlined assignment.
void StoreText(std::string& target, std::string_view text) {
    target.clear();
    target.append(text);
}

}  // namespace

void SelectStandardSize(PipeSizing& sizing) {
    const float diameter = sizing.InnerDiameter;
    if (!(diameter > 0.0f)) {
        StoreText(sizing.PipeSizeText, kNoDiameterText);
        return;
    }
    // The bounds ascend, so the first row whose bound is at least the diameter comes after all those whose
    // bound is below it. Counting them needs no branch on the diameter.
    int row = 0;
    for (const float bound : kPaddedBounds) {
        row += bound < diameter ? 1 : 0;
    }
    StoreText(sizing.PipeSizeText, kRowTexts[row].View());
}

const std::array<std::string_view, StandardPipeSizes.size() + 2>& PossiblePipeSizeTexts() {
    static constexpr std::array<std::string_view, StandardPipeSizes.size() + 2> kTexts = [] {
        std::array<std::string_view, StandardPipeSizes.size() + 2> texts{};
        texts[0] = kNoDiameterText;
        for (std::size_t i = 0; i < kRowTexts.size(); ++i) texts[i + 1] = kRowTexts[i].View();
        return texts;
    }();
    return kTexts;
}

}  // namespace tesmiran

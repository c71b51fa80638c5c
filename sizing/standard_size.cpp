#include <string>
#include <vector>

#include "sizing/pipe_sizing.h"

namespace tesmiran {
namespace {

// What SelectStandardSize stores when there is no positive diameter.
constexpr const char* kNoDiameterText = "0";

}  // namespace

const StandardPipeSize* ChosenStandardSize(float innerDiameter) {
    if (!(innerDiameter > 0.0f)) {
        return nullptr;
    }
    for (const StandardPipeSize& size : StandardPipeSizes) {
        if (size.UpperBound >= innerDiameter) {
            return &size;
        }
    }
    return nullptr;
}

std::string PipeSizeText(const StandardPipeSize& size) {
    std::string text(size.NominalSize);
    text += '"';  // the inch sign
    text += size.DnText;
    return text;
}

namespace {

// The text stored for a diameter. Made by construction, not by assigning a C string to an existing
// string: g++ 12 at -O2 with AddressSanitizer warns falsely (-Wrestrict) about that assignment.
std::string StandardSizeText(float innerDiameter) {
    if (!(innerDiameter > 0.0f)) {
        return kNoDiameterText;
    }
    const StandardPipeSize* size = ChosenStandardSize(innerDiameter);
    return size != nullptr ? PipeSizeText(*size) : std::string();
}

}  // namespace

void SelectStandardSize(PipeSizing& sizing) {
    // Moved in whole: the result is stored only once it is complete.
    sizing.PipeSizeText = StandardSizeText(sizing.InnerDiameter);
}

std::vector<std::string> PossiblePipeSizeTexts() {
    std::vector<std::string> texts{kNoDiameterText};
    for (const StandardPipeSize& size : StandardPipeSizes) {
        texts.push_back(PipeSizeText(size));
    }
    texts.emplace_back();
    return texts;
}

}  // namespace tesmiran

#include <string>
#include <utility>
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

void SelectStandardSize(PipeSizing& sizing) {
    std::string text;
    if (!(sizing.InnerDiameter > 0.0f)) {
        text = kNoDiameterText;
    } else if (const StandardPipeSize* size = ChosenStandardSize(sizing.InnerDiameter)) {
        text = PipeSizeText(*size);
    }
    // Moved in whole: the result is stored only once it is complete.
    sizing.PipeSizeText = std::move(text);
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

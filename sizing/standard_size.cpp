#include "sizing/pipe_sizing.h"

#include <string>
#include <string_view>

namespace tesmiran {
namespace {

constexpr char kInchSign = '"';
constexpr std::string_view kNoDiameterText = "0";

}  // namespace

void SelectStandardSize(PipeSizing& sizing) {
    const float diameter = sizing.InnerDiameter;
    if (!(diameter > 0.0f)) {
        sizing.PipeSizeText.clear();
        sizing.PipeSizeText.append(kNoDiameterText);
        return;
    }
    for (const StandardPipeSize& size : StandardPipeSizes) {
        if (size.upperBound >= diameter) {
            // Built in place: every text fits the string's own buffer, so the hot path allocates nothing.
            std::string& text = sizing.PipeSizeText;
            text.clear();
            text.append(size.nominal);
            text.push_back(kInchSign);
            text.append(size.dn);
            return;
        }
    }
    sizing.PipeSizeText.clear();
}

}  // namespace tesmiran

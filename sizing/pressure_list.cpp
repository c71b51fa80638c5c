#include "sizing/pressure_list.h"

#include "runtime/counted_loop.h"
#include "runtime/floating_point_check.h"
#include "runtime/number_writing.h"
#include "runtime/single_precision.h"

namespace tesmiran {
namespace {

// bar
constexpr float kFirstPressure = 3.0f;
constexpr float kLastPressure = 16.0f;
constexpr float kPressureStep = 0.5f;

}  // namespace

std::vector<std::string> PressureListTexts(char decimalSeparator) {
    std::vector<std::string> texts;
    float counter = kFirstPressure;
    while (CountedLoopContinues(counter, kLastPressure, kPressureStep)) {
        texts.push_back(WriteSingle(counter, decimalSeparator));
        // The counter is a single: each step is added in double and stored back, with the fault check a
        // counted loop over singles makes.
        counter = StoreSingle(static_cast<double>(counter) + static_cast<double>(kPressureStep));
        CheckFloatingPoint(counter);
    }
    return texts;
}

}  // namespace tesmiran

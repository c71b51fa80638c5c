// Prints, one line each, what the numeric core gives for a fixed set of inputs: the diameter (as the
// bits of the single) and the size text for flows, lengths and pressures spread over the whole range of
// singles and over the range a plant uses, and the reading, writing and formatting of numbers. Two builds
// that compute alike print the same lines.
//   tesmiran_core_results [COUNT]     (default 200000 random sizings)

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/number_format.h"
#include "runtime/number_reading.h"
#include "runtime/number_writing.h"
#include "runtime/runtime_error.h"
#include "sizing/input_error.h"
#include "sizing/pipe_sizing.h"

namespace {

// A generator of our own (xorshift64*), so that every platform draws the same numbers.
class Draw {
public:
    std::uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Any finite single, by its bits.
    float AnySingle() {
        float value;
        do {
            value = std::bit_cast<float>(static_cast<std::uint32_t>(Next()));
        } while (!(value == value) || value - value != 0.0f);
        return value;
    }
    // A single between `least` and `most`, from 24 random bits.
    float Between(float least, float most) {
        const float unit = static_cast<float>(Next() >> 40) / 16777216.0f;
        return least + (most - least) * unit;
    }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// The input an error names, as earlier builds printed it, so that their outputs stay comparable.
const char* SubjectName(tesmiran::Input subject) {
    switch (subject) {
        case tesmiran::Input::FreeAirFlow: return "FreeAirFlow";
        case tesmiran::Input::PipeLength: return "PipeLength";
        case tesmiran::Input::InletPressure: return "InletPressure";
        case tesmiran::Input::InnerDiameter: return "InnerDiameter";
    }
    return "";
}

void PrintSizing(float flow, float length, float pressure) {
    tesmiran::PipeSizing sizing;
    sizing.FreeAirFlow = flow;
    sizing.PipeLength = length;
    sizing.InletPressure = pressure;
    sizing.PressureLoss = tesmiran::kPermittedPressureLoss;
    std::printf("%08" PRIx32 " %08" PRIx32 " %08" PRIx32 " ", std::bit_cast<std::uint32_t>(flow),
                std::bit_cast<std::uint32_t>(length), std::bit_cast<std::uint32_t>(pressure));
    try {
        tesmiran::ComputeInnerDiameter(sizing);
        tesmiran::SelectStandardSize(sizing);
        std::printf("%08" PRIx32 " %s %s\n", std::bit_cast<std::uint32_t>(sizing.InnerDiameter),
                    tesmiran::FormatOneDecimal(sizing.InnerDiameter, '.').c_str(), sizing.PipeSizeText.c_str());
    } catch (const tesmiran::InputError& error) {
        std::printf("error %d %s\n", static_cast<int>(error.Number()), SubjectName(error.Subject()));
    } catch (const tesmiran::RuntimeError& error) {
        std::printf("error %d \n", static_cast<int>(error.Number()));
    }
}

void PrintReading(const std::string& text) {
    try {
        const double value = tesmiran::ReadNumber(text);
        std::printf("read \"%s\" %016" PRIx64 "\n", text.c_str(), std::bit_cast<std::uint64_t>(value));
    } catch (const tesmiran::RuntimeError& error) {
        std::printf("read \"%s\" error %d\n", text.c_str(), static_cast<int>(error.Number()));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200000;
    Draw draw;
    for (long i = 0; i < count; ++i) {
        if (i % 4 == 0) {
            PrintSizing(draw.AnySingle(), draw.AnySingle(), draw.AnySingle());
        } else {
            PrintSizing(draw.Between(0.0f, 200.0f), draw.Between(0.0f, 3000.0f), draw.Between(0.0f, 16.0f));
        }
    }
    for (long i = 0; i < count / 10; ++i) {
        const float value = draw.AnySingle();
        const std::string written = tesmiran::WriteSingle(value, ',');
        std::printf("write %08" PRIx32 " %s %s\n", std::bit_cast<std::uint32_t>(value), written.c_str(),
                    tesmiran::FormatOneDecimal(value, ',').c_str());
        PrintReading(written);
        PrintReading(std::to_string(draw.Next() % 100000) + "," + std::to_string(draw.Next() % 1000000) + "e" +
                     std::to_string(static_cast<int>(draw.Next() % 90) - 45));
    }
    return 0;
}

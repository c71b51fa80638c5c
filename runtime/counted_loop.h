#pragma once

namespace tesmiran {

// The test of a counted loop over singles: with a step of zero or more the loop goes on while the counter
// is not above the end, with a negative step while it is not below the end.
//   CountedLoopContinues(16, 16, 0.5) -> true     CountedLoopContinues(16.5, 16, 0.5) -> false
constexpr bool CountedLoopContinues(float counter, float end, float step) noexcept {
    // Written as <= and >= so that a NaN counter ends the loop instead of running it forever.
    return step >= 0.0f ? counter <= end : counter >= end;
}

}  // namespace tesmiran

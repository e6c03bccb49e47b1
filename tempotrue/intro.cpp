/*
 * Maps a step index to a lamp mask and a wait, so the caller keeps only a counter.
 */
#include "tempotrue/intro.h"

#include "tempotrue/hit_timing.h"

namespace tempotrue {

namespace {
// Shifting a 32-bit value by 32 is undefined, hence the separate case.
std::uint32_t firstLamps(unsigned count) { return count >= 32 ? ~0u : (1u << count) - 1; }
}  // namespace

IntroStep introStep(unsigned index) {
    if (index < kLampCount) return {firstLamps(index + 1), index + 1 == kLampCount ? 100u : 30u, false};
    const unsigned dark = index - kLampCount + 1;
    if (dark >= kLampCount) return {0, 0, true};
    return {firstLamps(kLampCount - dark), 50, false};
}

}  // namespace tempotrue

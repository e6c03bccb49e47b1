#include "tempotrue/hit_clock.h"

namespace tempotrue {

std::uint32_t hitTime(std::uint32_t handledAt, std::uint32_t messageTime, std::uint32_t tickOffset, bool fineTicks) {
    if (!fineTicks) return handledAt;
    const std::uint32_t queued = messageTime + tickOffset;
    // Unsigned: clocks that wrapped between the two still give the age; a message time well after
    // now (another clock) gives a huge one, which is not believed.
    const std::uint32_t age = handledAt - queued + kOffsetSlackMs;
    if (age > kMaxMessageAgeMs + kOffsetSlackMs) return handledAt;
    return queued;
}

bool ticksAreFine(std::uint32_t smallestStepMs) { return smallestStepMs > 0 && smallestStepMs <= 2; }

}  // namespace tempotrue
